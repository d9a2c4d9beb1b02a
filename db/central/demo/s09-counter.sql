-- Registration counter services: code tables, and vehicles DC 0001 to
-- DC 0023 (series "DC", key 'DC    00nn') in the states the counter
-- windows tell apart. See README.md, "Registration counter services".

INSERT INTO bd_type (code, bdesc)
SELECT v.code, v.bdesc FROM (VALUES
    ('SAL', 'SALOON'),
    ('OPN', 'OPEN'),
    ('CLB', 'CLOSED BODY'),
    ('BUS', 'BUS BODY'),
    ('SOL', 'SOLO'),
    ('TNK', 'TANKER')
) AS v (code, bdesc)
WHERE NOT EXISTS (SELECT 1 FROM bd_type t WHERE t.code = v.code);

-- Classes 104 and 119 have no category.
INSERT INTO vehmap_tab (vh_class, vh_catg)
SELECT c, g FROM (VALUES
    (1, '2WN'), (2, '2WN'), (3, 'LMV'), (3, 'LPV'), (4, 'LMV'), (5, '2WN'), (6, '2WN'),
    (7, 'HGV'), (7, 'MGV'), (8, 'HPV'), (9, 'LMV'), (9, 'LPV')) AS m (c, g)
WHERE NOT EXISTS (SELECT 1 FROM vehmap_tab);

UPDATE vhclass_cd SET class_type = CASE WHEN class_cd IN ('7', '8', '9') THEN 1 ELSE 2 END
WHERE class_type IS NULL;

UPDATE owner SET rto_cd = 7 WHERE rto_cd IS NULL;

INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, city, vh_class, maker, fuel,
                   chasi_no, eng_no, body_tp, color, pvt_com, ac_fitted, audio_fitted,
                   video_fitted, vch_catg, tax_opt, rto_cd, deal_cd, op_dt)
SELECT 'DC    ' || lpad(n::text, 4, '0'), d, o, 'RAMEN DAS', 'HOUSE NO ' || n, 'KELMORE', c,
       '105', '2', ch, en, b, 'WHITE', p, ac, au, vi, g, 'Q', 7, 'CLERK1', d
FROM (VALUES
    -- particulars correction: fitness rows hold the same numbers, so they stay
    (1, current_date - 800, 'PARTHA BORA', '7', 'CHDC00000001', 'ENDC00000001', 'CLB', 'GD',
     'N', 'Y', 'N', 'HGV'),
    -- no fitness row: numbers editable
    (2, current_date - 700, 'RUMI KALITA', '3', 'CHDC00000002', 'ENDC00000002', 'SAL', 'PV',
     'Y', 'Y', 'Y', 'LMV'),
    -- chassis and engine numbers alike
    (3, current_date - 600, 'SANJIB NATH', '3', 'DC3SAME', 'DC3SAME', 'SAL', 'PV',
     'N', 'N', 'N', 'LPV'),
    -- chassis number is the registration number without blanks
    (4, current_date - 500, 'TAPAN DUTTA', '9', 'DC0004', 'ENDC00000004', 'SAL', 'T',
     'N', 'N', 'N', 'LMV'),
    -- inspection check: not yet checked, two fitness fee rows
    (5, current_date - 400, 'UMA GOGOI', '3', 'CHDC00000005', 'ENDC00000005', 'SAL', 'PV',
     'N', 'N', 'N', 'LMV'),
    -- non-transport vehicle checked by the inspector
    (6, current_date - 300, 'VIKRAM DAS', '3', 'CHDC00000006', 'ENDC00000006', 'SAL', 'NT',
     'N', 'N', 'N', 'LMV'),
    -- transport vehicle whose inspection has no result yet
    (7, current_date - 300, 'WASIM ALI', '7', 'CHDC00000007', 'ENDC00000007', 'OPN', 'GD',
     'N', 'N', 'N', 'MGV'),
    -- non-transport vehicle with an inspection row that names the inspector
    (8, current_date - 300, 'XAVIER TIRKEY', '3', 'CHDC00000008', 'ENDC00000008', 'SAL', 'PV',
     'N', 'N', 'N', 'LMV'),
    -- RC printed on two days
    (10, current_date - 500, 'YAMINI BARUAH', '3', 'CHDC00000010', 'ENDC00000010', 'SAL',
     'PV', 'N', 'N', 'N', 'LMV'),
    -- audio and video receipts
    (11, current_date - 500, 'ZUBIN HAZARIKA', '9', 'CHDC00000011', 'ENDC00000011', 'SAL',
     'T', 'Y', 'Y', 'Y', 'LMV'),
    (12, current_date - 500, 'ANJALI PHUKAN', '9', 'CHDC00000012', 'ENDC00000012', 'SAL', 'T',
     'Y', 'Y', 'N', 'LMV'),
    -- plate orders: none, fitted, awaited, awaited without a file, half recorded
    (13, current_date - 60, 'BIKASH SAIKIA', '3', 'CHDC00000013', 'ENDC00000013', 'SAL', 'PV',
     'N', 'N', 'N', 'LMV'),
    (14, current_date - 60, 'CHAYANIKA DAS', '3', 'CHDC00000014', 'ENDC00000014', 'SAL', 'PV',
     'N', 'N', 'N', 'LMV'),
    (15, current_date - 60, 'DEBAJIT BORA', '3', 'CHDC00000015', 'ENDC00000015', 'SAL', 'PV',
     'N', 'N', 'N', 'LMV'),
    (16, current_date - 60, 'ELINA KALITA', '3', 'CHDC00000016', 'ENDC00000016', 'SAL', 'PV',
     'N', 'N', 'N', 'LMV'),
    (17, current_date - 60, 'FARUK AHMED', '3', 'CHDC00000017', 'ENDC00000017', 'SAL', 'PV',
     'N', 'N', 'N', 'LMV'),
    (18, current_date - 60, 'GITANJALI NATH', '3', 'CHDC00000018', 'ENDC00000018', 'SAL', 'PV',
     'N', 'N', 'N', 'LMV'),
    -- old transport vehicles: exactly 15 years (kept), a day older (blocked),
    -- an old car (never), blocked today, blocked yesterday
    (19, (current_date - interval '15 years')::date, 'HIMANGSHU DUTTA', '8', 'CHDC00000019',
     'ENDC00000019', 'BUS', 'PS', 'N', 'N', 'N', 'HPV'),
    (20, (current_date - interval '15 years')::date - 1, 'INDRANI GOGOI', '8', 'CHDC00000020',
     'ENDC00000020', 'BUS', 'PS', 'N', 'N', 'N', 'HPV'),
    (21, (current_date - interval '20 years')::date, 'JATIN BARUAH', '3', 'CHDC00000021',
     'ENDC00000021', 'SAL', 'PV', 'N', 'N', 'N', 'LMV'),
    (22, (current_date - interval '18 years')::date, 'KUNAL HAZARIKA', '7', 'CHDC00000022',
     'ENDC00000022', 'OPN', 'GD', 'N', 'N', 'N', 'HGV'),
    (23, (current_date - interval '16 years')::date, 'LAKHI PHUKAN', '9', 'CHDC00000023',
     'ENDC00000023', 'SAL', 'T', 'N', 'N', 'N', 'LMV')
) AS v (n, d, o, c, ch, en, b, p, ac, au, vi, g);

