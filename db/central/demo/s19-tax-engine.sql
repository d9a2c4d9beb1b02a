-- Road-tax engine: a small, coherent set of rate and penalty masters, banks and permits, and
-- the vehicle system's receipt books of the cashiers.

-- Cars and jeeps (3, 4) by engine size, goods carriers (7) by laden weight in calendar
-- quarters, buses (8) by seats.
INSERT INTO tax_slab_vch_parm (vch_class, eff_fm, eff_upto, vch_series, chkcalendarmonth,
                               chkcalendarqtr, chkcc, chkladenwt, chkseat) VALUES
    (3, DATE '2000-04-01', DATE '2099-03-31', 'DV01', 'N', 'N', 'Y', 'N', 'N'),
    (4, DATE '2000-04-01', DATE '2099-03-31', 'DV01', 'N', 'N', 'Y', 'N', 'N'),
    (7, DATE '2000-04-01', DATE '2099-03-31', 'DV07', 'N', 'Y', 'N', 'Y', 'N'),
    (8, DATE '2000-04-01', DATE '2099-03-31', 'DV08', 'N', 'Y', 'N', 'N', 'Y');

INSERT INTO tax_slab (vch_type, slab_code, tax_type, tax_mode, pvt_comm, other_criteria,
                      l_seat, u_seat, seat_deduct, l_cc, u_cc, l_ldn_wt, u_ldn_wt,
                      sale_percent, percent_upto, flat_rate, unit_on, unit_no, min_tax, max_tax,
                      surcharge1, sur_type1, surcharge2, sur_type2, rebate, tax_on_vch, item_no,
                      deal_cd, date_from, date_to) VALUES
    ('PVT', 1, 58, 'Y', 'P', 0, 0, 0, 0, 0, 1500, 0, 0, 0, 0, 1200, 0, 0, 0, 0,
     0, 'Rs.', 0, 'Rs.', 0, ',3,4,', 'I-1', 'ADMIN', DATE '2000-04-01', DATE '2099-03-31'),
    ('PVT', 2, 58, 'Y', 'P', 0, 0, 0, 0, 1500.01, 99999, 0, 0, 0, 0, 2400, 0, 0, 0, 0,
     50, 'Rs.', 0, 'Rs.', 0, ',3,4,', 'I-2', 'ADMIN', DATE '2000-04-01', DATE '2099-03-31'),
    ('GDS', 1, 58, 'Q', 'C', 0, 0, 0, 0, 0, 0, 0, 99999999, 0, 0, 100, 2, 1000, 300, 0,
     2, '%', 0, 'Rs.', 0, ',7,', 'I-3', 'ADMIN', DATE '2000-04-01', DATE '2099-03-31'),
    ('BUS', 1, 58, 'Q', 'C', 0, 1, 100, 2, 0, 0, 0, 0, 0, 0, 60, 0, 1, 0, 6000,
     0, 'Rs.', 0, 'Rs.', 5, ',8,', 'I-4', 'ADMIN', DATE '2000-04-01', DATE '2099-03-31');

-- Goods carriers pay 150 a quarter for every attached trailer; old cars 80 per cent.
INSERT INTO tax_slab_add (vch_type, slab_code, add_code, tax_on, l_range, u_range, no_of_unit,
                          sale_percent, flat_rate, unit_on, unit_no, min_tax, max_tax) VALUES
    ('GDS', 1, 1, -1, 1, 99, 1, 0, 150, 0, 0, 0, 0);
INSERT INTO tax_slab_age (vch_type, slab_code, age_from, age_to, amt_type, amount,
                          tr_amt_type, tr_amount) VALUES
    ('PVT', 1, 15, 99, '%', 80, '%', 0),
    ('PVT', 2, 15, 99, '%', 80, '%', 0);

INSERT INTO tax_slab_parm (parm_cd, vch_type, eff_fm, slablocked) VALUES
    (1, '3', DATE '2000-04-01', 'Y'),
    (2, '7', DATE '2000-04-01', 'Y');

-- One-time tax: cars and jeeps 10 years, everything else 15.
INSERT INTO tax_ott (class_cd, taxmode, mintaxmodefornew, taxmodedeductnew, mintaxmodeforold,
                     mintaxmodeforpenalty) VALUES
    (',3,4,', 'Y', 15, 5, 10, 1),
    ('OTHER', 'Y', 15, 0, 15, 1);
INSERT INTO tax_min (class_cd, min_mode) VALUES (',3,4,', 'Y'), ('Other', 'Q');
INSERT INTO tax_slab_criteria (criteria_cd, vch_class, criteria_desc) VALUES
    (1, '8', 'SCHOOL BUS'),
    (2, NULL, 'GOVERNMENT VEHICLE');

-- Quarterly and yearly payments free for 30 days; afterwards 2 per cent of the tax for each
-- started month, at most the tax itself. Other modes fall back on the "R" rule.
INSERT INTO penalty_slab_param (penalty_code, tax_mode, rate_mode, month_limit_pay,
                                quarter_limit_pay, halfyr_limit_pay, year_limit_pay,
                                exemption_from, exemption_to, slab_from_date, slab_to_date,
                                penalty_from, vh_class, permit_type) VALUES
    (1, 'Q', 'M', 15, 30, 30, 30, NULL, NULL, DATE '2000-04-01', DATE '2099-03-31', 'D',
     ',7,8,', NULL),
    (2, 'R', 'M', 15, 30, 30, 30, NULL, NULL, DATE '2000-04-01', DATE '2099-03-31', 'D',
     NULL, NULL);
INSERT INTO penalty_slab (penalty_code, penalty_sub_code, period_from, period_to, percent_rate,
                          flat_rate, percent_ceil, flat_ceil, unit_value) VALUES
    (1, 1, 0, 9999, 2, 0, 100, 0, 1),
    (2, 1, 0, 9999, 2, 0, 100, 0, 1);

INSERT INTO tax_addl_info (vehicle_type, lower_veh_class, upper_veh_class, info_eff_date) VALUES
    ('GD', 101, 150, DATE '2010-04-01');

INSERT INTO domain (code, descp) VALUES (1, 'WITHIN DISTRICT'), (2, 'WITHIN STATE');
INSERT INTO owcatg (code, descp) VALUES (1, 'INDIVIDUAL'), (2, 'GOVERNMENT');
INSERT INTO bank (bnk_cd, bnk_dscp) VALUES ('SB01', 'STATE BANK KELMORE'),
                                           ('CB02', 'CENTRAL BANK KELMORE');
INSERT INTO pmt_mast (pcode, pdesc, lvh_class, uvh_class) VALUES
    (101, 'STAGE CARRIAGE', 51, 100),
    (102, 'GOODS CARRIAGE', 101, 200),
    (103, 'SPECIAL PERMIT', 201, 500);

-- Receipt books: CASHIER1's own book, and a common book issued later.
INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt, expired) VALUES
    ('TX', 190001, 190001, 190999, 'CASHIER1', current_date - 10, NULL),
    ('TA', 1, 1, 9999, '-All-', current_date - 5, NULL);
