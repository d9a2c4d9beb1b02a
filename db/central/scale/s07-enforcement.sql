-- Enforcement cases at scale, on top of the demo data (which brings the
-- program's enforcement columns and the other-office tax table): one case for
-- every eighth vehicle, j = i / 8, seized over the last two years.
--   case number  P || 'L' || lpad(j, 8, '0'), suo-moto ('E' || P || ...) every fifth
--   state        j % 10: 0 booked, 1 approved, 2-6 paid, 7-9 disposed
--   receipt      P || 'R' || lpad(j, 8, '0') by cashier 'SCASH' || j % 7; every paid case
--                with j % 150 = 3 was taken yesterday by the busy cashier SBUSY, and every
--                tenth of those had an earlier receipt cancelled
--   other office road and additional tax for j % 4 = 1; service fee at a second office
--                too for j % 12 = 1

CREATE TEMP TABLE gen_enf AS
SELECT j,
       CASE WHEN j % 5 = 0 THEN 'E' || :'keyprefix' ELSE :'keyprefix' || 'L' END
           || lpad(j::text, 8, '0') AS enf_no,
       rpad(:'keyprefix' || 'K' || lpad(((8 * j - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((8 * j - 1) % 9999 + 1)::text, 4, '0') AS regn,
       current_date - (j * 7) % 730 AS sl_day,
       j % 10 AS state,
       j % 10 >= 2 AND j % 150 = 3 AS busy
FROM generate_series(1, :vehicles / 8) AS g (j);

INSERT INTO tpx_enforcement_trans (enf_no, regn_no, tax_amnt, penalty, tax_fr, tax_to,
    fee_amnt, fees_head, fees_from, fees_to, fine, service_fee, sl_date, payment_stat,
    receipt_no, enf_officer, user_cd, receipt_dt, cashier_cd, used, enf_category, approved)
SELECT enf_no, regn,
       CASE WHEN j % 6 = 0 THEN 1000 + (j % 5) * 250 END,
       100 * (1 + j % 10),
       CASE WHEN j % 6 = 0 THEN sl_day - 365 END,
       CASE WHEN j % 6 = 0 THEN sl_day - 1 END,
       CASE WHEN j % 4 = 0 THEN 150 END,
       CASE WHEN j % 4 = 0 THEN (ARRAY['Audio Fees', 'Video Fees', 'Special Fees'])[1 + j % 3] END,
       CASE WHEN j % 4 = 0 THEN sl_day - 90 END,
       CASE WHEN j % 4 = 0 THEN sl_day - 1 END,
       (j % 3) * 100, 40, sl_day,
       CASE WHEN state >= 2 THEN 'Y' ELSE 'N' END,
       CASE WHEN state >= 2 THEN :'keyprefix' || 'R' || lpad(j::text, 8, '0') END,
       (ARRAY['R. DAS', 'P. BORA', 'K. NATH', 'H. GOGOI'])[1 + j % 4], 'ADMIN',
       CASE WHEN busy THEN current_date - 1
            WHEN state >= 2 THEN least(sl_day + j % 5, current_date) END,
       CASE WHEN busy THEN 'SBUSY' WHEN state >= 2 THEN 'SCASH' || j % 7 END,
       CASE WHEN state >= 7 THEN 'Y' END,
       (ARRAY['MVI', 'POLICE', 'NG', 'MVI'])[1 + j % 4],
       CASE WHEN state = 0 THEN 'N' ELSE 'Y' END
FROM gen_enf;

INSERT INTO tpx_enforcement_receipt_cancel (enf_no, regn_no, penalty, fine, service_fee,
    sl_date, payment_stat, receipt_no, enf_officer, user_cd, receipt_dt, cashier_cd, used,
    cancel_dt, cancel_by, reason, enf_category, approved)
SELECT enf_no, regn, 100 * (1 + j % 10), (j % 3) * 100, 40, sl_day, 'Y',
       :'keyprefix' || 'C' || lpad(j::text, 8, '0'), 'R. DAS', 'ADMIN', current_date - 1,
       'SBUSY', 'U', current_date - 1, 'SBUSY', 'WRONG AMOUNT', 'NA', 'Y'
FROM gen_enf WHERE busy AND j % 1500 = 3;

INSERT INTO tpx_enf_oth_rto_tax (rtoname, token_no, token_dt, tax_fr, tax_to, amnt, taxpen,
    taxtype, sizr_lst_no, op_date)
SELECT 'ARTO BELTOLA', :'keyprefix' || 'T' || lpad(j::text, 8, '0'), sl_day - 30,
       sl_day - 395, sl_day - 31, t.amnt, t.pen, t.taxtype, enf_no, sl_day
FROM gen_enf
CROSS JOIN (VALUES ('RDT', 1500, 200), ('ADT', 600, 0)) AS t (taxtype, amnt, pen)
WHERE j % 4 = 1
UNION ALL
SELECT 'DTO NORTH GATE', :'keyprefix' || 'U' || lpad(j::text, 8, '0'), sl_day - 20,
       sl_day - 395, sl_day - 31, 40, 0, 'SRF', enf_no, sl_day
FROM gen_enf WHERE j % 12 = 1;

DROP TABLE gen_enf;
ANALYZE tpx_enforcement_trans, tpx_enforcement_receipt_cancel, tpx_enf_oth_rto_tax;
