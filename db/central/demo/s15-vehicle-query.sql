-- Dynamic vehicle query, series-wise, cancellation and temporary-registration
-- reports: vehicles of the series DV15 registered in 1994 (and three in 2000
-- and 2001 for the fifteen-year date), with code rows of their own (descriptions
-- beginning with Q), their history, approvals of August 1994 and temporary
-- registrations receipted in May 1994. Fixed dates keep them out of every other
-- area's counts of recent days.

INSERT INTO fuel (code, descp) VALUES ('61', 'QF HYDROGEN'), ('62', 'QF BIOGAS');
INSERT INTO vhclass_cd (class_cd, cl_desc) VALUES ('181', 'QC FIFTEEN VAN'), ('182', 'QC FIFTEEN TRUCK');
INSERT INTO veh_norms (code, description) VALUES ('Q1', 'QN EURO');
INSERT INTO owcode (code, odesc) VALUES ('Q', 'QO TRUST');
INSERT INTO dealer (dealer_cd, dealer) VALUES ('151', 'QD FIFTEEN MOTORS');
INSERT INTO maker (m_code, m_name) VALUES ('115', 'QM FIFTEEN WORKS');
INSERT INTO bd_type (code, bdesc) VALUES ('QBV', 'QB VAN BODY'), ('QBT', 'QB TIPPER');
INSERT INTO regn_type (code, regdesc) VALUES ('Q', 'QR SPECIAL'), ('V', 'REPLACEMENT VEHICLE');
INSERT INTO bd_type_map (bd_code, vh_class) VALUES
    ('QBV', '181'), ('QBT', '182'), ('SAL', '3'), ('SAL', '9'), ('OPN', '7'), ('CLB', '7'),
    ('TNK', '7'), ('BUS', '8'), ('SOL', '1'), ('SOL', '2');

-- n, registered, class, fuel, norms, ownership, dealer, maker, body, regn type, laden,
-- unladen, seats, standing, cc, wheelbase, cylinders, hp, AC, audio, video, tax, fitness
INSERT INTO owner (regn_no, regn_dt, o_name, add1, add2, city, pincode, vh_class, fuel, norms,
                   owner_cd, dealer_cd, maker, body_tp, regn_type, ld_wt, unld_wt, seat_cap,
                   stand_cap, cubic_cap, wheelbase, no_cyl, hp, ac_fitted, audio_fitted,
                   video_fitted, tax_opt, fit_dt, deal_cd, op_dt)
SELECT 'DV15  ' || lpad(n::text, 4, '0'), r, 'OWNER DV15 ' || n, 'HOUSE ' || n, 'LANE ' || n, c,
       '7815' || lpad(n::text, 2, '0'), cl, fu, nm, ow, dl, mk, bd, rt, ld, ul, se, st, cc, wb,
       cy, hp, ac, au, vi, tx, ft, 'CLERK1', r
