-- Arrear tax demo: categories, weekly rates, listed cases in every state the
-- desk tells apart, receipts of two cashiers, a cancelled receipt, the
-- complaints the desk clears, and old payments for the history. Vehicles of
-- their own, series DT01 ('DT01  0001' ...).

INSERT INTO owner (regn_no, regn_dt, o_name, f_name, vh_class, seat_cap, unld_wt, ld_wt, fuel,
                   cubic_cap, ac_fitted, tax_opt, deal_cd, op_dt)
VALUES
    ('DT01  0001', DATE '2001-04-02', 'ARREAR ONE', 'FATHER ONE', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-04-02'),
    ('DT01  0002', DATE '2001-05-07', 'ARREAR TWO', 'FATHER TWO', '7', 3, 2800, 9500, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-05-07'),
    ('DT01  0003', DATE '2001-06-11', 'ARREAR THREE', 'FATHER THREE', '7', 3, 2900, 9900, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-06-11'),
    ('DT01  0004', DATE '2001-07-16', 'ARREAR FOUR', 'FATHER FOUR', '7', 3, 3000, 10200, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2001-07-16'),
    ('DT01  0005', DATE '2001-08-20', 'ARREAR FIVE', 'FATHER FIVE', '7', 3, 5200, 16200, '2', 5675, NULL, 'Q', 'CLERK1', DATE '2001-08-20'),
    ('DT01  0006', DATE '2002-01-14', 'CAB SIX', 'FATHER SIX', '8', 4, 1100, 1600, '1', 1498, 'Y', 'Q', 'CLERK1', DATE '2002-01-14'),
    ('DT01  0007', DATE '2002-02-18', 'PAID SEVEN', 'FATHER SEVEN', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2002-02-18'),
    ('DT01  0008', DATE '2002-03-25', 'UNKNOWN CATEGORY', 'FATHER EIGHT', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2002-03-25'),
    ('DT01  0009', DATE '2002-04-29', 'NO BASIS', 'FATHER NINE', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2002-04-29'),
    ('DT01  0011', DATE '2002-06-03', 'HEAVY ELEVEN', 'FATHER ELEVEN', '7', 3, 9000, 25000, '2', 7000, 'N', 'Q', 'CLERK1', DATE '2002-06-03'),
    ('DT01  0012', DATE '2002-07-08', 'NO TAX TO', 'FATHER TWELVE', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2002-07-08'),
    ('DT01  0013', DATE '2002-08-12', 'FUEL THIRTEEN', 'FATHER THIRTEEN', '8', 5, 1100, 1600, '2', 1998, 'N', 'Q', 'CLERK1', DATE '2002-08-12'),
    ('DT01  0014', DATE '2002-09-16', 'ODD BASIS', 'FATHER FOURTEEN', '8', 5, 1100, 1600, '1', 1298, 'N', 'Q', 'CLERK1', DATE '2002-09-16'),
    ('DT01  0015', DATE '2002-10-21', 'ENDED EARLY', 'FATHER FIFTEEN', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2002-10-21'),
    ('DT01  0016', DATE '2002-11-25', 'PAID SIXTEEN', 'FATHER SIXTEEN', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2002-11-25'),
    ('DT01  0017', DATE '2002-12-30', 'PAID SEVENTEEN', 'FATHER SEVENTEEN', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2002-12-30'),
    ('DT01  0018', DATE '2003-01-06', 'PAID EIGHTEEN', 'FATHER EIGHTEEN', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2003-01-06'),
    ('DT01  0019', DATE '2003-02-10', 'ENTERED NINETEEN', 'FATHER NINETEEN', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2003-02-10'),
    ('DT01  0020', DATE '2003-03-17', 'CANCELLED TWENTY', 'FATHER TWENTY', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2003-03-17'),
    ('DT01  0021', DATE '2003-04-21', 'ENGINE TWENTY ONE', 'FATHER TWENTY ONE', '3', 5, 1100, 1600, '1', 1498, 'N', 'Q', 'CLERK1', DATE '2003-04-21'),
    ('DT01  0022', DATE '2003-05-26', 'LADEN TWENTY TWO', 'FATHER TWENTY TWO', '7', 3, 5200, 16200, '2', 5675, 'N', 'Q', 'CLERK1', DATE '2003-05-26'),
    ('DT01  0099', DATE '2003-06-30', 'NOT LISTED', 'FATHER NINETY NINE', '7', 3, 2500, 9000, '2', 3780, 'N', 'Q', 'CLERK1', DATE '2003-06-30');

INSERT INTO tpx_v_code (veh_cd, descr) VALUES
    ('GV', 'GOODS VEHICLE'),
    ('MC', 'MOTOR CAB'),
    ('TC', 'TOURIST CAR'),
    ('LG', 'LADEN GOODS CARRIER'),
    ('FV', 'FUEL RATED VEHICLE'),
    ('XB', 'ODD BASIS VEHICLE'),
    ('NB', 'UNRATED VEHICLE');

-- GV by unladen weight, MC by seats (its own rate with air-conditioning), TC
-- by engine size, LG by laden weight, FV by fuel code; XB names no known basis.
INSERT INTO tpx_tax_arrear_rate (veh_cd, basis, ac_rate, llimit, ulimit, rate) VALUES
    ('GV', 'U', 'N', '0', '3000', 50),
    ('GV', 'U', 'N', '3001', '7500', 120),
    ('MC', 'S', 'Y', '1', '6', 12.5),
    ('MC', 'S', 'N', '1', '6', 10),
    ('TC', 'C', 'N', '0', '1500', 25),
    ('TC', 'C', 'N', '1501', '9999', 40),
    ('LG', 'L', 'N', '0', '99999', 200),
    ('FV', 'F', 'N', '1', '2', 30),
    ('XB', 'X', 'N', '0', '99999', 10);

-- Unpaid cases: the weeks run from 15-Sep-2003 to tax_to.
INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to) VALUES
    ('DT01  0001', 'GV', DATE '2003-04-01', DATE '2003-09-15'),
    ('DT01  0002', 'GV', DATE '2003-04-01', DATE '2003-09-22'),
    ('DT01  0003', 'GV', DATE '2003-04-01', DATE '2003-09-23'),
    ('DT01  0004', 'GV', DATE '2003-04-01', DATE '2003-09-29'),
    ('DT01  0005', 'GV', DATE '2003-04-01', DATE '2003-09-30'),
    ('DT01  0006', 'MC', DATE '2003-04-01', DATE '2003-09-30'),
    ('DT01  0008', 'ZZ', DATE '2003-04-01', DATE '2003-12-31'),
    ('DT01  0009', 'NB', DATE '2003-04-01', DATE '2003-12-31'),
    ('DT01  0010', 'GV', DATE '2003-04-01', DATE '2003-12-31'),
    ('DT01  0011', 'GV', DATE '2003-04-01', DATE '2003-12-31'),
    ('DT01  0012', 'GV', DATE '2003-04-01', NULL),
    ('DT01  0013', 'FV', DATE '2003-04-01', DATE '2003-10-13'),
    ('DT01  0014', 'XB', DATE '2003-04-01', DATE '2003-12-31'),
    ('DT01  0015', 'GV', DATE '2003-04-01', DATE '2003-09-01'),
    ('DT01  0020', 'GV', DATE '2003-04-01', DATE '2003-10-06'),
    ('DT01  0021', 'TC', DATE '2003-04-01', DATE '2004-03-31'),
    ('DT01  0022', 'LG', DATE '2003-04-01', DATE '2005-03-31');

-- Paid cases: CASHIER1 today (one without a penalty) and yesterday, CASHIER2
-- today, and one recorded by hand through the data correction.
INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to, receipt_no, receipt_dt, amount,
                            penelty, service_fee, usr_cd, switch) VALUES
    ('DT01  0007', 'GV', DATE '2003-04-01', DATE '2004-09-14', 'CB020031', current_date, 2600, 0, 40, 'CASHIER1', 'P'),
    ('DT01  0016', 'GV', DATE '2003-04-01', DATE '2004-01-05', 'CB020032', current_date, 1250.5, NULL, 40, 'CASHIER1', 'P'),
    ('DT01  0017', 'GV', DATE '2003-04-01', DATE '2003-11-17', 'CB020020', current_date - 1, 450, 0, 40, 'CASHIER1', 'P'),
    ('DT01  0018', 'GV', DATE '2003-04-01', DATE '2003-10-20', 'CB030045', current_date, 250, 0, 40, 'CASHIER2', 'P'),
    ('DT01  0019', 'GV', DATE '2003-04-01', DATE '2003-12-01', 'MAN/0457', current_date, 500, 0, 0, 'CASHIER1', 'P');

-- Cancelled today: an arrear receipt of CASHIER1 (its case DT01 0020 is
-- collectable again) and a lifetime-difference receipt of the same cashier.
INSERT INTO tpx_can_tax_arrear VALUES
    ('DT01  0020', 'CB020033', current_date, 150, 0, 'CASHIER1', 40, 'ADMIN', current_date),
    ('DK000 0002', 'CB020034', current_date, 1200, 0, 'CASHIER1', 40, 'ADMIN', current_date);

-- Arrear complaints (type 5): two on DT01 0002, the collected one of DT01 0007,
-- and a pollution complaint (type 9) beside the arrear one of DT01 0005.
INSERT INTO veh_black_list (state_cd, rto_cd, regn_no, complain_type, complain, complain_dt,
                            deal_cd, action_taken, action_dt, action_deal_cd) VALUES
    ('DV', 7, 'DT01  0002', 5, 'ARREAR OF TAX', DATE '2004-01-10', 'CLERK1', NULL, NULL, NULL),
    ('DV', 7, 'DT01  0002', 5, 'ARREAR OF TAX AGAIN', DATE '2005-02-14', 'CLERK1', NULL, NULL, NULL),
    ('DV', 7, 'DT01  0005', 5, 'ARREAR OF TAX', DATE '2004-01-10', 'CLERK1', NULL, NULL, NULL),
    ('DV', 7, 'DT01  0005', 9, 'EMITTED EXCESSIVE PL', DATE '2006-03-05', 'CLERK1', NULL, NULL, NULL),
    ('DV', 7, 'DT01  0007', 5, 'ARREAR OF TAX', DATE '2004-01-10', 'CLERK1',
     'ARREAR OF TAX COLLECTED ON' || to_char(current_date, 'DD-Mon-YYYY'), current_date, 'CASHIER1'),
    ('DV', 7, 'DT01  0020', 5, 'ARREAR OF TAX', DATE '2004-01-10', 'CLERK1', NULL, NULL, NULL);

-- Payments before the program: three of DT01 0001 (two on one day, one with
-- no amount at all).
INSERT INTO tpx_taxold (reg_no, receipt_no, receipt_dt, tax_fr, tax_to, tax_amnt, atax_amnt,
                        ptax_amnt, patax_amnt, actax_amnt, pactax_amnt) VALUES
    ('DT01  0001', 'OLD/0101', DATE '2002-04-05', DATE '2002-04-01', DATE '2002-06-30', 1200, 300, 50, NULL, NULL, 10),
    ('DT01  0001', 'OLD/0102', DATE '2002-07-03', DATE '2002-07-01', DATE '2002-09-30', 1200, NULL, NULL, NULL, NULL, NULL),
    ('DT01  0001', 'OLD/0103', DATE '2002-07-03', DATE '2002-10-01', DATE '2002-12-31', NULL, NULL, NULL, NULL, NULL, NULL),
    ('DT01  0005', 'OLD/0501', DATE '2001-10-01', DATE '2001-10-01', DATE '2001-12-31', 2400, 0, 0, 0, 0, 0);
