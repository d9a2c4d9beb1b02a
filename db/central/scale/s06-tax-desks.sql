-- Arrear tax at scale, after generate.sql (same vehicles and keyprefix):
-- every tenth vehicle is a listed arrear case; half of them were collected
-- over the last year by eight cashiers, one in forty of those receipts was
-- cancelled, and every case still unpaid has its arrear complaint.
--   vehicle i's registration as generate.sql makes it; cashiers P || 'CASH1' .. 'CASH8'

-- One category by unladen weight, with and without air-conditioning.
INSERT INTO tpx_v_code (veh_cd, descr)
SELECT :'keyprefix' || 'U', 'SCALE GOODS VEHICLE'
WHERE NOT EXISTS (SELECT 1 FROM tpx_v_code WHERE veh_cd = :'keyprefix' || 'U');
INSERT INTO tpx_tax_arrear_rate (veh_cd, basis, ac_rate, llimit, ulimit, rate)
SELECT :'keyprefix' || 'U', 'U', r.ac, r.lo, r.hi, r.rate
FROM (VALUES ('N', '0', '3000', 50), ('N', '3001', '99999', 120),
             ('Y', '0', '3000', 60), ('Y', '3001', '99999', 140)) AS r (ac, lo, hi, rate)
WHERE NOT EXISTS (SELECT 1 FROM tpx_tax_arrear_rate WHERE veh_cd = :'keyprefix' || 'U');

CREATE TEMP TABLE gen_arrear AS
SELECT g.i,
       rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0') AS regn,
       DATE '2003-09-15' + (g.i / 10) % 700 AS tax_to,
       g.i % 20 = 0 AS paid,
       current_date - (g.i / 20) % 365 AS paid_day,
       :'keyprefix' || 'CASH' || (1 + (g.i / 20) % 8) AS cashier,
       :'keyprefix' || 'A' || lpad((g.i / 20)::text, 7, '0') AS receipt
FROM generate_series(10, :vehicles, 10) AS g (i);

INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to, receipt_no, receipt_dt, amount,
                            penelty, service_fee, usr_cd, switch)
SELECT regn, :'keyprefix' || 'U', DATE '2003-04-01', tax_to,
       CASE WHEN paid THEN receipt END,
       CASE WHEN paid THEN paid_day END,
       CASE WHEN paid THEN 50 * ceil((tax_to - DATE '2003-09-15') / 7.0) END,
       CASE WHEN paid THEN 0 END,
       CASE WHEN paid THEN 40 END,
       CASE WHEN paid THEN cashier END,
       CASE WHEN paid THEN 'P' END
FROM gen_arrear;

INSERT INTO tpx_can_tax_arrear
SELECT regn, :'keyprefix' || 'C' || lpad((i / 20)::text, 7, '0'), paid_day,
       50 * ceil((tax_to - DATE '2003-09-15') / 7.0), 0, cashier, 40,
       :'keyprefix' || 'CASH1', paid_day
FROM gen_arrear WHERE paid AND i % 800 = 0;

INSERT INTO veh_black_list (state_cd, rto_cd, regn_no, complain_type, complain, complain_dt,
                            deal_cd, action_taken, action_dt, action_deal_cd)
SELECT 'DV', 7, regn, 5, 'ARREAR OF TAX', DATE '2004-01-10', 'CLERK1',
       CASE WHEN paid THEN 'ARREAR OF TAX COLLECTED ON' || to_char(paid_day, 'DD-Mon-YYYY') END,
       CASE WHEN paid THEN paid_day END,
       CASE WHEN paid THEN cashier END
FROM gen_arrear;

INSERT INTO tpx_taxold (reg_no, receipt_no, receipt_dt, tax_fr, tax_to, tax_amnt, atax_amnt)
SELECT regn, :'keyprefix' || 'O' || lpad(i::text, 8, '0'), DATE '2002-04-05',
       DATE '2002-04-01', DATE '2003-03-31', 2400, 300
FROM gen_arrear;

DROP TABLE gen_arrear;
ANALYZE tpx_tax_arrear, tpx_tax_arrear_rate, tpx_v_code, tpx_can_tax_arrear, veh_black_list,
    tpx_taxold;
