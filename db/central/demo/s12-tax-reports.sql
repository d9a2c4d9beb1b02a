-- Tax reports and receipt checks: vehicles of series DQ12 (and DQ12X, a
-- five-letter series) with their clearances, road-tax lines and cancelled
-- lines, refunds, and receipts of the program's tax desks numbered TQ12...
-- (arrear), MQ12... (miscellaneous), AQ12... (additional arrear) and LQ12...
-- (lifetime). Report dates lie in 1999, where no other area has rows.

INSERT INTO owner (regn_no, regn_dt, o_name, f_name, vh_class, deal_cd, op_dt) VALUES
    ('DQ12  0001', DATE '1995-01-10', 'REFUND ONE', 'FATHER ONE', '7', 'CLERK1', DATE '1995-01-10'),
    ('DQ12  0002', DATE '1995-02-10', 'NO CLEARANCE TWO', 'FATHER TWO', '7', 'CLERK1', DATE '1995-02-10'),
    ('DQ12  0003', DATE '1995-03-10', 'OPEN START THREE', 'FATHER THREE', '3', 'CLERK1', DATE '1995-03-10'),
    ('DQ12  0004', DATE '1995-04-10', 'CANCELLED ARREAR FOUR', 'FATHER FOUR', '7', 'CLERK1', DATE '1995-04-10'),
    ('DQ12  0005', DATE '1995-05-10', 'LIFETIME FIVE', 'FATHER FIVE', '4', 'CLERK1', DATE '1995-05-10'),
    ('DQ12X 0006', TIMESTAMP '1995-06-10 09:30', 'SHORT KEY SIX', 'FATHER SIX', '4', 'CLERK1', DATE '1995-06-10'),
    ('DQ12  0011', DATE '1990-01-01', 'PENDING ELEVEN', 'F', '7', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0012', DATE '1990-01-01', 'PENDING TWELVE', 'F', '7', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0013', DATE '1990-01-01', 'PENDING THIRTEEN', 'F', '4', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0014', DATE '1990-01-01', 'RENEWED FOURTEEN', 'F', '7', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0015', DATE '1990-01-01', 'CANCELLED FIFTEEN', 'F', '7', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0016', DATE '1990-01-01', 'NOC SIXTEEN', 'F', '7', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0017', DATE '1990-01-01', 'REASSIGNED SEVENTEEN', 'F', '7', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0018', DATE '1990-01-01', 'CONVERTED EIGHTEEN', 'F', '7', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0021', DATE '1990-01-01', 'EXEMPT TWENTYONE', 'F', '8', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0022', DATE '1990-01-01', 'NIL REMARK TWENTYTWO', 'F', '8', 'CLERK1', DATE '1990-01-01'),
    ('DQ12  0023', DATE '1990-01-01', 'NO REMARK TWENTYTHREE', 'F', '8', 'CLERK1', DATE '1990-01-01');

-- Clearances. DQ12 0001: the later of two periods is the one the refund
-- entry shows; DQ12 0003 has no start. DQ12 0011 .. 0018 ran out in March
-- 1999 (0012 on its last day, at ten o'clock; 0014 renewed since). DQ12 0021
-- .. 0023 were entered in June 1999 with a remark, "NIL" and none.
INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt, op_dt, deal_cd, remark, iss_auth, tcr_no) VALUES
    ('DQ12  0001', DATE '2019-01-01', DATE '2019-01-01', DATE '2019-12-31', 'Y', DATE '2019-01-01', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0001', DATE '2020-01-01', DATE '2020-01-01', DATE '2040-12-31', 'Y', DATE '2020-01-01', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0003', DATE '2020-01-01', NULL, DATE '2040-06-30', 'Y', DATE '2020-01-01', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0004', DATE '2020-01-01', DATE '2020-01-01', DATE '2040-03-31', 'Y', DATE '2020-01-01', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0011', DATE '1998-03-16', DATE '1998-03-16', DATE '1999-03-15', 'Y', DATE '1998-03-16', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0012', DATE '1998-04-01', DATE '1998-04-01', TIMESTAMP '1999-03-31 10:00', 'Y', DATE '1998-04-01', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0013', DATE '1998-03-02', DATE '1998-03-02', DATE '1999-03-01', 'Y', DATE '1998-03-02', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0014', DATE '1998-03-11', DATE '1998-03-11', DATE '1999-03-10', 'Y', DATE '1998-03-11', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0014', DATE '1999-03-11', DATE '1999-03-11', DATE '2000-03-10', 'Y', DATE '1999-03-11', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0015', DATE '1998-03-16', DATE '1998-03-16', DATE '1999-03-15', 'Y', DATE '1998-03-16', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0016', DATE '1998-03-16', DATE '1998-03-16', DATE '1999-03-15', 'Y', DATE '1998-03-16', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0017', DATE '1998-03-16', DATE '1998-03-16', DATE '1999-03-15', 'Y', DATE '1998-03-16', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0018', DATE '1998-03-16', DATE '1998-03-16', DATE '1999-03-15', 'Y', DATE '1998-03-16', 'CLERK1', NULL, NULL, NULL),
    ('DQ12  0021', DATE '1999-06-10', DATE '1999-04-01', DATE '2030-03-31', 'E', TIMESTAMP '1999-06-10 11:00', 'CLERK1', 'EXEMPTED BY ORDER 12', 'DTO KELMORE', 'TQ12C001'),
    ('DQ12  0021', DATE '1999-06-12', DATE '2030-04-01', DATE '2031-03-31', 'E', TIMESTAMP '1999-06-12 15:00', 'CLERK1', 'SECOND EXEMPTION', 'DTO KELMORE', 'TQ12C002'),
    ('DQ12  0022', DATE '1999-06-11', DATE '1999-04-01', DATE '2030-03-31', 'Y', TIMESTAMP '1999-06-11 11:00', 'CLERK1', 'NIL', 'DTO KELMORE', NULL),
    ('DQ12  0023', DATE '1999-06-11', DATE '1999-04-01', DATE '2030-03-31', 'Y', TIMESTAMP '1999-06-11 12:00', 'CLERK1', NULL, NULL, NULL);

INSERT INTO rd_taxpaid (recp_no, cash_amt) VALUES ('TQ12C001', 500), ('TQ12C002', 650);

INSERT INTO rc_cancel (regn_no) VALUES ('DQ12  0015');
INSERT INTO noc (regn_no) VALUES ('DQ12  0016');
INSERT INTO re_assign (rcpt_no, new_regn_no, old_regn_no) VALUES ('RQ12RA01', 'DQ12  0099', 'DQ12  0017');
INSERT INTO veh_conversion (new_regn_no, old_regn_no) VALUES ('DQ12  0098', 'DQ12  0018');

-- Road-tax lines: 5 to 7 April 1999 for the day report (one at half past
-- ten on the 6th, one without amounts on the 7th); 1 March, 30 April and
-- 1 May 1999 for the re-payments after the cancellations below.
INSERT INTO rd_tax (recp_no, r_reg_no, tax_amt, fine, recp_dt, tax_from, tax_upto, deal_cd) VALUES
    ('RQ120001', 'DQ12  0001', 100, 0, DATE '1999-04-05', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER1'),
    ('RQ120002', 'DQ12  0002', 250, 10, TIMESTAMP '1999-04-06 10:30', DATE '1999-04-01', DATE '2000-03-31', 'CLERK1'),
    ('RQ120003', 'DQ12  0003', NULL, NULL, DATE '1999-04-07', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER1'),
    ('RQ120004', 'DQ12  0011', 300, 0, DATE '1999-04-30', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER1'),
    ('RQ120005', 'DQ12  0012', 300, 0, DATE '1999-05-01', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER1'),
    ('RQ120006', 'DQ12  0013', 300, 0, DATE '1999-03-01', DATE '1999-03-01', DATE '2000-02-28', 'CASHIER1'),
    ('RQ120007', 'DQ12  0013', 300, 0, DATE '1999-03-20', DATE '1999-03-01', DATE '2000-02-28', 'CASHIER1');

-- Cancelled lines. 1 and 2 May 1999: DQ12 0001 twice, DQ12 0002 once, DQ12
-- 0003 three times (once late on the 2nd). 1 March 1999, for the monitor:
-- DQ12 0011 (paid again on the 60th day), DQ12 0012 (on the 61st), DQ12
-- 0013 (the same day), DQ12 0014 by a user id that is no user.
INSERT INTO rd_tax_cancel (recp_no, r_reg_no, tax_amt, fine, recp_dt, tax_from, tax_upto, deal_cd, reason, cancel_dt, pur_cd) VALUES
    ('RQ12C001', 'DQ12  0001', 100, 0, DATE '1999-04-28', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER1', 'WRONG PERIOD', DATE '1999-05-01', 58),
    ('RQ12C002', 'DQ12  0001', 20, 5, DATE '1999-04-29', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER1', 'WRONG AMOUNT', DATE '1999-05-02', 58),
    ('RQ12C003', 'DQ12  0002', 250, 0, DATE '1999-04-28', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER1', 'WRONG VEHICLE', DATE '1999-05-01', 58),
    ('RQ12C004', 'DQ12  0003', 300, 0, DATE '1999-04-20', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER2', 'DUPLICATE', DATE '1999-05-01', 58),
    ('RQ12C005', 'DQ12  0003', 300, 0, DATE '1999-04-21', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER2', 'DUPLICATE', DATE '1999-05-02', 58),
    ('RQ12C006', 'DQ12  0003', 300, NULL, DATE '1999-04-22', DATE '1999-04-01', DATE '2000-03-31', 'CASHIER2', NULL, TIMESTAMP '1999-05-02 17:45', 58),
    ('RQ12C011', 'DQ12  0011', 300, 0, DATE '1999-02-20', DATE '1999-02-01', DATE '2000-01-31', 'CASHIER1', 'WRONG PERIOD', TIMESTAMP '1999-03-01 16:00', 58),
    ('RQ12C012', 'DQ12  0012', 300, 0, DATE '1999-02-20', DATE '1999-02-01', DATE '2000-01-31', 'CASHIER2', 'WRONG PERIOD', DATE '1999-03-01', 58),
    ('RQ12C013', 'DQ12  0013', 300, 0, DATE '1999-02-20', DATE '1999-02-01', DATE '2000-01-31', 'CASHIER1', 'WRONG PERIOD', DATE '1999-03-01', 58),
    ('RQ12C014', 'DQ12  0014', 300, 0, DATE '1999-02-20', DATE '1999-02-01', DATE '2000-01-31', 'GHOST', 'WRONG PERIOD', DATE '1999-03-01', 58);

-- A refund entered five days ago for DQ12 0001.
INSERT INTO tpx_tax_refund (regn_no, tax_fr, tax_to, order_no, order_dt, order_by, refund_amt, user_cd, log_dt) VALUES
    ('DQ12  0001', DATE '2020-01-01', DATE '2040-12-31', 'ORD/12/1', current_date - 10, 'COMMISSIONER', 1500, 'CLERK1', current_date - 5);

-- Arrear-tax cases: DQ12 0001 paid for 1998 (receipt TQ120001) and still
-- open for 1999; DQ12 0004's receipt TQ120004 was cancelled, which emptied
-- the receipt columns.
INSERT INTO tpx_tax_arrear (reg_no, tax_fr, tax_to, receipt_no, receipt_dt, amount, penelty, service_fee, usr_cd, switch) VALUES
    ('DQ12  0001', DATE '1999-01-01', DATE '1999-12-31', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    ('DQ12  0001', DATE '1998-01-01', DATE '1998-12-31', 'TQ120001', DATE '1999-10-05', 1200, 120, 40, 'CASHIER1', 'P'),
    ('DQ12  0004', DATE '1998-01-01', DATE '1998-12-31', NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Additional-arrear receipts (August 1999) and lifetime receipts
-- (September 1999); LQ120002 was stored under the nine-character number.
INSERT INTO tpx_misc_account (receipt_no, usr_cd, reg_no, name, receipt_dt, prd_fr, prd_to, amnt, pnlty, service_fee, tax_mode) VALUES
    ('AQ120001', 'CASHIER1', 'DQ12  0001', NULL, DATE '1999-08-02', DATE '1997-01-01', DATE '1997-12-31', 1000, 100, 40, 'A'),
    ('AQ120002', 'CASHIER1', 'DQ12  0004', NULL, DATE '1999-08-03', DATE '1997-01-01', DATE '1997-12-31', 500, NULL, 40, 'A'),
    ('AQ120003', 'CASHIER2', 'DQ12  0002', NULL, DATE '1999-08-03', DATE '1997-01-01', DATE '1997-12-31', 200, 20, 40, 'A'),
    ('LQ120001', 'CASHIER1', 'DQ12  0001', 'REFUND ONE', DATE '1999-09-02', DATE '1995-01-10', DATE '1999-09-02', 1000.40, 0, 40, 'L'),
    ('LQ120002', 'CASHIER1', 'DQ12X0006', 'SHORT KEY SIX', DATE '1999-09-01', DATE '1995-06-10', DATE '1999-09-01', 750.30, NULL, 40, 'L'),
    ('LQ120003', 'CASHIER2', 'DQ12  0005', 'LIFETIME FIVE', DATE '1999-09-02', DATE '1995-05-10', DATE '1999-09-02', 600, 0, 40, 'L');

-- Miscellaneous receipts, 5 to 7 July 1999: a postal fee inside MQ120001,
-- cancelled receipts MQ120004, MQ120006 and MQ120007, one without head.
INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no, arrear_user_cd, arrear_dt, headno, head, dept_cd,
                                       feeamount, fineamount, sfeeamount, pfeeamount, arrear_amount, remarks, cancel) VALUES
    ('MQ120001', 'DQ12  0001', 'CASHIER1', DATE '1999-07-05', 80, 'Lamination Fees', 'FEES', 60, 0, 20, 20, 100, 'DCR/1', NULL),
    ('MQ120002', 'DQ12  0002', 'CASHIER1', DATE '1999-07-05', 80, 'Lamination Fees', 'FEES', 50, 0, 0, 0, 50, 'DCR/2', NULL),
    ('MQ120003', NULL, 'CASHIER1', DATE '1999-07-06', 3, 'Permit Fees', 'FEES', 300, 0, 0, NULL, 300, 'DCR/3', NULL),
    ('MQ120004', 'DQ12  0003', 'CASHIER1', DATE '1999-07-06', 3, 'Permit Fees', 'FEES', 70, 0, 0, 0, 70, 'WRONG HEAD', 'C'),
    ('MQ120005', 'DQ12  0004', 'CASHIER2', DATE '1999-07-06', NULL, NULL, 'FEES', 40, 0, 0, 0, 40, 'DCR/5', NULL),
    ('MQ120006', 'DQ12  0005', 'CASHIER2', DATE '1999-07-07', 80, 'Lamination Fees', 'FEES', 90, 0, 0, 0, 90, 'WRONG AMOUNT', 'C'),
    ('MQ120007', 'DQ12  0001', 'CASHIER1', DATE '1999-07-06', 80, 'Lamination Fees', 'FEES', 30, 0, 0, 0, 30, 'WRONG VEHICLE', 'C');
