-- Cash and account reports: a row in every source of the periodical cash
-- report and of the head-wise statements, dated relative to today, plus the
-- account heads and purpose names. Receipts of this file start with Q.

-- The vehicles' fee lines get their amounts: service fee 40, transaction fee
-- 20, cess 50, postal fee 35, any other purpose 300 with a fine of 10.
UPDATE account SET fees = CASE pur_cd WHEN 99 THEN 40 WHEN 100 THEN 20 WHEN 151 THEN 50
                                      WHEN 200 THEN 35 ELSE 300 END,
                   fine = CASE WHEN pur_cd IN (99, 100, 151, 200) THEN 0 ELSE 10 END
WHERE fees IS NULL;

-- Postal fees of two receipts of CASHIER1 (vehicles 1 and 26).
INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)
SELECT recp_no, a_reg_no, 200, recp_dt, deal_cd, 35, 0
FROM account WHERE recp_no IN ('D00000001', 'D00000026') AND pur_cd = 20;

-- Road tax on the receipts of vehicles 1, 26 and 51 (each carries a service and a
-- transaction fee); the first has two tax lines.
INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)
SELECT recp_no, recp_dt, 58, 1200, 60, deal_cd
FROM account WHERE recp_no IN ('D00000001', 'D00000026', 'D00000051') AND pur_cd = 20;
INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)
SELECT recp_no, recp_dt, 59, 300, 0, deal_cd
FROM account WHERE recp_no = 'D00000001' AND pur_cd = 20;

-- Additional tax: cess on the new registrations (purpose 151 lines) and an arrear on
-- vehicle 3's receipt (which has a service fee).
INSERT INTO ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)
SELECT recp_no, recp_dt, '151', 500, 0, deal_cd FROM account WHERE pur_cd = 151;
INSERT INTO ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd)
SELECT recp_no, recp_dt, '20', 800, 40, deal_cd
FROM account WHERE recp_no = 'D00000003' AND pur_cd = 99;

-- Fitness fees of the inspection receipts (purpose 11 lines).
INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd)
SELECT recp_no, recp_dt, a_reg_no, 200, 0, deal_cd FROM account WHERE pur_cd = 11;

-- Permit fees with their service, transaction and postal fees; one cancelled.
INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd) VALUES
    ('QP000001', current_date - 2 + time '11:00', 'DK000 0003', 70, 1000, 100, 'CASHIER2'),
    ('QP000001', current_date - 2 + time '11:00', 'DK000 0003', 99, 40, 0, 'CASHIER2'),
    ('QP000001', current_date - 2 + time '11:00', 'DK000 0003', 100, 20, 0, 'CASHIER2'),
    ('QP000001', current_date - 2 + time '11:00', 'DK000 0003', 200, 35, 0, 'CASHIER2'),
    ('QP000002', current_date - 1 + time '12:30', 'DK000 0028', 71, 500, 0, 'CASHIER2');
INSERT INTO pmtfee_cancel (recp_no, can_dt) VALUES ('QP000003', current_date - 1);
INSERT INTO pmt_print (veh_no, prn_date) VALUES ('DK000 0003', current_date - 1);
INSERT INTO rd_tax_cancel (recp_no, cancel_dt) VALUES ('QT000009', current_date - 1);
INSERT INTO account_cancel (recp_no, can_dt) VALUES ('QA000009', current_date - 1);

INSERT INTO action (a_code, a_desc)
SELECT pur_cd, a_desc FROM transaction_mast;
INSERT INTO paction (pur_cd, pdesc) VALUES
    (70, 'NATIONAL PERMIT'), (71, 'TEMPORARY PERMIT'), (99, 'SERVICE FEE'),
    (100, 'TRANSACTION FEE'), (200, 'POSTAL FEE');

-- Account heads; every head text is at least 14 characters long.
INSERT INTO action_head (pur_cd, a_head)
SELECT pur_cd::text, CASE WHEN length(a_desc) < 14 THEN rpad(upper(a_desc), 14, '.')
                          ELSE upper(a_desc) END
