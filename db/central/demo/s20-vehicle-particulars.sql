-- Vehicle particulars printing, record checks, liens and the account statement: vehicles of
-- the series DP20 with every particular the printouts show, and a day of counter receipts of
-- the cashier P20CASH on 2 February 1998 (and its cancellations) for the account statement.

-- Codes of their own (descriptions beginning with P20 or plain numbers, as the printout
-- looks codes up by number).
INSERT INTO vhclass_cd (class_cd, cl_desc) VALUES
    ('50', 'P20 LIGHT MOTOR VEHICLE'), ('150', 'P20 GOODS CARRIER');
INSERT INTO maker (m_code, m_name) VALUES ('21', 'P20 ZEPHYRA MOTORS');
INSERT INTO dealer (dealer_cd, dealer, add1, add2) VALUES
    ('21', 'P20 KELMORE AUTOMOBILES', 'STATION ROAD', 'KELMORE 781001');
INSERT INTO regn_type (code, regdesc) VALUES ('O', 'OTHER STATE');
INSERT INTO iccode (code, cname) VALUES
    ('5', 'UNITED'), ('12', 'NEW DAWN ASSURANCE'), ('123', 'CROWN INSURANCE');
INSERT INTO instyp (code, tdesc) VALUES ('1', 'COMPREHENSIVE'), ('2', 'THIRD PARTY');

-- The heading of the particulars: the row with sno 1 (other areas may have made it) gets
-- its description.
INSERT INTO print_head (pnt_case, sno, head1, head2)
SELECT 'PND', 1, 'REGIONAL TRANSPORT OFFICE', 'KELMORE'
WHERE NOT EXISTS (SELECT 1 FROM print_head WHERE sno = 1);
UPDATE print_head SET print_desc = 'DROVANIA TRANSPORT DEPARTMENT'
WHERE sno = 1 AND print_desc IS NULL;

-- DP20 0001: a car of class 50 with every particular; DP20 0002: a goods carrier of class 150
-- registered in another state before, no tax payment but a clearance; DP20 0003: no class,
-- maker, dealer or fuel code, no fee, no tax; DP20 0004: the lien desk's vehicle.
INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, add2, city, pincode, padd1, padd2,
                   pcity, ppincode, garage_add, tax_opt, seat_cap, unld_wt, ld_wt, eng_no,
                   body_tp, color, hp, no_cyl, regn_type, manu_yr, manu_mon, vh_class, fuel,
                   chasi_no, fit_dt, dealer_cd, maker, maker_model, wheelbase, cubic_cap,
                   floor_area, ac_fitted, audio_fitted, video_fitted, sale_amt, hypo_cd,
                   deal_cd, op_dt)
VALUES
    ('DP20  0001', DATE '2004-05-10', 'P20 ANIMA RAJKHOWA', 'P20 BIREN RAJKHOWA',
     'FLAT 4, LAKE VIEW', 'ZOO ROAD', 'KELMORE', '781005', 'HOUSE 12', 'TEA GARDEN LANE',
     'DARANG', '784125', 'GARAGE 3, ZOO ROAD', 'Q', 5, 1200, 1650, 'ENP2000001',
     'CLB', 'RED', 88, 4, 'N', 2004, 3, '50', '2',
     'CHP2000001', DATE '2019-05-09', '21', '21', 'ZEPHYRA ZX', 2450, 1500,
     0, 'Y', 'y', NULL, 450000, 'Y', 'CLERK1', DATE '2004-05-10'),
    ('DP20  0002', DATE '2010-08-01', 'P20 NORTHERN CARRIERS', 'P20 HIMEN DAS',
     'DEPOT ROAD', NULL, 'BELTOLA', '781028', 'DEPOT ROAD', NULL,
     'BELTOLA', '781028', NULL, 'Y', 2, 5200, 12000, 'ENP2000002',
     'OPN', 'BLUE', 180, 6, 'O', 2009, NULL, '150', '2',
     'CHP2000002', DATE '2030-07-31', '21', '21', 'ZEPHYRA HAULER', 4200, 5900,
     18.5, 'N', 'N', 'N', 1800000, 'Y', 'CLERK1', DATE '2010-08-01'),
    ('DP20  0003', NULL, 'P20 CODELESS OWNER', NULL,
     'NO CODES LANE', NULL, 'KELMORE', NULL, 'NO CODES LANE', NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'ENP2000003',
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     'CHP2000003', NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, 'Y', 'CLERK1', DATE '2012-01-01'),
    ('DP20  0004', DATE '2015-02-02', 'P20 LIEN HOLDER', 'P20 SOME FATHER',
     'MARKET ROAD', NULL, 'KELMORE', '781001', 'MARKET ROAD', NULL,
     'KELMORE', '781001', NULL, 'L', 5, 1000, 1400, 'ENP2000004',
     'SAL', 'WHITE', 70, 4, 'N', 2014, 12, '50', '1',
     'CHP2000004', DATE '2030-02-01', '21', '21', 'ZEPHYRA MINI', 2300, 1200,
     0, 'N', 'N', 'N', 380000, 'Y', 'CLERK1', DATE '2015-02-02');

