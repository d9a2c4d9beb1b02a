-- Enforcement administration at scale: the sources of the daily cash summary
-- that no other area fills, spread over the last two years (one converted fee
-- receipt with its service fee for every twentieth vehicle, one temporary
-- registration with its tax for every thirtieth), by the scale cashiers.
SET client_min_messages = warning;

INSERT INTO dorumconv.account (recp_no, pur_cd, recp_dt, deal_cd, fees, fine)
SELECT :'keyprefix' || 'C' || lpad(i::text, 8, '0'), p.pur_cd,
       current_date - (i % 730), 'SCASH' || (i % 7), p.fees, p.fine
FROM generate_series(20, :vehicles, 20) AS i
CROSS JOIN (VALUES (20, 300, 10), (99, 40, 0)) AS p (pur_cd, fees, fine);

INSERT INTO rto.reg_account (usr_cd, amnt, penalty, service_fee, log_dt, ops_cd)
SELECT 'SCASH' || (i % 7), 200, 0, 40, current_date - (i % 730),
       CASE WHEN i % 90 = 0 THEN 'RN' ELSE 'NR' END
FROM generate_series(30, :vehicles, 30) AS i;

INSERT INTO rto.temp_registration (usr_cd, tax_amnt, atax_amnt, actax_amnt, ptax_amnt,
    patax_amnt, pactax_amnt, service_fee, receipt_dt)
SELECT 'SCASH' || (i % 7), 1500, 300, 0, 0, 0, 0, 40, current_date - (i % 730)
FROM generate_series(30, :vehicles, 30) AS i;