FROM (VALUES
    (1, timestamp '1994-03-01 10:00', 'KELMORE', '181', '61', 'Q1', 'Q', '151', '115', 'QBV', 'Q',
        5000, 2000, 2, 0, 2500.5, 3000, 4, 120.5, 'Y', 'Y', 'N', 'L', timestamp '1999-01-01'),
    (2, timestamp '1994-03-05 15:30', NULL, '182', '62', NULL, NULL, NULL, '115', 'QBT', 'Q',
        12000, 6000, 3, 0, 6000, 4500, 6, 200, 'N', 'N', 'Y', 'E', timestamp '2030-01-01'),
    (3, timestamp '1994-03-10 00:00', 'DARANG', '181', '69', 'Q1', 'Q', '151', NULL, 'QBV', 'N',
        3000, 1500, 8, 4, 900, 2500, 3, 80, 'Y', 'N', 'N', NULL, NULL),
    (4, timestamp '1994-04-01 00:00', 'KELMORE', '189', '61', NULL, 'Q', NULL, '115', 'QBV', 'Q',
        4000, 1800, 2, 0, 1800, 2800, 4, 90, 'N', 'Y', 'N', 'X', timestamp '1995-01-01'),
    (6, timestamp '1994-04-10 00:00', 'KELMORE', '182', '62', NULL, NULL, '151', '115', 'QBT', 'Q',
        9000, 4000, 2, 0, 4000, 4000, 6, 150, 'N', 'N', 'N', 'Y', timestamp '1996-01-01'),
    (7, timestamp '1994-04-15 00:00', 'KELMORE', '181', '62', NULL, 'Q', NULL, '115', 'QBV', 'Q',
        3500, 1700, 2, 0, 1600, 2900, 4, 95, 'N', 'N', 'N', 'Q', timestamp '1996-01-01'),
    (8, timestamp '1994-05-01 00:00', 'KELMORE', '182', '62', NULL, NULL, NULL, '115', 'QBT', 'V',
        10000, 5000, 2, 0, 5000, 4200, 6, 180, 'N', 'N', 'N', 'Y', timestamp '1996-01-01'),
    (9, timestamp '1994-05-02 00:00', 'KELMORE', '181', '61', NULL, NULL, NULL, '115', 'QBV', 'V',
        3000, 1500, 2, 0, 1500, 2600, 4, 85, 'N', 'N', 'N', 'Y', timestamp '1996-01-01'),
    (21, timestamp '2000-01-10 00:00', 'KELMORE', '3', '1', NULL, NULL, NULL, '101', 'SAL', 'N',
        1500, 1000, 5, 0, 1200, 2400, 4, 70, 'N', 'N', 'N', 'L', NULL),
    (22, timestamp '2000-02-29 09:00', 'KELMORE', '3', '1', NULL, NULL, NULL, '101', 'SAL', 'N',
        1500, 1000, 5, 0, 1200, 2400, 4, 70, 'N', 'N', 'N', 'L', NULL),
    (23, timestamp '2001-03-01 00:00', 'KELMORE', '3', '1', NULL, NULL, NULL, '101', 'SAL', 'N',
        1500, 1000, 5, 0, 1200, 2400, 4, 70, 'N', 'N', 'N', 'L', NULL)
) AS v (n, r, c, cl, fu, nm, ow, dl, mk, bd, rt, ld, ul, se, st, cc, wb, cy, hp, ac, au, vi, tx, ft);

-- Another state's number registered in the same days: never in the registrations report.
INSERT INTO owner (regn_no, regn_dt, o_name, vh_class, fuel, regn_type, tax_opt)
VALUES ('DZ15  0001', timestamp '1994-03-20 00:00', 'OWNER DZ15 1', '181', '61', 'Q', 'L');

-- DV15 0005 left on a no-objection certificate: its row is in owner_noc alone, with two
-- certificates.
INSERT INTO owner_noc (regn_no, regn_dt, o_name, add1, city, pincode, vh_class, fuel, body_tp,
                       regn_type, ld_wt, unld_wt, seat_cap, cubic_cap, hp, tax_opt, fit_dt)
VALUES ('DV15  0005', timestamp '1994-04-05 00:00', 'OWNER DV15 5', 'HOUSE 5', 'BELTOLA',
        '781505', '181', '61', 'QBV', 'Q', 4500, 2100, 2, 2000, 100, 'L', timestamp '1997-01-01');
INSERT INTO noc (regn_no, noc_dat) VALUES
    ('DV15  0005', timestamp '1994-07-01 00:00'), ('DV15  0005', timestamp '1994-07-05 00:00');

INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt) VALUES
    ('DV15  0001', timestamp '1994-03-01', timestamp '1994-03-01', timestamp '1995-03-31', 'Y'),
    ('DV15  0001', timestamp '1995-04-01', timestamp '1995-04-01', timestamp '1996-03-31', 'Y'),
    ('DV15  0002', timestamp '1994-03-05', timestamp '1994-03-05', timestamp '2040-03-31', 'E'),
    ('DV15  0005', timestamp '1994-04-05', timestamp '1994-04-05', timestamp '1995-01-01', 'L'),
    ('DV15  0006', timestamp '1994-04-10', timestamp '1994-04-10', timestamp '1994-12-31', 'Y'),
    ('DV15  0007', timestamp '1994-04-15', timestamp '1994-04-15', timestamp '1997-06-30', 'Q'),
    ('DV15  0008', timestamp '1994-05-01', timestamp '1994-05-01', timestamp '1999-01-01', 'Y'),
    ('DV15  0009', timestamp '1994-05-02', timestamp '1994-05-02', timestamp '1999-01-01', 'Y');

-- Cancelled certificates: DV15 0099 has no owner row.
INSERT INTO rc_cancel (regn_no, cancel_dt) VALUES
    ('DV15  0004', timestamp '1994-06-01 00:00'), ('DV15  0007', timestamp '1994-06-02 14:00'),
    ('DV15  0099', timestamp '1994-06-03 00:00');

-- Replacements: DV15 0006 was replaced twice; DV15 0008 replaces two numbers, DV15 0009 one.
INSERT INTO veh_conversion (old_regn_no, new_regn_no) VALUES
    ('DV15  0006', 'DV16  0006'), ('DV15  0006', 'DV16  0007'),
    ('DV14  0001', 'DV15  0008'), ('DV14  0002', 'DV15  0008'), ('DV14  0003', 'DV15  0009');

-- Approvals of August 1994: transfers of ownership (39) of the series DV15 and DV15B, one
-- at 15:30 on the 3rd, one by a user unknown to users, one not approved; a certificate (1).
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by) VALUES
    ('DV15  0001', 'DV150001', 39, timestamp '1994-08-01 10:00', 'Y', 'CLERK1'),
    ('DV15  0002', 'DV150002', 39, timestamp '1994-08-02 11:00', 'Y', 'CLERK1'),
    ('DV15  0005', 'DV150005', 39, timestamp '1994-08-03 15:30', 'Y', 'CLERK1'),
    ('DV15  0007', 'DV150007', 39, timestamp '1994-08-02 12:00', 'Y', 'GHOST15'),
    ('DV15  0003', 'DV150003', 39, timestamp '1994-08-02 12:00', 'N', 'CLERK1'),
    ('DV15B 0001', 'DV15B001', 39, timestamp '1994-08-02 13:00', 'Y', 'CLERK1'),
    ('DV15  0001', 'DV150011', 1, timestamp '1994-08-05 10:00', 'Y', 'CLERK1');

INSERT INTO noc_cancel (regn_no, deal_cd, cancel_dt) VALUES
    ('DV15  0001', 'CLERK1', timestamp '1994-08-10 10:00'),
    ('DV15  0002', 'CLERK1', timestamp '1994-08-11 10:00');

INSERT INTO re_assign (rcpt_no, new_regn_no, old_regn_no, deal_cd, op_dt) VALUES
    ('DV15RA01', 'DV15  0003', 'DV13  0001', 'CLERK1', timestamp '1994-08-12 10:00'),
    ('DV15RA02', 'DV15  0009', 'DV13  0009', 'CLERK1', timestamp '1994-08-12 11:00');

-- Temporary registrations receipted on 10 and 11 May 1994 by the users DVQ1 and DVQ2.
INSERT INTO rto.v_code (veh_cd, descr) VALUES ('Q1', 'LMV (CAR)');
INSERT INTO rto.v_class_cd (veh_class, descr)
SELECT '3', 'MOTOR CAR' WHERE NOT EXISTS (SELECT 1 FROM rto.v_class_cd WHERE veh_class = '3');
INSERT INTO rto.color_cd (col_cd, color)
SELECT 'W', 'WHITE' WHERE NOT EXISTS (SELECT 1 FROM rto.color_cd WHERE col_cd = 'W');
INSERT INTO rto.maker_cd (maker_cd, descr)
SELECT 'M01', 'ORVANE MOTORS' WHERE NOT EXISTS (SELECT 1 FROM rto.maker_cd WHERE maker_cd = 'M01');
INSERT INTO rto.body_cd (body_cd, descr)
SELECT 'SAL', 'SALOON' WHERE NOT EXISTS (SELECT 1 FROM rto.body_cd WHERE body_cd = 'SAL');