INSERT INTO other_stat_veh (new_regn_no, old_state, old_regn_no, old_rgst_auth) VALUES
    ('DP20  0002', 'VL', 'VL09 4411', 'RTO NORTH VELMORA');

INSERT INTO axle (regn_no, atyre_faxle, atyre_raxle, atyre_oaxle, atyre_taxle,
                  weight_faxle, weight_raxle, weight_oaxle, weight_taxle) VALUES
    ('DP20  0001', '2x165/80R14', '2x165/80R14', NULL, NULL, 800, 850, NULL, NULL),
    ('DP20  0002', '2x900-20', '4x900-20', '2x900-20', NULL, 4000, 6000, 2000, NULL);
INSERT INTO trailer (regn_no, bd_type, ul_wt, atyre_faxle, atyre_raxle, atyre_oaxle,
                     atyre_taxle, weight_faxle, weight_raxle, weight_oaxle, weight_taxle) VALUES
    ('DP20  0002', 'OPN', 2500, '2x750-16', '4x750-16', NULL, NULL, 3000, 5000, NULL, NULL);

INSERT INTO vehins (regn_no, ins_fr, ins_to, co_cd, ins_ty, cn_no) VALUES
    ('DP20  0001', DATE '2018-06-01', DATE '2019-05-31', '5', '1', 'CN-P20-0001'),
    ('DP20  0002', DATE '2020-01-01', DATE '2020-12-31', '12', '2', 'CN-P20-0002'),
    ('DP20  0003', NULL, NULL, '123', '1', 'CN-P20-0003');

-- Liens of each kind; DP20 0004 carries two, entered against the receipt DPH00001.
INSERT INTO hypth (h_reg_no, hp_type, fncr_nm, fn_ad1, fn_ad2, fn_ad3, h_frdt, deal_cd, op_dt,
                   rcpt_no) VALUES
    ('DP20  0001', 'HT', 'P20 KELMORE CO-OP BANK', 'MAIN ROAD', 'PANBAZAR', 'KELMORE',
     DATE '2004-05-10', 'CLERK1', DATE '2004-05-10', 'DPH00000'),
    ('DP20  0002', 'HP', 'P20 HAULAGE FINANCE', 'DEPOT ROAD', 'BELTOLA', 'KELMORE',
     DATE '2010-08-01', 'CLERK1', DATE '2010-08-01', 'DPH00009'),
    ('DP20  0003', 'LA', 'P20 LEASING HOUSE', 'LINE 1', 'LINE 2', 'LINE 3',
     DATE '2012-01-01', 'CLERK1', DATE '2012-01-01', 'DPH00008'),
    ('DP20  0004', 'HT', 'P20 FIRST BANK', 'A1', 'A2', 'A3',
     DATE '2015-02-02', 'CLERK1', DATE '2015-02-02', 'DPH00001'),
    ('DP20  0004', 'HP', 'P20 SECOND FINANCE', 'B1', 'B2', 'B3',
     DATE '2015-02-02', 'CLERK1', DATE '2015-02-02', 'DPH00001');
