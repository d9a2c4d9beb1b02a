-- Tax reports at scale, after generate.sql (same vehicles and keyprefix): for
-- one vehicle in twenty a cancelled road-tax line within the last year (every
-- fourth of them cancelled twice), re-paid ten days later for a third of them
-- and seventy days later for another third; and numbers that left the
-- register: one in a hundred cancelled, one in two hundred gone on a
-- certificate, re-assigned or converted.

CREATE TEMP TABLE s12_gen AS
SELECT g.i,
       rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0') AS regn,
       current_date - (g.i % 365) AS cancel_day
FROM generate_series(1, :vehicles) AS g (i);

INSERT INTO rd_tax_cancel (recp_no, r_reg_no, tax_amt, fine, recp_dt, tax_from, tax_upto,
                           deal_cd, reason, cancel_dt, pur_cd)
SELECT :'keyprefix' || 'C' || lpad(i::text, 9, '0'), regn, 1200, 0, cancel_day - 2,
       cancel_day - 2, cancel_day + 363, 'CASHIER1', 'WRONG PERIOD',
       cancel_day + interval '14 hours', 58
FROM s12_gen WHERE i % 20 = 0
UNION ALL
SELECT :'keyprefix' || 'D' || lpad(i::text, 9, '0'), regn, 1200, 0, cancel_day - 1,
       cancel_day - 1, cancel_day + 364, 'CASHIER2', 'DUPLICATE',
       cancel_day + interval '16 hours', 58
FROM s12_gen WHERE i % 80 = 0;

INSERT INTO rd_tax (recp_no, r_reg_no, tax_amt, fine, recp_dt, tax_from, tax_upto, deal_cd, pur_cd)
SELECT :'keyprefix' || 'R' || lpad(i::text, 9, '0'), regn, 1200, 0,
       cancel_day + CASE WHEN i % 60 = 0 THEN 10 ELSE 70 END + interval '11 hours',
       cancel_day, cancel_day + 365, 'CASHIER1', 58
FROM s12_gen WHERE i % 20 = 0 AND i % 60 IN (0, 20);

INSERT INTO rc_cancel (regn_no, cancel_dt, deal_cd)
SELECT regn, current_date - 100, 'CLERK1' FROM s12_gen WHERE i % 100 = 1;
INSERT INTO noc (regn_no) SELECT regn FROM s12_gen WHERE i % 200 = 3;
INSERT INTO re_assign (rcpt_no, new_regn_no, old_regn_no)
SELECT :'keyprefix' || 'A' || lpad(i::text, 9, '0'), NULL, regn FROM s12_gen WHERE i % 200 = 5;
INSERT INTO veh_conversion (old_regn_no) SELECT regn FROM s12_gen WHERE i % 200 = 7;

DROP TABLE s12_gen;
ANALYZE owner;
ANALYZE tax_clear;
ANALYZE rd_tax;
ANALYZE rd_tax_cancel;