FROM transaction_mast WHERE pur_cd NOT IN (99, 100, 200);
INSERT INTO action_head (pur_cd, a_head) VALUES
    ('58', 'ROAD TAX (MOTOR VEHICLES)'), ('59', 'ROAD TAX (MOTOR VEHICLES)'),
    ('70', 'PERMIT FEES (NATIONAL)'), ('71', 'PERMIT FEES (TEMPORARY)'),
    ('5501', 'ENFORCEMENT FEES'), ('5502', 'ENFORCEMENT TAX.'), ('5503', 'MISC. ACCOUNT TAX'),
    ('5504', 'REFUSAL FINE ACCOUNT'), ('5505', 'SALE OF PRINTED FORMS'),
    ('501', 'ARREAR OF ROAD TAX'), ('505', 'MISC. HEAD FIVE (TOKEN)'),
    -- Every other miscellaneous head the demo collects (s06b, s12), so its reports add up.
    ('503', 'MISC. PERMIT FEES'), ('5015', 'MISC. INTERNATIONAL DRIVING PERMIT'),
    ('5080', 'MISC. LAMINATION FEES'), ('5084', 'MISC. OTHER FEES'),
    ('5049', 'MISC. POSTAL CHARGES'), ('6020', 'LICENCE FEES (LEARNER)'),
    ('6021', 'LICENCE FEES (DRIVING)'), ('110', 'LICENCE POSTAL FEES'),
    ('5509', 'OBSOLETE HEAD (DELETED AT LOAD)');
INSERT INTO action_head (pur_cd, a_head) VALUES ('99', 'SERVICE FEES ACCOUNT'),
    ('100', 'TRANSACTION FEES ACCOUNT'), ('200', 'POSTAL FEES ACCOUNT');

-- Licence fee payments: learner (20), driving (21), service (99), transaction (98) and
-- postal (110) fees taken by the licence cashier.
INSERT INTO pelorin.trans (trcd, trarcd) VALUES (20, 1), (21, 1), (99, 1), (98, 1), (110, 1);
INSERT INTO pelorin.paymast (scrutinyno, padate, pauserid) VALUES
    (9001, current_date - 1 + time '10:00', 'PLCSH1'),
    (9002, current_date - 3 + time '14:00', 'PLCSH1');
INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd, fearcd, fefeeamt, fecfamt) VALUES
    (9001, 1, 20, 1, 150, 0), (9001, 1, 99, 1, 40, 0), (9001, 1, 98, 1, 20, 0),
    (9001, 1, 110, 1, 35, 0), (9002, 1, 21, 1, 250, 25), (9002, 1, 99, 1, 40, 0);
INSERT INTO pelorin.paych (scrutinyno, scrutinyslno) VALUES (9001, 1), (9002, 1);
UPDATE pelorin.inward SET inchallanno = 'CH' || inwardno, infedt = current_date - (inwardno % 5)::int;

-- The program's own desks.
INSERT INTO tpx_tax_arrear (receipt_no, reg_no, receipt_dt, usr_cd, amount, penelty, service_fee)
VALUES ('QT000001', 'DK000 0004', current_date - 2, 'CASHIER1', 2400, 120, 40),
       ('QT000002', 'DK000 0005', NULL, NULL, NULL, NULL, NULL);
INSERT INTO tpx_can_tax_arrear (receipt_no, reg_no, amount, penelty, cancel_on, cancel_by)
VALUES ('QT000003', 'DK000 0006', 900, 45, current_date - 1, 'CASHIER1');
INSERT INTO tpx_tax_arrear (receipt_no, reg_no, receipt_dt, usr_cd, amount, penelty, service_fee)
VALUES ('QT000003', 'DK000 0006', current_date - 3, 'CASHIER1', 900, 45, 40);
INSERT INTO tpx_misc_account (receipt_no, usr_cd, reg_no, receipt_dt, amnt, pnlty, service_fee,
                              tax_mode) VALUES
    ('QM000001', 'CASHIER1', 'DK000 0007', current_date - 1, 1500, 0, 40, 'L'),
    ('QM000002', 'CASHIER2', 'DK000 0008', current_date - 2, 700, 35, 40, 'A');
