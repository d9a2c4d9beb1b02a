-- Lifetime-difference, additional-arrear and miscellaneous desks: vehicles of
-- their own (series DW01 for the lifetime desk, DX01 for the additional
-- arrear), lifetime rates, listed additional-tax rows, and miscellaneous
-- receipts MX000001 ... of CASHIER1 and CASHIER2.

-- The postal fee column of the collections, as the program's upkeep adds it at connect: the
-- demo is an office the program has run on.
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS pfeeamount numeric(12,2);

INSERT INTO owner (regn_no, regn_dt, o_name, f_name, vh_class, seat_cap, unld_wt, ld_wt, fuel,
                   cubic_cap, ac_fitted, tax_opt, deal_cd, op_dt)
VALUES
    ('DW01  0001', current_date - interval '3 years', 'LIFETIME ONE', 'FATHER ONE', '4', 2, 100, 250, '1', 150, 'N', 'O', 'CLERK1', current_date - interval '3 years'),
    ('DW01  0002', DATE '2015-01-10', 'GOODS TWO', 'FATHER TWO', '7', 3, 2500, 9000, '2', 3780, 'N', 'O', 'CLERK1', DATE '2015-01-10'),
    ('DW01  0004', DATE '2016-02-11', 'PAID FOUR', 'FATHER FOUR', '4', 2, 100, 250, '1', 125, 'N', 'O', 'CLERK1', DATE '2016-02-11'),
    ('DW01  0005', DATE '2016-03-12', 'LIFETIME FIVE', 'FATHER FIVE', '4', 2, 100, 250, '1', 125, 'N', 'L', 'CLERK1', DATE '2016-03-12'),
    ('DW01  0006', DATE '2016-04-13', 'UNCLEARED SIX', 'FATHER SIX', '4', 2, 100, 250, '1', 125, 'N', 'O', 'CLERK1', DATE '2016-04-13'),
    ('DW01  0007', DATE '2016-05-14', 'BIG ENGINE SEVEN', 'FATHER SEVEN', '4', 2, 100, 250, '1', 20000, 'N', 'O', 'CLERK1', DATE '2016-05-14'),
    ('DW01  0008', DATE '2016-06-15', 'NO CLASS EIGHT', 'FATHER EIGHT', NULL, 2, 100, 250, '1', 125, 'N', 'O', 'CLERK1', DATE '2016-06-15'),
    ('DW01  0009', DATE '2016-07-16', 'CANCEL NINE', 'FATHER NINE', '4', 2, 100, 250, '1', 125, 'N', 'L', 'CLERK1', DATE '2016-07-16'),
    ('DW01  0010', current_date - interval '12 years', 'LIFETIME TEN', 'FATHER TEN', '3', 2, 100, 250, '1', 100, 'N', 'O', 'CLERK1', current_date - interval '12 years'),
    ('DX01  0001', DATE '2001-01-05', 'ADDITIONAL ONE', 'FATHER ONE', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-01-05'),
    ('DX01  0002', DATE '2001-02-06', 'BLACK LISTED TWO', 'FATHER TWO', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-02-06'),
    ('DX01  0003', DATE '2001-03-07', 'PAID THREE', 'FATHER THREE', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-03-07'),
    ('DX01  0004', DATE '2001-04-08', 'NOT LISTED FOUR', 'FATHER FOUR', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-04-08'),
    ('DX01  0006', DATE '2001-06-10', 'UNCLEARED SIX', 'FATHER SIX', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-06-10'),
    ('DX01  0007', DATE '2001-07-11', 'ADDITIONAL SEVEN', 'FATHER SEVEN', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-07-11'),
    ('DX01  0008', DATE '2001-08-12', 'ADDITIONAL EIGHT', 'FATHER EIGHT', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-08-12'),
    ('DX01  0009', DATE '2001-09-13', 'ADDITIONAL NINE', 'FATHER NINE', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-09-13'),
    ('DX01  0010', DATE '2001-10-14', 'ADDITIONAL TEN', 'FATHER TEN', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-10-14');

-- Clearances: DW01 0005 has a lifetime ("LTT") group beside an ordinary one;
-- DW01 0006 and DX01 0006 have none.
INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt, remark) VALUES
    ('DW01  0001', DATE '2020-01-01', DATE '2020-01-01', DATE '2034-12-31', 'O', NULL),
    ('DW01  0002', DATE '2020-01-01', DATE '2020-01-01', DATE '2030-12-31', 'Q', NULL),
    ('DW01  0004', DATE '2020-01-01', DATE '2020-01-01', DATE '2031-12-31', 'O', NULL),
    ('DW01  0005', DATE '2020-01-01', DATE '2020-01-01', DATE '2031-12-31', 'O', NULL),
    ('DW01  0005', DATE '2021-01-01', DATE '2021-01-01', DATE '2036-03-11', 'L', 'LTT'),
    ('DW01  0007', DATE '2020-01-01', DATE '2020-01-01', DATE '2031-12-31', 'O', NULL),
    ('DW01  0008', DATE '2020-01-01', DATE '2020-01-01', DATE '2031-12-31', 'O', NULL),
    ('DW01  0009', DATE '2020-01-01', DATE '2020-01-01', DATE '2031-12-31', 'O', NULL),
    ('DW01  0010', DATE '2020-01-01', DATE '2020-01-01', DATE '2029-06-30', 'O', NULL),
    ('DX01  0001', DATE '2003-01-01', DATE '2003-01-01', DATE '2003-12-31', 'Q', NULL),
    ('DX01  0001', DATE '2004-01-01', DATE '2004-01-01', DATE '2004-03-31', 'Q', NULL),
    ('DX01  0003', DATE '2003-01-01', DATE '2003-01-01', DATE '2003-12-31', 'Q', NULL);

-- Two-wheeler classes 3 and 4: up to 150 cc by age (0-5, 5-10, 10 and more years), a
-- dearer band above 150 cc; no band beyond 10000 cc.
INSERT INTO tpx_lifetime_tax (veh_cd, lowcc, upcc, lyear, uyear, rate) VALUES
    ('4', 0, 150, 0, 5, 1250),
    ('4', 0, 150, 5, 10, 1000),
    ('4', 0, 150, 10, 99, 750),
    ('4', 151, 10000, 0, 99, 2000),
    ('3', 0, 150, 0, 10, 900),
    ('3', 0, 150, 10, 99, 600);

-- Listed additional tax: DX01 0001 has a paid and an unpaid row; 0002 is
-- unpaid but black-listed; 0003 only paid; 0005 has no vehicle record.
INSERT INTO tpx_atax_difference (reg_no, atax_amnt, receipt_no, receipt_dt, arrear_paid, usr_cd,
                                 log_dt) VALUES
    ('DX01  0001', 300, 'CB010099', DATE '2005-06-01', 340, 'CASHIER1', DATE '2005-06-01'),
    ('DX01  0001', 765, NULL, NULL, NULL, NULL, NULL),
    ('DX01  0002', 765, NULL, NULL, NULL, NULL, NULL),
    ('DX01  0003', 765, 'LT000002', current_date, 805, 'CASHIER1', current_date),
    ('DX01  0005', 765, NULL, NULL, NULL, NULL, NULL),
    ('DX01  0006', 765, NULL, NULL, NULL, NULL, NULL),
    ('DX01  0007', 765, NULL, NULL, NULL, NULL, NULL),
    ('DX01  0008', 765, NULL, NULL, NULL, NULL, NULL),
    ('DX01  0009', 765, NULL, NULL, NULL, NULL, NULL),
    ('DX01  0010', 765, NULL, NULL, NULL, NULL, NULL);

INSERT INTO veh_black_list (state_cd, rto_cd, regn_no, complain_type, complain, complain_dt,
                            deal_cd, action_taken, action_dt, action_deal_cd) VALUES
    ('DV', 7, 'DX01  0002', 9, 'EMITTED EXCESSIVE PL', DATE '2006-03-05', 'CLERK1', NULL, NULL, NULL),
    ('DV', 7, 'DX01  0001', 9, 'EMITTED EXCESSIVE PL', DATE '2006-03-05', 'CLERK1',
     'RETESTED', DATE '2006-04-05', 'CLERK1');

-- Receipts of the two desks today: CASHIER1's lifetime LT000001 (DW01 0009,
-- cancellable) and additional LT000002 (DX01 0003); an additional receipt of
-- DW01 0004, so it cannot take a lifetime one; CASHIER2's lifetime LT000003.
INSERT INTO tpx_misc_account (reg_no, name, receipt_no, receipt_dt, prd_fr, prd_to, amnt, pnlty,
                              service_fee, usr_cd, tax_mode) VALUES
    ('DW01  0009', 'CANCEL NINE', 'LT000001', current_date, DATE '2016-07-16', current_date, 1250, 312.5, 40, 'CASHIER1', 'L'),
    ('DX01  0003', NULL, 'LT000002', current_date, DATE '2003-01-01', DATE '2003-09-15', 765, 0, 40, 'CASHIER1', 'A'),
    ('DW01  0004', NULL, 'LT000004', current_date - 3, DATE '2003-01-01', DATE '2003-09-15', 765, 0, 40, 'CASHIER1', 'A'),
    ('DW01  0010', 'LIFETIME TEN', 'LT000003', current_date, current_date - interval '12 years', current_date, 750, 750, 40, 'CASHIER2', 'L');

-- Miscellaneous receipts: CASHIER1 today (a lamination fee for DW01 0001, a
-- licence fee with a fine and no vehicle, a postal fee, a blocked one and a
-- cancelled one), CASHIER1 yesterday, CASHIER2 today.
INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no, arrear_user_cd, arrear_dt,
    headno, head, dept_cd, feeamount, fineamount, sfeeamount, pfeeamount, arrear_amount, frd, tod,
    remarks, cancel) VALUES
    ('MX000001', 'DW01  0001', 'CASHIER1', current_date, 80, 'Lamination Fees', 'FEES', 100, 0, 0, 0, 100, NULL, NULL, 'DCR/1', NULL),
    ('MX000002', NULL, 'CASHIER1', current_date, 15, 'IDP', 'LIC', 200, 10, 40, 0, 250, NULL, NULL, 'DCR/2', NULL),
    ('MX000003', 'DW01  0001', 'CASHIER1', current_date, NULL, 'Postal Fee', 'FEES', 0, 0, 0, 50, 50, NULL, NULL, 'DCR/3', NULL),
    ('MX000004', 'DW01  0001', 'CASHIER1', current_date - 1, 1, 'Arrear of Tax', 'TAX', 500, 20, 40, 0, 560, DATE '2024-04-01', DATE '2024-06-30', 'DCR/4', NULL),
    ('MX000005', 'DW01  0010', 'CASHIER1', current_date, 84, 'Misc.', 'FEES', 60, 0, 40, 0, 100, NULL, NULL, 'DCR/5', NULL),
    ('MX000006', 'DW01  0010', 'CASHIER1', current_date, 84, 'Misc.', 'FEES', 70, 0, 40, 0, 110, NULL, NULL, 'WRONG HEAD', 'C'),
    ('MX000007', 'DW01  0001', 'CASHIER2', current_date, 84, 'Misc.', 'FEES', 30, 0, 40, 0, 70, NULL, NULL, 'DCR/7', NULL);

INSERT INTO tpx_rcpt_block (rcpt_no) VALUES (' MX000005 ');
