-- SPDX-License-Identifier: LicenseRef-QEB
-- The registration record class's demo: vehicles of the series DR18, receipts RG1800nn,
-- the cashier REGCASH1 and books with prefixes DR*. Dates lie in 1997 (the day totals' day is
-- 18 Nov 1997), so no other area's counts of recent days meet them; the books are dated
-- relative to today.

-- Codes with numbers, as the class looks them up.
INSERT INTO maker (m_code, m_name) VALUES ('7', 'ABC'), ('12', 'ZEBRA WORKS');
UPDATE vhclass_cd SET cl_small_desc = 'CAR' WHERE class_cd = '3';
UPDATE fuel SET fuel_small_desc = 'PET' WHERE code = '1';
INSERT INTO bd_type (code, bdesc, body_small_desc) VALUES ('DRB', 'DR18 BOX BODY', 'BOX');
INSERT INTO bd_type_map (vh_class, bd_code) VALUES ('3', 'DRB'), ('3', 'SAL');
INSERT INTO dealer (dealer_cd, dealer) VALUES ('18', 'DR18 MOTORS');
INSERT INTO models (code, model_name) VALUES ('7', 'ABC TWO'), ('7', 'ABC ONE'), ('12', 'STRIPE');
INSERT INTO action (a_code, a_desc, a_vhcd, a_fees, show_in) VALUES
    (905, 'DR18 CLASS FEE', 3, 300, ',DR18,'),
    (905, 'DR18 ANY CLASS FEE', NULL, 200, ',DR18,'),
    (906, 'DR18 FLAT FEE', NULL, 150, ',DR18,OTHER,'),
    (907, 'DR18 HIDDEN FEE', NULL, 99, ',OTHER,');
INSERT INTO paction (pur_cd, pdesc) VALUES (905, 'DR18 PURPOSE');
INSERT INTO transaction_mast (pur_cd, a_desc) VALUES (905, 'DR18 PURPOSE');
INSERT INTO action_vch_catg (pur_cd, vch_catg, pay_mode, fees) VALUES
    (905, 'PV', 'Y', 600), (905, 'OTH', 'Q', 150), (906, 'GD', NULL, 150), (906, 'OTH', 'Y', 999);
INSERT INTO penalty (pur_cd, day_from, day_upto, vch_class, flat_percent, fine_amt) VALUES
    (905, 1, 30, ',1,2,', '%', 10),
    (905, 31, 60, ',1,2,', 'F', 75),
    (905, 1, 30, 'ALL', 'F', 50);
INSERT INTO p1_tax (vh_class, tamt) VALUES (3, 1200);
INSERT INTO ps_tax (lseat, useat, tamt) VALUES (1, 12, 500), (13, 30, 900), (31, 60, 1500);
INSERT INTO gd_tax (l_wt, u_wt, tamt) VALUES (0, 3000, 800), (3001, 12000, 2400);
INSERT INTO qual_mast (code, qdesc) VALUES (1, 'GRADUATE'), (2, 'SCHOOL');
INSERT INTO pincode_master (pincode, pdesc) VALUES ('781001', 'KELMORE');
INSERT INTO country (code, country) VALUES ('ZZ', 'ZEMBLA'), ('AA', 'ARDENIA');
INSERT INTO state_cd (code, descr) VALUES ('DV', 'DROVANIA'), ('KL', 'KELMARK');
INSERT INTO instyp (code, tdesc) VALUES ('DR1', 'COMPREHENSIVE'), ('DR2', 'THIRD PARTY');
INSERT INTO iccode (code, cname) VALUES ('77', 'DR18 ASSURANCE');
INSERT INTO gd_pmt_region (code, rdesc) VALUES (1, 'WHOLE STATE');
INSERT INTO pmt_category (code, cdesc) VALUES (1, 'STAGE CARRIAGE'), (2, 'CONTRACT CARRIAGE');
INSERT INTO service_type (code, sdesc) VALUES (1, 'ORDINARY'), (2, 'EXPRESS');
INSERT INTO route_master (code, rdesc) VALUES ('R1', 'KELMORE - DARANG');
INSERT INTO via_master (code, vdesc) VALUES ('V1', 'BELTOLA');