INSERT INTO tpx_atax_difference (receipt_no, reg_no, atax_amnt, arrear_paid, receipt_dt, usr_cd)
VALUES ('QD000001', 'DK000 0009', 600, 150, current_date - 4, 'CASHIER2');
INSERT INTO tpx_reg_tax_arrear (receipt_no, reg_no, receipt_dt)
VALUES ('QR000001', 'DK000 0010', current_date - 30);
INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no, arrear_dt, arrear_user_cd,
    headno, head, remarks, arrear_amount, feeamount, fineamount, sfeeamount, pfeeamount, cancel)
VALUES
    ('QC000001', 'DK000 0007', current_date - 1, 'CASHIER1', 5, 'TOKEN FEE', 'DUPLICATE',
     250, 200, 10, 40, 35, NULL),
    ('QC000001', 'DK000 0007', current_date - 1, 'CASHIER1', 49, 'POSTAL', NULL,
     35, 35, 0, 0, 0, NULL),
    ('QC000002', NULL, current_date - 2, 'CASHIER2', 5, 'TOKEN FEE', NULL,
     250, 200, 10, 40, 0, 'C');
INSERT INTO tpx_enforcement_trans (enf_no, regn_no, receipt_no, receipt_dt, cashier_cd, fee_amnt,
    fine, tax_amnt, penalty, service_fee, transaction_fee, payment_stat) VALUES
    ('QE01', 'DK000 0011', 'QE000001', current_date - 1, 'CASHIER1', 500, 100, 1200, 60, 40, 20,
     'Y'),
    ('QE02', 'DK000 0012', 'QE000002', current_date - 2, 'CASHIER2', 300, 50, 0, 0, 40, 20, 'Y'),
    ('QE03', 'DK000 0013', 'QE000003', current_date - 2, 'CASHIER2', 300, 50, 0, 0, 40, 20, 'Y');
INSERT INTO tpx_enforcement_receipt_cancel (enf_no, regn_no, receipt_no, cancel_dt, cancel_by,
    reason, tax_amnt, fee_amnt, fine, service_fee)
VALUES ('QE03', 'DK000 0013', 'QE000003', current_date - 1, 'CASHIER2', 'WRONG VEHICLE', 0, 300,
        50, 40);

-- The temporary-registration copy: a tax receipt with its service fee, an additional tax and
-- fees; its counters are closed.
INSERT INTO tempreg.account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine) VALUES
    ('QX000001', 'TR000 0001', 61, current_date - 1, 'CASHIER1', 150, 0),
    ('QX000001', 'TR000 0001', 99, current_date - 1, 'CASHIER1', 40, 0),
    ('QX000002', 'TR000 0002', 61, current_date - 1, 'CASHIER1', 150, 15),
    ('QX000002', 'TR000 0002', 99, current_date - 1, 'CASHIER1', 40, 0);
INSERT INTO tempreg.rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd) VALUES
    ('QX000001', current_date - 1, 58, 400, 0, 'CASHIER1');
INSERT INTO tempreg.ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd) VALUES
    ('QX000003', current_date - 1, '20', 250, 25, 'CASHIER1');
INSERT INTO tempreg.fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd) VALUES
    ('QX000004', current_date - 1, 'TR000 0001', 200, 0, 'CASHIER1');
INSERT INTO tempreg.pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd) VALUES
    ('QX000005', current_date - 1, 'TR000 0001', 71, 500, 0, 'CASHIER1');
INSERT INTO tempreg.action_head (pur_cd, a_head)
SELECT pur_cd, a_head FROM action_head;
INSERT INTO tempreg.action_head (pur_cd, a_head) VALUES ('61', 'TEMPORARY REGISTRATION');
INSERT INTO tempreg.tax_parameter (param_cd, amt_type) VALUES (7777, 'N'), (8888, 'N');

ANALYZE account, fitness_fee, rd_tax, ard_tax, pmtfee, action_head;
