-- Lifetime, additional and miscellaneous collections at scale, after generate.sql (same
-- vehicles and keyprefix): a year of miscellaneous receipts of the eight scale cashiers
-- (P || 'CASH1' .. 'CASH8', about forty a day each, one in fifty cancelled, one in ten
-- with a postal fee), one lifetime receipt in a hundred vehicles, and lifetime rates for
-- every two-wheeler class.

INSERT INTO tpx_lifetime_tax (veh_cd, lowcc, upcc, lyear, uyear, rate)
SELECT c::text, 0, 10000, 0, 999, 1500
FROM generate_series(1, 6) AS c
WHERE NOT EXISTS (SELECT 1 FROM tpx_lifetime_tax WHERE veh_cd = c::text);

-- As the program's upkeep adds it at connect.
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS pfeeamount numeric(12,2);
INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no, arrear_user_cd,
    arrear_dt, headno, head, dept_cd, feeamount, fineamount, sfeeamount, pfeeamount,
    arrear_amount, remarks, cancel)
SELECT :'keyprefix' || 'X' || lpad(g.n::text, 8, '0'),
       CASE WHEN h.dept <> 'LIC' THEN
           rpad(:'keyprefix' || 'K' || lpad((((g.n * 7) % :vehicles) / 9999)::text, 3, '0'), 6)
           || lpad((((g.n * 7) % :vehicles) % 9999 + 1)::text, 4, '0') END,
       :'keyprefix' || 'CASH' || (1 + g.n % 8),
       current_date - (g.n / 320) % 365,
       h.code, h.head, h.dept, h.fee, CASE WHEN g.n % 9 = 0 THEN 20 ELSE 0 END, h.sfee,
       CASE WHEN g.n % 10 = 0 THEN 50 ELSE 0 END,
       h.fee + CASE WHEN g.n % 9 = 0 THEN 20 ELSE 0 END + h.sfee
           + CASE WHEN g.n % 10 = 0 THEN 50 ELSE 0 END,
       'DCR/' || g.n, CASE WHEN g.n % 50 = 0 THEN 'C' END
FROM generate_series(1, 116800) AS g (n)
JOIN (VALUES (0, 80, 'Lamination Fees', 'FEES', 100, 0),
             (1, 1, 'Arrear of Tax', 'TAX', 1200, 40),
             (2, 15, 'IDP', 'LIC', 500, 40),
             (3, 3, 'Permit Fees', 'FEES', 1000, 40),
             (4, 84, 'Misc.', 'FEES', 60, 40),
             (5, 27, 'Duplicate Tax Token fees', 'FEES', 150, 40))
    AS h (k, code, head, dept, fee, sfee) ON h.k = g.n % 6;

INSERT INTO tpx_misc_account (reg_no, name, receipt_no, receipt_dt, prd_fr, prd_to, amnt, pnlty,
                              service_fee, usr_cd, tax_mode)
SELECT rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0'),
       'SCALE OWNER', :'keyprefix' || 'L' || lpad(g.i::text, 8, '0'),
       current_date - g.i % 365, DATE '2010-01-01', current_date - g.i % 365, 1500, 1500, 40,
       :'keyprefix' || 'CASH' || (1 + g.i % 8), CASE WHEN g.i % 300 = 0 THEN 'A' ELSE 'L' END
FROM generate_series(100, :vehicles, 100) AS g (i);

ANALYZE tpx_arrear_tax_collection, tpx_misc_account, tpx_lifetime_tax;