-- Vehicles: DR18A 0001 entered without its address (still to be completed), DR18A 0005
-- complete, DR18A 0006 carrying 0001's chassis number.
INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, owner_cd, regn_type, vh_class, maker,
                   fuel, chasi_no, eng_no, body_tp, color, dealer_cd, hypo_cd, tax_opt, pvt_com,
                   sale_amt, seat_cap, unld_wt, ld_wt, manu_yr, manu_mon, deal_cd, op_dt, rto_cd)
VALUES
    ('DR18A 0001', DATE '1997-11-18' - 40, 'ARLO DR', 'BRAM DR', NULL, '1', 'N', '3', '7', '1',
     'DR18CH01', 'DR18EN01', 'SAL', 'RED', '18', 'N', 'L', 'P', 500000, 5, 900, 1300, 2026, 1,
     'REGCASH1', DATE '1997-11-18' - 40, 7),
    ('DR18A 0005', DATE '1997-11-18' - 400, 'CORA DR', 'DEAN DR', 'MILL ROAD', '2', 'N', '3', '12',
     '1', 'DR18CH05', 'DR18EN05', 'DRB', 'BLUE', '18', 'N', 'Q', 'C', 800000, 5, 1000, 1500,
     2025, 3, 'REGCASH1', DATE '1997-11-18' - 40, 7),
    ('DR18A 0006', DATE '1997-11-18' - 800, 'EDDA DR', 'FINN DR', 'HILL ROAD', '1', 'N', '7', '7', '2',
     'DR18CH01', 'DR18EN06', 'DRB', 'WHITE', '18', 'N', 'Q', 'C', 1500000, 2, 5000, 12000,
     2024, 6, 'REGCASH1', DATE '1997-11-18' - 41, 7);
INSERT INTO tmp_regn_dtl (regn_no, tmp_regn_no, tmp_regn_dt, dealer) VALUES
    ('DR18A 0001', 'DR18T 0001', DATE '1997-11-18' - 45, 'DR18 MOTORS');
INSERT INTO import_veh (regn_no, dealer, country, bill_no) VALUES ('DR18A 0005', 'OVERSEAS', 'ZZ', 'B1');
INSERT INTO add_hist (regn_no, add1, city, from_dt, to_dt) VALUES
    ('DR18A 0005', 'NEW ROAD', 'KELMORE', DATE '1997-11-18' - 100, NULL),
    ('DR18A 0005', 'OLD ROAD', 'KELMORE', DATE '1997-11-18' - 400, DATE '1997-11-18' - 101);
INSERT INTO p_owner (regn_no, rcpt_no, o_name, from_dt, to_dt) VALUES
    ('DR18A 0005', 'RG180051', 'GUS DR', DATE '1997-11-18' - 400, DATE '1997-11-18' - 200),
    ('DR18A 0005', 'RG180052', 'HAL DR', DATE '1997-11-18' - 199, DATE '1997-11-18' - 100);
INSERT INTO other_stat_veh (new_regn_no, old_regn_no, entry_dt, old_rgst_auth, old_state, noc_no)
VALUES ('DR18A 0005', 'KL01 4411', DATE '1997-11-18' - 400, 'KELMARK RTO', 'KL', 'NOC18');
INSERT INTO veh_conversion (new_regn_no, old_regn_no, conv_dt) VALUES
    ('DR18A 0005', 'DR17  0005', DATE '1997-11-18' - 400);
INSERT INTO temp_owner (tmp_regn_no, chasi_no, o_name, vh_class, maker, state_cd, op_dt) VALUES
    ('DR18T 0001', 'DR18CH01', 'ARLO DR', '3', '7', 'DV', DATE '1997-11-18' - 45),
    ('DR18T 0002', 'DR18CH09', 'IDA DR', '3', '99', 'DV', DATE '1997-11-18' - 2);
INSERT INTO temp_owner_fee (rcpt_no, regn_no, regn_dt, vh_class, vch_catg, appl_name, chasi_no)
VALUES ('RG180009', 'DR18X 0009', DATE '1997-11-18' - 2, 3, 'PV', 'IDA DR', 'DR18CH09');
INSERT INTO vehins (regn_no, ins_fr, ins_to, co_cd, ins_ty, cn_no) VALUES
    ('DR18A 0001', DATE '1997-11-18' - 40, DATE '1997-11-18' + 325, '77', 'DR1', 'CN1801'),
    ('DR18A 0005', DATE '1997-11-18' - 40, DATE '1997-11-18' + 325, '77', 'XX', 'CN1805');