INSERT INTO fitness_fee (f_reg_no, chasi_no, eng_no, vh_class, catg) VALUES
    ('DC    0001', 'CHDC00000001', 'ENDC00000001', '7', 'HGV'),
    ('DC    0004', 'DC0004', 'ENDC00000004', '9', 'LMV'),
    ('DC    0005', 'CHDC00000005', 'ENDC00000005', '3', 'LMV'),
    ('DC    0005', 'CHDC00000005', 'ENDC00000005', '3', 'LMV'),
    ('DC    0007', 'CHDC00000007', 'ENDC00000007', '7', 'MGV');

-- Fitness-fee receipts F0000001 to F0000009 of the inspection check.
INSERT INTO fitness_info (f_reg_no, fee_rcpt_no, f_chasi_no, eng_no, vh_class, body_tp,
                          ac_fitted, audio_fitted, video_fitted, fit_result, op_dt, deal_cd)
VALUES
    ('DC    0001', 'F0000001', 'CHDC00000001', 'ENDC00000001', '7', 'CLB', 'N', 'Y', 'N',
     'P', current_date - 30, 'MVI1'),
    ('DC    0005', 'F0000005', 'CHDC00000005', 'ENDC00000005', '3', 'SAL', 'N', 'N', 'N',
     NULL, current_date - 5, 'MVI1'),
    ('DC    0006', 'F0000006', 'CHDC00000006', 'ENDC00000006', '3', 'SAL', 'N', 'N', 'N',
     NULL, current_date - 5, 'MVI1'),
    ('DC    0007', 'F0000007', 'CHDC00000007', 'ENDC00000007', '7', 'OPN', 'N', 'N', 'N',
     NULL, current_date - 5, 'MVI1'),
    ('DC    0008', 'F0000008', 'CHDC00000008', 'ENDC00000008', '3', 'SAL', 'N', 'N', 'N',
     NULL, current_date - 5, 'MVI1'),
    -- a receipt whose registration has no vehicle record
    ('DC    0099', 'F0000009', 'CHDC00000099', 'ENDC00000099', '3', 'SAL', 'N', 'N', 'N',
     NULL, current_date - 5, 'MVI1');

