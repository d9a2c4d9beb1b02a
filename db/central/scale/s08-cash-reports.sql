-- Cash and account reports at scale: amounts on the generated fee lines and
-- receipts in every collection table the reports total, from the vehicles
-- of generate.sql.
SET client_min_messages = warning;

-- The generated receipts: number, vehicle, day and purposes.
CREATE TEMP TABLE s08_gen AS
SELECT substr(recp_no, 2)::int AS i, recp_no AS rcpt, min(a_reg_no) AS regn,
       min(recp_dt)::date AS recp_day, array_agg(pur_cd::int) AS lines
FROM account WHERE recp_no ~ ('^' || :'keyprefix' || '[0-9]{8}$') GROUP BY recp_no;

UPDATE account SET fees = CASE pur_cd WHEN 99 THEN 40 WHEN 100 THEN 20 WHEN 151 THEN 50
                                      ELSE 300 END,
                   fine = CASE WHEN pur_cd IN (99, 100, 151) THEN 0 ELSE 10 END
WHERE recp_no LIKE :'keyprefix' || '%' AND fees IS NULL;

-- Road tax on a third of the receipts that carry a service fee, two lines on some.
INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)
SELECT g.rcpt, g.recp_day + interval '11 hours', 58, 1200, 0, 'CASHIER1'
FROM s08_gen g WHERE 99 = ANY (g.lines) AND g.i % 3 = 0;
INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)
SELECT g.rcpt, g.recp_day + interval '11 hours', 59, 300, 30, 'CASHIER1'
FROM s08_gen g WHERE 99 = ANY (g.lines) AND g.i % 9 = 0;

-- Cess on the purpose-151 lines, an arrear on some other receipts.
INSERT INTO ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)
SELECT g.rcpt, g.recp_day + interval '12 hours', '151', 500, 0, 'CASHIER1'
FROM s08_gen g WHERE 151 = ANY (g.lines);
INSERT INTO ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)
SELECT g.rcpt, g.recp_day + interval '12 hours', '20', 800, 40, 'CASHIER1'
FROM s08_gen g WHERE 99 = ANY (g.lines) AND g.i % 11 = 0;

-- Fitness fees of the purpose-11 lines; permit fees of every tenth vehicle.
INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd)
SELECT g.rcpt, g.recp_day + interval '13 hours', g.regn, 200, 0, 'CASHIER1'
FROM s08_gen g WHERE 11 = ANY (g.lines);
INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd)
SELECT g.rcpt, g.recp_day + interval '14 hours', g.regn, p.pur, p.amount, 0, 'CASHIER2'
FROM s08_gen g CROSS JOIN (VALUES (70, 1000), (99, 40), (100, 20), (200, 35)) AS p (pur, amount)
WHERE g.i % 10 = 0;

-- The program's own desks: tax arrears, misc accounts and collections, enforcement fees,
-- form sales.
INSERT INTO tpx_tax_arrear (receipt_no, reg_no, receipt_dt, usr_cd, amount, penelty, service_fee)
SELECT 'T' || g.rcpt, g.regn, g.recp_day, 'CASHIER1', 2400, 120, 40 FROM s08_gen g WHERE g.i % 20 = 1;
INSERT INTO tpx_misc_account (receipt_no, usr_cd, reg_no, receipt_dt, amnt, pnlty, service_fee,
                              tax_mode)
SELECT 'M' || g.rcpt, 'CASHIER2', g.regn, g.recp_day, 1500, 0, 40,
       CASE WHEN g.i % 2 = 0 THEN 'L' ELSE 'A' END
FROM s08_gen g WHERE g.i % 20 = 2;
INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no, arrear_dt, arrear_user_cd,
    headno, head, arrear_amount, feeamount, fineamount, sfeeamount, pfeeamount, cancel)
SELECT 'C' || g.rcpt, g.regn, g.recp_day, 'CASHIER1', h.headno, h.head, h.fee, h.fee, 0, h.sfee,
       h.pfee, CASE WHEN g.i % 200 = 3 THEN 'C' END
FROM s08_gen g CROSS JOIN (VALUES (5, 'TOKEN FEE', 200, 40, 35), (49, 'POSTAL', 35, 0, 0))
    AS h (headno, head, fee, sfee, pfee)
WHERE g.i % 20 = 3;
INSERT INTO tpx_enforcement_trans (enf_no, regn_no, receipt_no, receipt_dt, cashier_cd, fee_amnt,
    fine, tax_amnt, penalty, service_fee, transaction_fee, payment_stat)
SELECT 'E' || g.i, g.regn, 'E' || g.rcpt, g.recp_day, 'CASHIER2', 500, 100,
       CASE WHEN g.i % 100 = 4 THEN 1200 ELSE 0 END, 0, 40, 20, 'Y'
FROM s08_gen g WHERE g.i % 50 = 4;
INSERT INTO tpx_sale_form (deal_cd, form_no, cnt, amnt, status, receipt_dt)
SELECT 'CASHIER1', 'F20', 2, 10, CASE WHEN g.i % 500 = 5 THEN 'C' ELSE 'A' END, g.recp_day
FROM s08_gen g WHERE g.i % 50 = 5;

CREATE INDEX IF NOT EXISTS tpx_arrear_tax_collection_dt_idx ON tpx_arrear_tax_collection (arrear_dt);
CREATE INDEX IF NOT EXISTS tpx_misc_account_dt_idx ON tpx_misc_account (receipt_dt);
CREATE INDEX IF NOT EXISTS tpx_tax_arrear_dt_idx ON tpx_tax_arrear (receipt_dt);
CREATE INDEX IF NOT EXISTS tpx_enforcement_trans_dt_idx ON tpx_enforcement_trans (receipt_dt);

DROP TABLE s08_gen;

ANALYZE account, rd_tax, ard_tax, fitness_fee, pmtfee, tpx_tax_arrear, tpx_misc_account,
        tpx_arrear_tax_collection, tpx_enforcement_trans, tpx_sale_form;