INSERT INTO vehins_hist (regn_no, ins_fr, ins_to, co_cd, ins_ty, cn_no) VALUES
    ('DR18A 0005', DATE '1997-11-18' - 400, DATE '1997-11-18' - 41, '77', 'DR2', 'CN1804');
INSERT INTO axle (regn_no, atyre_faxle, atyre_raxle, weight_faxle, weight_raxle) VALUES
    ('DR18A 0006', '2 X 9.00-20', '4 X 9.00-20', 4000, 8000);
INSERT INTO trailer (regn_no, bd_type, ul_wt, atyre_faxle) VALUES ('DR18A 0006', 'DRB', 3000, '2 X 7.50');
INSERT INTO noc (regn_no, noc_no, noc_dat, stat_to) VALUES ('DR18A 0005', 'N18', DATE '1997-11-18' - 10, 'KL');
INSERT INTO rc_surr (regn_no, surr_dt, reason) VALUES ('DR18A 0005', DATE '1997-11-18' - 5, 'DAMAGED');
INSERT INTO rc_cancel (regn_no, cancel_dt, reason) VALUES ('DR18A 0006', DATE '1997-11-18' - 5, 'SCRAPPED');
INSERT INTO trade_cert (trade_cert_for, issue_dt, cert_valid_to, cert_no, vh_class, dealer_name,
                        dealer_add1, dealer_city, num_of_veh, op_dt, deal_cd)
VALUES ('NEW VEHICLES', DATE '1997-11-18' - 30, DATE '1998-11-17', 'TC18', 3, 'DR18 MOTORS',
        'MILL ROAD', 'KELMORE', 5, DATE '1997-11-18' - 30, 'REGCASH1');
INSERT INTO trade_cert_mast (series, run_no) VALUES ('TC/DV/', 41);
INSERT INTO temp_mast (num, state_cd, tempalpha, rto_cd, combination) VALUES (7, 'DV', 'T', '01', 'A');
INSERT INTO running_no_mast (catg, running_num, prefix_alpha, year_alpha) VALUES ('T', 41, 'RR', '10'),
    ('A', 41, 'AR', '10');
INSERT INTO pvt_re_regn (regn_no, rcpt_no) VALUES ('DR18A 0005', 'RG180053');
INSERT INTO pucc_veh (regn_no, pucc_no) VALUES ('DR18A 0005', 'PUC18');
INSERT INTO comveh (regn_no, remark) VALUES ('DR18A 0005', 'COMMERCIAL');
INSERT INTO ex_army_veh (regn_no, army_no) VALUES ('DR18A 0005', 'ARMY18');
INSERT INTO side_trailer (link_regn_no, regn_no, ul_wt) VALUES ('DR18A 0006', 'DR18A 0007', 900);
INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode) VALUES
    ('RG180061', DATE '1997-11-18' - 30, 58, 1200, 0, 'REGCASH1', 'DR18A 0005', 'Y'),
    ('RG180060', DATE '1997-11-18' - 395, 58, 1100, 0, 'REGCASH1', 'DR18A 0005', 'Y');

-- Fee receipts. RG180001: a new registration's lines, one used. RG180002: paid partly by
-- draft 18012. RG180003: fitness.
INSERT INTO account (recp_no, recp_dt, a_reg_no, pur_cd, deal_cd, fees, fine, flag) VALUES
    ('RG180001', DATE '1997-11-18' - 40, 'DR18A 0001', 19, 'REGCASH1', 300, 0, '1'),
    ('RG180001', DATE '1997-11-18' - 40, 'DR18A 0001', 100, 'REGCASH1', 20, 0, NULL),
    ('RG180002', DATE '1997-11-18' - 40, 'DR18A 0001', 20, 'REGCASH1', 200, 10, NULL),
    ('RG180004', DATE '1997-11-18' - 20, 'DR18A 0002', 60, 'REGCASH1', 5000, 0, NULL);
INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd, chasi_no, vh_class, flag)
VALUES ('RG180003', DATE '1997-11-18' - 40, 'DR18A 0001', 400, 0, 'REGCASH1', 'DR18CH01', '3', NULL);
INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd, pcode) VALUES
    ('RG180007', DATE '1997-11-18' - 39, 'DR18A 0001', 70, 700, 0, 'REGCASH1', 901);
