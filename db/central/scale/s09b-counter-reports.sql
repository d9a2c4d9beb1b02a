-- Counter look-ups and reports at scale: a year of new registrations, one for
-- every ten generated vehicles, spread over the last 365 days, each with its
-- receipt, approvals, fitness check and, for most, a plate order in one of the
-- two plate systems. Keys: prefix, 'R', then the numbering, so they never
-- clash with the generator's.
--   psql -v vehicles=1000000 -v keyprefix=S -f generate.sql -f s09b-counter-reports.sql

INSERT INTO fit_officer (code, odesc)
SELECT c, 'INSPECTOR ' || c FROM generate_series(1, 10) AS c
WHERE NOT EXISTS (SELECT 1 FROM fit_officer f WHERE f.code = c);

CREATE TEMP TABLE gen_new AS
SELECT g.i,
       rpad(:'keyprefix' || 'R' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0') AS regn,
       :'keyprefix' || 'R' || lpad(g.i::text, 8, '0') AS rcpt,
       (ARRAY['1', '2', '3', '4', '7', '8', '9'])[1 + g.i % 7] AS vh_class,
       current_date - (g.i % 365) AS day
FROM generate_series(1, greatest(:vehicles / 10, 1)) AS g (i);

INSERT INTO owner (regn_no, regn_dt, o_name, f_name, vh_class, maker, fuel, chasi_no, eng_no,
                   body_tp, pvt_com, dealer_cd, tax_opt, rto_cd, rcpt_no, deal_cd, op_dt)
SELECT regn, day + interval '10 hours', 'NEW OWNER ' || i,
       CASE WHEN i % 4 <> 0 THEN 'FATHER ' || i END, vh_class, '101', '1',
       'CHR' || :'keyprefix' || lpad(i::text, 12, '0'),
       'ENR' || :'keyprefix' || lpad(i::text, 12, '0'), 'SAL', 'PV', (101 + i % 5)::text, 'Q',
       7, rcpt, 'CLERK1', day + interval '10 hours'
FROM gen_new;

INSERT INTO account (recp_no, a_reg_no, pur_cd, fees, recp_dt, deal_cd)
SELECT rcpt, regn, p.pur, p.fee, day + interval '9 hours' + (i % 300) * interval '1 minute',
       'CASHIER1'
FROM gen_new CROSS JOIN (VALUES (19, 300.00), (99, 40.00)) AS p (pur, fee);

INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by)
SELECT regn, rcpt, 19, day + interval '15 hours' + (i % 120) * interval '1 minute',
       CASE WHEN i % 10 = 0 THEN 'H' WHEN i % 25 = 0 THEN 'N' ELSE 'Y' END, 'CLERK1'
FROM gen_new
UNION ALL
SELECT regn, rcpt, 11, day + interval '13 hours', 'Y', 'MVI1'
FROM gen_new WHERE vh_class IN ('7', '8', '9');

INSERT INTO fitness_info (f_reg_no, fee_rcpt_no, fit_result, fit_valid_to, off1_cd, op_dt,
                          deal_cd)
SELECT regn, 'F' || rcpt, CASE WHEN i % 13 = 0 THEN 'F' ELSE 'P' END,
       day + 730, (1 + i % 10)::text, day + interval '12 hours', 'MVI1'
FROM gen_new;

INSERT INTO pvt_mvi_chk (regn_no, op_dt, passed)
SELECT regn, day + interval '11 hours', 'Y' FROM gen_new WHERE i % 7 = 0;

INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt, op_dt, deal_cd)
SELECT regn, day, day, day + 365, 'Q', day + interval '9 hours', 'CLERK1'
FROM gen_new WHERE i % 3 <> 0;

-- Half the orders in the new system (fitted for every fourth vehicle), a
-- quarter in the old one (fitted for every eighth).
INSERT INTO vt_owner_hsrp (regn_no, rcpt_no, flat_file, op_dt, hsrp_flag, deal_cd,
                           hsrp_no_front, hsrp_no_back, hsrp_fix_dt)
SELECT regn, rcpt, 'HSRP' || to_char(day + 3, 'YYYYMMDD') || '.TXT', day + 3 + interval '16 hours',
       'Y', 'CLERK1',
       CASE WHEN i % 4 = 0 THEN 'HF' || rcpt END, CASE WHEN i % 4 = 0 THEN 'HB' || rcpt END,
       CASE WHEN i % 4 = 0 THEN day + 10 END
FROM gen_new WHERE i % 2 = 0 AND day + 3 <= current_date;

INSERT INTO hsrp_upload (regn_no, rcpt_no, file_no, file_dt, flag)
SELECT regn, rcpt, 'OLD' || to_char(day + 3, 'YYYYMMDD') || '.TXT',
       to_char(day + 3, 'YYYY/MM/DD'), 'Y'
FROM gen_new WHERE i % 4 = 1 AND day + 3 <= current_date;
INSERT INTO hsrp (rcpt_no, f_plate_no, fit_dt)
SELECT rcpt, 'HP' || rcpt, day + 12
FROM gen_new WHERE i % 8 = 1 AND day + 12 <= current_date;

DROP TABLE gen_new;
VACUUM (ANALYZE) owner, account, verify_dtls, fitness_info, pvt_mvi_chk, tax_clear,
    vt_owner_hsrp, hsrp_upload, hsrp, fit_officer;
