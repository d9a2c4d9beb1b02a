-- SPDX-License-Identifier: LicenseRef-QEB
-- The registration record class at scale, after generate.sql (same vehicles and keyprefix):
-- goods permit fees and licence fees on every twentieth generated receipt's day, and a
-- cancelled fee line on every two-hundredth, so the day totals sum every head.
SET client_min_messages = warning;

CREATE TEMP TABLE s18_gen AS
SELECT substr(recp_no, 2)::int AS i, recp_no AS rcpt, min(a_reg_no) AS regn,
       min(recp_dt)::date AS recp_day
FROM account WHERE recp_no ~ ('^' || :'keyprefix' || '[0-9]{8}$') GROUP BY recp_no;

INSERT INTO goods_pmtfee (recp_no, recp_dt, veh_no, amount, fine, dl_cd)
SELECT rcpt, recp_day + interval '14 hours', regn, 1500, 50, 'CASHIER1'
FROM s18_gen WHERE i % 20 = 0;

INSERT INTO dl_fee_data (deal_cd, recp_dt, amount, fine)
SELECT 'CASHIER1', recp_day + interval '15 hours', 250, 0
FROM s18_gen WHERE i % 20 = 10;

INSERT INTO account_cancel (recp_no, can_dt, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine, reason)
SELECT rcpt || 'C', recp_day, regn, 20, recp_day + interval '16 hours', 'CASHIER1', 300, 0, 'WRONG'
FROM s18_gen WHERE i % 200 = 0;

DROP TABLE s18_gen;
ANALYZE goods_pmtfee;
ANALYZE dl_fee_data;