INSERT INTO fancy_register (regn_no, recp_no, recp_dt, amount, deal_cd, name) VALUES
    ('DR18A 0002', 'RG180004', DATE '1997-11-18' - 20, 5000, 'REGCASH1', 'JOY DR');
INSERT INTO tax_draft (draft_cd, flag, draft_num, dated, amount, bank_code, branch_name,
                       received_dt, status, deal_cd) VALUES
    (18012, 'D', 'RG-D18012', DATE '1997-11-18' - 41, 150, 'B1', 'MAIN', DATE '1997-11-18' - 40, 'N', 'REGCASH1'),
    (180112, 'D', 'RG-D180112', DATE '1997-11-18' - 41, 100, 'B1', 'MAIN', DATE '1997-11-18' - 40, 'N', 'REGCASH1'),
    (180120, 'Q', 'RG-Q180120', DATE '1997-11-18' - 41, 100, 'B1', 'MAIN', DATE '1997-11-18' - 40, 'N', 'REGCASH1');
INSERT INTO reg_draft (veh_no, rcpt_no, payment_mode, draft_cd, cash_amt) VALUES
    ('DR18A 0001', 'RG180002', 'D', ',18012,', 60);
INSERT INTO account_fee_period (recp_no, pur_cd, from_date, to_date, regn_no) VALUES
    ('RG180002', 20, DATE '1997-11-18' - 40, DATE '2030-03-31', 'DR18A 0001'),
    ('RG180002', 20, DATE '1997-11-18' - 400, DATE '2029-03-31', 'DR18A 0001');

-- New-registration steps.
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag, verified_by, verified_on) VALUES
    ('DR18A 0001', 'RG180001', 19, 'Y', 'CLERK1', DATE '1997-11-18' - 39),
    ('DR18A 0005', 'RG180005', 19, 'H', 'CLERK1', DATE '1997-11-18' - 39),
    ('DR18A 0005', 'RG180005', 20, 'Y', 'CLERK1', DATE '1997-11-18' - 39);

-- Receipt books: REGCASH1's own book DRB is the oldest open book of all; DRF finished, DRE
-- expired; the common book DRX is the newest, so the other areas' draws are unchanged.
INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt, expired) VALUES
    ('DRB', 1001, 1001, 1100, 'REGCASH1', current_date - 400, NULL),
    ('DRF', 1, 51, 50, 'REGCASH1', current_date - 500, NULL),
    ('DRE', 1, 10, 50, 'REGCASH1', current_date - 450, 'Y'),
    ('DRX', 1, 1, 500, '-All-', current_date, NULL);

-- Number series: AL (DR18A, 0001 owned, 0002 booked, 0003 blocked), TM (DR18T, 0001 and 0002
-- held by temporary registrations), PV18 (DR18P, untouched).
INSERT INTO up_mast (cat, seri, alpha, num) VALUES
    ('AL', 'DR18', 'A', 1), ('TM', 'DR18', 'T', 1), ('PV18', 'DR18', 'P', 1);
INSERT INTO block_veh (regn_no, block_by, block_dt) VALUES ('DR18A 0003', 'CLERK1', DATE '1997-11-18' - 60);

-- The day of REGCASH1 for the day totals, 18 Nov 1997: fees, road tax partly by draft and cheque,
-- fitness, passenger and goods permits, a licence fee, a cancelled receipt.
INSERT INTO account (recp_no, recp_dt, a_reg_no, pur_cd, deal_cd, fees, fine, flag) VALUES
    ('RG180101', DATE '1997-11-18', 'DR18A 0005', 20, 'REGCASH1', 1000, 50, NULL),
    ('RG180102', DATE '1997-11-18', 'DR18A 0006', 99, 'REGCASH1', 40, 0, NULL),
    ('RG180103', DATE '1997-11-18', 'DR18A 0006', 70, 'REGCASH1', 500, 0, NULL);
INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode) VALUES
    ('RG180104', DATE '1997-11-18', 58, 4800, 200, 'REGCASH1', 'DR18A 0006', 'Q');
