-- Postal letters at scale: a postal-fee line on every second receipt, and a
-- dispatch log of up to 200,000 RC letters spread over the last two years,
-- numbered per year as the letter windows number them.
--   psql -v vehicles=1000000 -v keyprefix=S -f generate.sql -f s21-postal.sql

CREATE TEMP TABLE gen21 AS
SELECT g.i,
       rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0') AS regn,
       :'keyprefix' || lpad(g.i::text, 8, '0') AS rcpt
FROM generate_series(2, :vehicles, 2) AS g (i);

INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd)
SELECT rcpt, regn, 200, current_date - i % 30 + interval '10 hours', 'CASHIER1'
FROM gen21;

INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1,
                               add2, add3, pincd, flag)
SELECT 'RC/' || to_char(d, 'YY') || '/'
           || row_number() OVER (PARTITION BY extract(year FROM d) ORDER BY d, i),
       'RC', rcpt, regn, d, 'CASHIER1', 'OWNER ' || i, 'HOUSE ' || i, 'WARD ' || i % 20,
       'KELMORE', '781001', 'N'
FROM (SELECT i, rcpt, regn, current_date - 1 - (i % 700) AS d
      FROM gen21 WHERE i <= 400000) AS l;
ANALYZE tpx_postal_letter;
DROP TABLE gen21;