INSERT INTO rto.temp_registration (reg_no, reg_dt, reg_to_dt, owner_nm, fhm_nm, prm_addr1,
    prm_addr2, prm_addr3, receipt_no, receipt_dt, usr_cd, hp_name, to_rto, year_manu, chesis_no,
    engin_no, seats, ld_wt, un_wt, body_cd, col_cd, maker_cd, veh_cd, veh_class, tax_amnt,
    ptax_amnt, atax_amnt, patax_amnt, actax_amnt, pactax_amnt, service_fee)
VALUES
    ('DV15T1', timestamp '1994-05-10', timestamp '1994-06-01', 'TEMP OWNER Q1', 'FATHER Q1',
     'HOUSE Q1', 'WARD Q1', 'KELMORE', 'QTT001', timestamp '1994-05-10 09:00', 'DVQ1',
     'QF FINANCE LTD', 'RTO RIVERSIDE', 1994, 'CHQ1', 'ENQ1', 5, 1500, 1000, 'SAL', 'W', 'M01',
     'Q1', '3', 1000, 100, 50, NULL, 10.5, 0, 40),
    ('DV15T2', timestamp '1994-05-10', timestamp '1994-09-22', 'TEMP OWNER Q2', 'FATHER Q2',
     'HOUSE Q2', 'WARD Q2', 'DARANG', 'QTT002', timestamp '1994-05-10 14:00', 'DVQ1',
     NULL, 'RTO RIVERSIDE', 1994, 'CHQ2', 'ENQ2', 5, 1500, 1000, 'SAL', 'W', 'M01',
     'Q1', '3', 1000, 100, 50, 0, 10, 0, 40),
    ('DV15T3', timestamp '1994-05-11', timestamp '1994-06-11', 'TEMP OWNER Q3', 'FATHER Q3',
     'HOUSE Q3', 'WARD Q3', 'BELTOLA', 'QTT003', timestamp '1994-05-11 10:00', 'DVQ2',
     NULL, 'RTO RIVERSIDE', 1994, 'CHQ3', 'ENQ3', 5, 1500, 1000, 'SAL', 'W', 'M01',
     'Q1', '3', 500, 0, 0, 0, 0, 0, 40);
INSERT INTO rto.dealer_tax (reg_no, receipt_no, dealer_tax) VALUES ('DV15T1', 'QTT001', 300);
-- DV15T3 has no registration fee ('NR'), only a renewal.
INSERT INTO rto.reg_account (reg_no, receipt_no, log_dt, usr_cd, amnt, penalty, service_fee, ops_cd)
VALUES ('DV15T1', 'QTF001', timestamp '1994-05-10 11:00', 'DVQ1', 200, NULL, 40, 'NR'),
       ('DV15T2', 'QTF002', timestamp '1994-05-10 16:45', 'DVQ1', 150, 10, 40, 'NR'),
       ('DV15T3', 'QTF003', timestamp '1994-05-11 10:00', 'DVQ2', 100, 0, 40, 'RN');
INSERT INTO rto.cancel_reg_account (receipt_no, log_dt, usr_cd) VALUES
    ('QTF101', timestamp '1994-05-10 00:00', 'DVQ1'), ('QTF105', timestamp '1994-05-10 12:00', 'DVQ1');
INSERT INTO rto.cancl_tkn (receipt_no, receipt_dt, usr_cd) VALUES
    ('QTT101', timestamp '1994-05-10 00:00', 'DVQ1');