INSERT INTO tax_draft (draft_cd, flag, draft_num, dated, amount, bank_code, branch_name,
                       received_dt, status, deal_cd) VALUES
    (180201, 'D', 'RG-D180201', DATE '1997-11-18', 3000, 'B1', 'MAIN', DATE '1997-11-18', 'N', 'REGCASH1'),
    (180202, 'Q', 'RG-Q180202', DATE '1997-11-18', 500, 'B1', 'MAIN', DATE '1997-11-18', 'N', 'REGCASH1');
INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd, vh_class) VALUES
    ('RG180105', DATE '1997-11-18', 'DR18A 0006', 600, 100, 'REGCASH1', '7');
INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd, pcode) VALUES
    ('RG180106', DATE '1997-11-18', 'DR18A 0006', 70, 900, 0, 'REGCASH1', 901);
INSERT INTO goods_pmtfee (recp_no, recp_dt, veh_no, amount, fine, dl_cd) VALUES
    ('RG180107', DATE '1997-11-18', 'DR18A 0006', 1100, 0, 'REGCASH1');
INSERT INTO dl_fee_data (deal_cd, recp_dt, amount, fine) VALUES ('REGCASH1', DATE '1997-11-18', 250, 0);
INSERT INTO account_cancel (recp_no, can_dt, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine, reason)
VALUES ('RG180100', DATE '1997-11-18', 'DR18A 0005', 20, DATE '1997-11-18', 'REGCASH1', 300, 0, 'WRONG');
INSERT INTO camp_coll (camp_date, place, amount, deal_cd) VALUES
    (DATE '1997-11-18' - 3, 'BELTOLA', 1200, 'REGCASH1'), (DATE '1997-11-18' - 9, 'DARANG', 800, 'REGCASH1');

-- ==== Counter services at each stage of their verification (vehicles DR18S, receipts RG1831nn,
-- entered by CLERK1, paid at the cashier REGCASH3 on 17 Nov 1997) ====
INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, add2, city, pincode, padd1, padd2, pcity,
                   ppincode, owner_cd, owner_sr, regn_type, vh_class, vch_catg, fit_dt, tax_opt,
                   chasi_no, garage_add, deal_cd, op_dt) VALUES
    ('DR18S 0001', DATE '1997-01-10', 'SELLER ONE', 'F ONE', 'OLD ROAD', 'WARD 1', 'KELMORE', '781001',
     'HOME ROAD', 'WARD 9', 'DARANG', '781002', '1', 1, 'N', '3', 'PV', DATE '2012-01-09', 'L',
     'SCH1', 'SHED 1', 'CLERK1', DATE '1997-01-10'),
    ('DR18S 0002', DATE '1997-01-10', 'MOVER TWO', 'F TWO', 'FIRST ROAD', NULL, 'KELMORE', '781001',
     'HOME ROAD', NULL, 'DARANG', '781002', '1', 1, 'N', '3', 'PV', DATE '2012-01-09', 'L',
     'SCH2', 'SHED 2', 'CLERK1', DATE '1997-01-10'),
    ('DR18S 0003', DATE '1997-01-10', 'LEAVER THREE', 'F THREE', 'HILL ROAD', NULL, 'KELMORE', '781001',
     NULL, NULL, NULL, NULL, '1', 1, 'N', '3', 'PV', DATE '2012-01-09', 'L',
     'SCH3', NULL, 'CLERK1', DATE '1997-01-10'),
    ('DR18S 0004', DATE '1982-01-10', 'RENEWER FOUR', 'F FOUR', 'MILL ROAD', NULL, 'KELMORE', '781001',
     NULL, NULL, NULL, NULL, '1', 1, 'N', '3', 'PV', DATE '1997-01-09', 'L',
     'SCH4', NULL, 'CLERK1', DATE '1982-01-10'),
    ('DR18S 0005', DATE '1997-01-10', 'CONVERTER FIVE', 'F FIVE', 'LAKE ROAD', NULL, 'KELMORE', '781001',
     NULL, NULL, NULL, NULL, '1', 1, 'N', '3', 'PV', DATE '2012-01-09', 'L',
     'SCH5', NULL, 'CLERK1', DATE '1997-01-10'),
    ('DR18S 0006', DATE '1997-01-10', 'LOSER SIX', 'F SIX', 'PARK ROAD', NULL, 'KELMORE', '781001',
     NULL, NULL, NULL, NULL, '1', 1, 'N', '3', 'PV', DATE '2012-01-09', 'L',
     'SCH6', NULL, 'CLERK1', DATE '1997-01-10'),
    -- New registrations waiting for approval under provisional numbers.
    ('1197101010', NULL, 'NEW OWNER A', 'F A', 'NEW ROAD', NULL, 'KELMORE', '781001',
     NULL, NULL, NULL, NULL, '1', 1, 'N', '3', 'PV', DATE '2012-11-17', 'L',
     'SCHN1', NULL, 'CLERK1', DATE '1997-11-18'),
    ('1197101011', NULL, 'NEW OWNER B', 'F B', 'NEW ROAD', NULL, 'KELMORE', '781001',
     NULL, NULL, NULL, NULL, '1', 1, 'N', '3', 'PV', DATE '2012-11-17', 'L',
     'SCHN2', NULL, 'CLERK1', DATE '1997-11-18');