INSERT INTO pvt_mvi_chk (regn_no, chasi_no, op_dt, passed, deal_cd) VALUES
    ('DC    0006', 'CHDC00000006', current_date - 2, 'Y', NULL),
    ('DC    0008', 'CHDC00000008', current_date - 2, 'Y', 'MVI1');

-- RC prints: DC 0010 on two days, its later receipt with two rows.
INSERT INTO rc_print (regn_no, recp_no, pur_cd, prn_date, deal_cd) VALUES
    ('DC    0010', 'R0000010', 20, current_date - 400 + interval '11 hours', 'CLERK1'),
    ('DC    0010', 'R0000011', 29, current_date - 10 + interval '12 hours', 'CLERK1'),
    ('DC    0010', 'R0000011', 39, current_date - 10 + interval '12 hours 5 minutes', 'CASHIER1');

-- Audio and video receipts: A0000011 audio of DC 0011, A0000012 video of
-- DC 0011 already used, A0000013 video of DC 0011, A0000014 audio of DC 0012.
INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd) VALUES
    ('A0000011', 'DC    0011', 81, current_date - 3 + interval '10 hours', 'CASHIER1'),
    ('A0000011', 'DC    0011', 99, current_date - 3 + interval '10 hours', 'CASHIER1'),
    ('A0000012', 'DC    0011', 82, current_date - 90 + interval '10 hours', 'CASHIER1'),
    ('A0000013', 'DC    0011', 82, current_date - 2 + interval '10 hours', 'CASHIER1'),
    ('A0000014', 'DC    0012', 81, current_date - 2 + interval '10 hours', 'CASHIER1');
INSERT INTO account_fee_period (recp_no, pur_cd, from_date, to_date, regn_no, state_cd, rto_cd)
VALUES ('A0000012', 82, current_date - 90, current_date - 60, 'DC    0011', 'DV', 7);

-- Plate orders of DC 0014 to DC 0018 (DC 0013 has none).
INSERT INTO vt_owner_hsrp (regn_no, rcpt_no, flat_file, op_dt, deal_cd, hsrp_no_front,
                           hsrp_no_back, hsrp_fix_dt, hsrp_op_dt) VALUES
    ('DC    0014', 'H0000014', 'HSRP0140.TXT', current_date - 50, 'CLERK1', 'HFDC0014',
     'HBDC0014', current_date - 40, current_date - 40),
    ('DC    0014', 'H0000114', 'HSRP0141.TXT', current_date - 10, 'CLERK1', NULL, NULL, NULL,
     NULL),
    ('DC    0015', 'H0000015', 'HSRP0150.TXT', current_date - 20, 'CLERK1', NULL, NULL, NULL,
     NULL),
    ('DC    0016', 'H0000016', NULL, current_date - 20, 'CLERK1', NULL, NULL, NULL, NULL),
    ('DC    0017', 'H0000017', 'HSRP0170.TXT', current_date - 20, 'CLERK1', 'HFDC0017', NULL,
     NULL, NULL),
    ('DC    0018', 'H0000018', 'HSRP0180.TXT', current_date - 20, NULL, NULL, NULL, NULL,
     NULL);

-- Approvals waiting for plates: two of DC 0015 with who and when, one
-- without; one of DC 0018.
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by)
VALUES
    ('DC    0015', 'H0000015', 19, current_date - 21, 'H', 'CLERK1'),
    ('DC    0015', 'H0000015', 99, current_date - 21, 'H', 'CLERK1'),
    ('DC    0015', 'H0000115', 20, NULL, 'H', NULL),
    ('DC    0018', 'H0000018', 19, current_date - 21, 'H', 'CLERK1');

-- Block list: DK000 0001 failed an emission test ten days ago; DC 0022 was
-- barred today and DC 0023 yesterday.
INSERT INTO veh_black_list (state_cd, rto_cd, regn_no, complain_type, complain, complain_dt,
                            deal_cd)
VALUES
    ('DV', 7, 'DK000 0001', 9, 'EMITTED EXCESSIVE PL', current_date - 10, 'CLERK1'),
    ('DV', 7, 'DC    0022', 8, 'BARRED FROM PLY IN TMA AS PER  ORDER OF TRANSPORT DEPT',
     current_date, 'CLERK1'),
    ('DV', 7, 'DC    0023', 8, 'BARRED FROM PLY IN TMA AS PER  ORDER OF TRANSPORT DEPT',
     current_date - 1, 'CLERK1');

-- DK000 0003's sale has been reported once.
INSERT INTO tpx_sale_intimation (regn_no, owner_name, sale_to_name, sale_dt, duf_dt, deal_cd,
                                 op_dt)
SELECT regn_no, o_name, 'NABIN SARMA', current_date - 20, current_date - 15, 'CLERK1',
       current_date - 15
FROM owner WHERE regn_no = 'DK000 0003';