-- Fee line for a further lien of DP20 0004 (DPH00003), not used yet.
INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine, flag) VALUES
    ('DPH00003', 'DP20  0004', 50, DATE '2015-03-01', 'CASHIER1', 100, 0, NULL);

-- Fees: registration (purpose 19 before the service fee 99) and the choice number.
INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine, flag) VALUES
    ('DPF00002', 'DP20  0001', 99, DATE '2004-05-10', 'CASHIER1', 40, 0, '1'),
    ('DPF00001', 'DP20  0001', 19, DATE '2004-05-09', 'CASHIER1', 600, 0, '1');
INSERT INTO fancy_register (regn_no, recp_no, recp_dt, amount, deal_cd) VALUES
    ('DP20  0001', 'DPC00001', DATE '2004-05-01', 5000, 'CASHIER1');

-- Road tax: two payments of DP20 0001 (the later one counts); a clearance of DP20 0002.
INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode,
                    tax_from, tax_upto, draft_cash) VALUES
    ('DPT00002', DATE '2018-04-02', 58, 1500, 0, 'CASHIER1', 'DP20  0001', 'Q',
     DATE '2018-04-01', DATE '2018-06-30', 'C'),
    ('DPT00001', DATE '2018-01-03', 58, 1500, 0, 'CASHIER1', 'DP20  0001', 'Q',
     DATE '2018-01-01', DATE '2018-03-31', 'C');
INSERT INTO tax_clear (regn_no, clear_fr, clear_to, tax_opt, op_dt, deal_cd, pur_cd) VALUES
    ('DP20  0002', DATE '2015-04-01', DATE '2016-03-31', 'Y', DATE '2015-04-02', 'CLERK1', 58);

-- Account heads: the kinds the cashier totals tell apart, and the heads' list.
UPDATE action_head SET acct_type = 'T' WHERE btrim(pur_cd) IN ('58', '59') AND acct_type IS NULL;
UPDATE action_head SET acct_type = 'L' WHERE btrim(pur_cd) IN ('6020', '6021', '110')
    AND acct_type IS NULL;
UPDATE action_head SET acct_type = 'R' WHERE acct_type IS NULL;
INSERT INTO action_head_desc (head_code, head_desc)
SELECT DISTINCT a_head, a_head FROM action_head
WHERE a_head IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM action_head_desc d WHERE d.head_code = action_head.a_head);

-- The account statement's day: 2 February 1998, cashier P20CASH (and P20CASH2 beside).
INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine) VALUES
    ('PA00000010', 'DP20  0001', 19, TIMESTAMP '1998-02-02 10:00', 'P20CASH', 600, 50),
    ('PA00000002', 'DP20  0002', 99, TIMESTAMP '1998-02-02 10:05', 'P20CASH', 40, 0),
    ('PA00000003', 'DP20  0005', 77, TIMESTAMP '1998-02-02 10:10', 'P20CASH', 300, 0),
    ('PA00000004', 'DP20  0001', 20, TIMESTAMP '1998-02-02 11:00', 'P20CASH2', 200, 0);
INSERT INTO temp_owner_fee (regn_no, appl_name, chasi_no, vh_class) VALUES
    ('DP20  0005', 'P20 FEE APPLICANT', 'CHP2000005', 150);
INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd, chasi_no, vh_class,
                         appl_name) VALUES
    ('PF00000001', DATE '1998-02-02', 'DP20  0002', 250, 20, 'P20CASH', 'CHP2000002', '150',
     'P20 NORTHERN CARRIERS');
INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd) VALUES
    ('PP00000001', DATE '1998-02-02', 'DP20  0002', 70, 1000, 0, 'P20CASH'),
    ('PP00000002', DATE '1998-02-02', 'DP20  0009', 71, 500, 0, 'P20CASH');
INSERT INTO pmtfee_adv (recp_no, appl_name, vh_class) VALUES
    ('PP00000002', 'P20 PERMIT APPLICANT', '999');
-- Tax: cash; three instruments; a cheque without instruments; an additional tax in cash of a
-- vehicle known only to the tax-owner record.
INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode,
                    tax_from, tax_upto, draft_cash) VALUES
    ('PT00000001', DATE '1998-02-02', 58, 1500, 0, 'P20CASH', 'DP20  0001', 'Q',
     DATE '1998-01-01', DATE '1998-03-31', 'C'),
    ('PT00000002', DATE '1998-02-02', 58, 6000, 100, 'P20CASH', 'DP20  0002', 'Y',
     DATE '1997-04-01', DATE '1998-03-31', 'D'),
    ('PT00000003', DATE '1998-02-02', 58, 700, 0, 'P20CASH', 'DP20  0004', 'Q',
     DATE '1998-01-01', DATE '1998-03-31', 'Q');
INSERT INTO ard_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode,
                     tax_from, tax_upto, draft_cash) VALUES
    ('PT00000004', DATE '1998-02-02', '59', 300, 0, 'P20CASH', 'DP20  0006', 'Y',
     DATE '1997-04-01', DATE '1998-03-31', 'C');
INSERT INTO tax_owner (regn_no, chasi_no, o_name, vh_class) VALUES
    ('DP20  0006', 'CHP2000006', 'P20 TAX OWNER ONLY', '50');
INSERT INTO tax_draft (draft_cd, flag, draft_num, dated, amount, bank_code, branch_name,
                       received_dt, deal_cd) VALUES
    (920001, 'D', 'PD100', DATE '1998-01-30', 3000, 'SB01', 'KELMORE', DATE '1998-02-02', 'P20CASH'),
    (920002, 'Q', 'PQ200', DATE '1998-01-31', 2000, 'CB02', 'PANBAZAR', DATE '1998-02-02', 'P20CASH'),
    (920003, 'D', 'PD300', DATE '1998-02-01', 1100, 'SB01', 'DARANG', DATE '1998-02-02', 'P20CASH');
INSERT INTO rd_taxpaid (recp_no, cash_amt, tax, surcharge, penalty, draft_cd, pur_cd) VALUES
    ('PT00000001', 1500, 1500, 0, 0, NULL, '58'),
    ('PT00000002', 0, 6000, 0, 100, ',920001,920002,920003,', '58'),
    ('PT00000003', 0, 700, 0, 0, NULL, '58');
INSERT INTO ard_taxpaid (recp_no, cash_amt, tax, surcharge, penalty, draft_cd, pur_cd) VALUES
    ('PT00000004', 300, 300, 0, 0, NULL, '59');
-- Cancelled receipts of the day.
INSERT INTO account_cancel (recp_no, can_dt, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)
VALUES ('PA00000009', DATE '1998-02-02', 'DP20  0001', 19, DATE '1998-02-02', 'P20CASH', 600, 0);
INSERT INTO rd_tax_cancel (recp_no, cancel_dt, r_reg_no, tax_amt, fine, recp_dt, deal_cd, pur_cd)
VALUES ('PT00000009', DATE '1998-02-02', 'DP20  0001', 100, 0, DATE '1998-02-02', 'P20CASH', 58);
INSERT INTO fitness_fee_cancel (recp_no, recp_dt, deal_cd, can_dt) VALUES
    ('PF00000009', DATE '1998-02-02', 'P20CASH', DATE '1998-02-02');
INSERT INTO pmtfee_cancel (recp_no, can_dt, recp_dt, dl_cd) VALUES
    ('PP00000009', DATE '1998-02-02', DATE '1998-02-02', 'P20CASH');