INSERT INTO account (recp_no, recp_dt, a_reg_no, pur_cd, deal_cd, fees, fine, flag) VALUES
    ('RG183101', DATE '1997-11-17', 'DR18S 0001', 39, 'REGCASH3', 300, 0, '1'),
    ('RG183102', DATE '1997-11-17', 'DR18S 0002', 54, 'REGCASH3', 100, 0, '1'),
    ('RG183103', DATE '1997-11-17', 'DR18S 0003', 1, 'REGCASH3', 100, 0, '1'),
    ('RG183104', DATE '1997-11-17', 'DR18S 0004', 20, 'REGCASH3', 600, 0, '1'),
    ('RG183105', DATE '1997-11-17', 'DR18S 0005', 49, 'REGCASH3', 400, 0, '1'),
    ('RG183106', DATE '1997-11-17', 'DR18S 0006', 29, 'REGCASH3', 150, 0, '1'),
    ('RG183107', DATE '1997-11-17', 'DR18S 0001', 54, 'REGCASH3', 100, 0, NULL),
    ('RG183110', DATE '1997-11-17', '1197101010', 19, 'REGCASH3', 600, 0, '1'),
    ('RG183111', DATE '1997-11-17', '1197101011', 19, 'REGCASH3', 600, 0, '1');
INSERT INTO temp_aprove (recp_no, pur_cd, desp, deal_cd, op_dt) VALUES
    ('RG183101', 39, 'BUYER ONE#@#F BUYER#@#NEW ROAD#@##@#KELMORE#@#781001#@#NEW ROAD#@##@#KELMORE#@#781001'
     || '#@#PAN1#@#2#@#01/11/1997#@#30/10/1997#@#12,500#@#SALE#@#10/01/1997#@#SHED 9#@#1',
     'CLERK1', DATE '1997-11-18'),
    ('RG183102', 54, 'SECOND ROAD#@##@#KELMORE#@#781001#@#01/11/1997#@#10/01/1997#@#SHED 3', 'CLERK1', DATE '1997-11-18'),
    ('RG183104', 20, '09/01/2002#@#INSPECTOR K#@#15/11/1997', 'CLERK1', DATE '1997-11-18'),
    ('RG183105', 49, ' 7#@#GD#@#12/05/2002#@#Q', 'CLERK1', DATE '1997-11-18');
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag, verified_by, verified_on, reason_verify) VALUES
    ('DR18S 0001', 'RG183101', 39, NULL, NULL, NULL, NULL),
    ('DR18S 0002', 'RG183102', 54, 'N', 'CLERK2', DATE '1997-11-18', 'PROOF MISSING'),
    ('DR18S 0003', 'RG183103', 1, 'Y', 'CLERK2', DATE '1997-11-18', 'CHECKED'),
    ('DR18S 0004', 'RG183104', 20, NULL, NULL, NULL, NULL),
    ('DR18S 0005', 'RG183105', 49, NULL, NULL, NULL, NULL),
    ('DR18S 0006', 'RG183106', 29, NULL, NULL, NULL, NULL),
    ('1197101010', 'RG183110', 19, NULL, NULL, NULL, NULL),
    ('1197101011', 'RG183111', 19, 'N', 'CLERK2', DATE '1997-11-18', 'CHASSIS UNREADABLE');
INSERT INTO noc (regn_no, appl_no, rto_to, tax_paid_upto, noc_no, ncbr_ref, dsp_no, noc_dat, stat_to,
                 noc_type, deal_cd) VALUES
    ('DR18S 0003', 'RG183103', 'KL-01', DATE '1998-03-31', 'N1831', 'NC1', 'D1', DATE '1997-11-18', 'KL', 0, 'CLERK2');
INSERT INTO dup_certificate (rcpt_no, regn_no, reason, fir_no, fir_dt, police_station, deal_cd, deal_dt) VALUES
    ('RG183106', 'DR18S 0006', 'LOST', 'FIR18', DATE '1997-11-10', 'KELMORE PS', 'CLERK1', DATE '1997-11-18');

-- ---- New registrations at each stage (receipts RG1807nn, chassis DR18CH7n, June 1997) ---------------------
-- 0197101500: registered under a provisional number, its record not yet entered;
-- 0197101501: record entered, its verification step pending; 0197101502: refused, then saved
-- again (the record as it was at the refusal archived); DR18V 0001: approved under its allotted
-- number, its card already issued.
INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, owner_cd, regn_type, vh_class, hp,
                   seat_cap, unld_wt, ld_wt, chasi_no, eng_no, fit_dt, hypo_cd, tax_opt, pvt_com,
                   sale_amt, cubic_cap, rcpt_no, vch_catg, deal_cd, op_dt)
VALUES
    ('0197101500', DATE '1997-06-02' - 3, 'JON DR', NULL, NULL, '1', 'N', '3', 80, 5, 900, 1300,
     'DR18CH70', NULL, DATE '2012-11-17', 'N', 'L', 'P', 400000, 1197, 'RG180701', 'LMV', 'REGCASH2',
     DATE '1997-06-02' - 3),
    ('0197101501', DATE '1997-06-02' - 3, 'KAY DR', 'LEO DR', 'PARK ROAD', '1', 'N', '3', 80, 5, 900,
     1300, 'DR18CH71', 'DR18EN71', DATE '2012-11-17', 'N', 'L', 'P', 400000, 1197, 'RG180702', 'LMV',
     'REGCLERK', DATE '1997-06-02' - 2),
    ('0197101502', DATE '1997-06-02' - 3, 'MAE DR', 'NED DR', 'LAKE ROAD', '1', 'N', '3', 80, 5, 900,
     1300, 'DR18CH72', 'DR18EN72', DATE '2012-11-17', 'N', 'L', 'P', 400000, 1197, 'RG180703', 'LMV',
     'REGCLERK', DATE '1997-06-02' - 2),
    ('DR18V 0001', DATE '1997-06-02', 'OLA DR', 'PIM DR', 'FORT ROAD', '1', 'N', '3', 80, 5, 900,
     1300, 'DR18CH73', 'DR18EN73', DATE '2012-11-17', 'N', 'L', 'P', 400000, 1197, 'RG180704', 'LMV',
     'REGCLERK', DATE '1997-06-02' - 2);
INSERT INTO account (recp_no, recp_dt, a_reg_no, pur_cd, deal_cd, fees, fine, flag) VALUES
    ('RG180701', DATE '1997-06-02' - 3, '0197101500', 19, 'REGCASH2', 300, 0, NULL),
    ('RG180702', DATE '1997-06-02' - 3, '0197101501', 19, 'REGCASH2', 300, 0, '1'),
    ('RG180703', DATE '1997-06-02' - 3, '0197101502', 19, 'REGCASH2', 300, 0, '1'),
    ('RG180704', DATE '1997-06-02' - 3, 'DR18V 0001', 19, 'REGCASH2', 300, 0, '1');
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_flag, verified_by, verified_on, reason_verify)
VALUES
    ('0197101501', 'RG180702', 19, NULL, NULL, NULL, NULL),
    ('0197101502', 'RG180703', 19, 'N', 'CLERK1', DATE '1997-06-02' - 1, 'CHASSIS MISMATCH'),
    ('DR18V 0001', 'RG180704', 19, 'Y', 'CLERK1', DATE '1997-06-02', NULL);
INSERT INTO verify_owner (regn_no, o_name, f_name, chasi_no, rcpt_no, pur_cd, verified_by, verified_on)
VALUES ('0197101502', 'MAE DR', 'NED DR', 'DR18CH72', 'RG180703', 19, 'CLERK1', DATE '1997-06-02' - 1);
INSERT INTO rc_ia_to_be (vehregno, status) VALUES ('DR18V 0001', 1);
