-- Vehicle and owner enquiries: vehicles of the series DV01, DV01A, DV01AB and
-- DV01Z (keys 'DV01  0001', 'DV01A 0007', 'DV01AB0001', 'DV01Z 0001') with
-- their change history, series master, special and fancy numbers,
-- re-assignments, replacements, black-list entries, NOC data and tax
-- clearances. See README.md, "Vehicle and owner enquiries".

INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, add2, city, pincode, padd1, padd2,
                   pcity, ppincode, vh_class, maker, maker_model, no_cyl, hp, seat_cap, unld_wt,
                   ld_wt, fuel, chasi_no, eng_no, hypo_cd, tax_opt, cubic_cap, ac_fitted,
                   audio_fitted, video_fitted, rto_cd, rcpt_no, deal_cd, op_dt)
VALUES
    ('DV01  0001', current_date - 900, 'BIRINCHI QXOLA', 'HAREN QXOLA', 'ZOO ROAD', 'WARD 4',
     'KELMORE', '781001', 'OLD ZOO ROAD', 'WARD 2', 'KELMORE', '781002', '3', '105', 'SWIFT DZIRE',
     4, 82.5, 5, 1010, 1450, '2', 'CHDV11000001', 'ENDV11000001', 'N', 'L', 1197, 'Y', 'Y', 'N',
     7, 'R11000001', 'CLERK1', current_date - 5 + interval '11 hours 15 minutes'),
    ('DV01  0002', current_date - 800, 'QXOLA TRADERS', NULL, 'QXOLA NAGAR', NULL, NULL, NULL,
     'QXOLA NAGAR', NULL, 'KELMORE', '781003', '7', '105', 'TATA 407', 4, 98, 3, 2500, 6500, '2',
     'CHDV1100DUP1', 'ENDV1100DUP1', 'Y', 'Q', 2956, 'N', 'N', 'N', 7, 'R11000002', 'CLERK1',
     current_date - 800),
    ('DV01  0003', current_date - 2000, 'O''BRIEN QXOLA', 'PATRICK O''BRIEN', '5 HILL SIDE', NULL,
     'KELMORE', '781004', '5 HILL SIDE', NULL, 'KELMORE', '781004', '3', '105', 'ALTO', 3, 47,
     5, 720, 1100, '1', 'CHDV11000003', 'ENDV11000003', 'N', 'L', 796, 'N', 'Y', 'N', 7,
     'R11000003', 'CLERK1', current_date - 2000),
    ('DV01A 0007', current_date - 400, 'QXOLA 100% LOGISTICS', NULL, '7 RIVER BANK', NULL,
     'KELMORE', '781005', '7 RIVER BANK', NULL, 'KELMORE', '781005', '7', '105', 'EICHER PRO',
     4, 140, 3, 4200, 9800, '2', 'CHDV1100DUP1', 'ENDV1100DUP1', 'Y', 'Q', 3298, 'N', 'N', 'N',
     7, 'R11000007', 'GHOST', current_date - 400),
    ('DV01AB0001', current_date - 100, 'RUPAM QXOLA', NULL, '9 TEA ESTATE', NULL, 'KELMORE',
     '781006', '9 TEA ESTATE', NULL, 'KELMORE', '781006', NULL, '105', 'ACTIVA', 1, NULL, 2, 108,
     NULL, '1', 'CHDV11AB0001', 'ENDV11AB0001', 'N', 'L', 109.5, NULL, 'N', 'N', 7, 'R11000008',
     'CLERK1', current_date - 100),
    ('DV01Z 0001', current_date - 30, 'JUNU QXOLA', NULL, '3 STATION ROAD', NULL, 'KELMORE',
     '781007', '3 STATION ROAD', NULL, 'KELMORE', '781007', '1', '105', 'SPLENDOR', 1, 8, 2, 112,
     NULL, '1', 'CHDV11Z00001', 'ENDV11Z00001', 'N', 'L', 97.2, 'N', 'N', 'N', 7, 'R11000009',
     'CLERK1', current_date - 30);

-- The change history of DV01 0001, oldest first: a NULL city and an unknown
-- change date in the middle row, a time of day in the newest. DV01A 0007 has
-- one row dealt with by a user missing from users.
INSERT INTO owner_admin (regn_no, regn_dt, o_name, f_name, add1, add2, city, pincode, vh_class,
                         maker, maker_model, hp, seat_cap, unld_wt, ld_wt, fuel, chasi_no,
                         eng_no, hypo_cd, tax_opt, cubic_cap, ac_fitted, audio_fitted,
                         video_fitted, rto_cd, deal_cd, op_dt, reason, change_by, change_on,
                         changed_data)
VALUES
    ('DV01  0001', current_date - 900, 'BIRINCHI QXOLA', 'HAREN QXOLA', 'OLD ROAD', 'WARD 4',
     'JORHAT', '785001', '1', '105', 'SWIFT', 82.5, 5, 1010, 1450, '2', 'CHDV11000001',
     'ENDV11000001', 'N', 'L', 1197, 'Y', 'Y', 'N', 7, 'CLERK1', current_date - 30,
     'FIRST ENTRY', 'CLERK1', current_date - 30, 'CITY: JORHAT]PINCODE: 785001]'),
    ('DV01  0001', current_date - 900, 'BIRINCHI QXOLA', 'HAREN QXOLA', 'ZOO ROAD', 'WARD 4',
     NULL, '781001', '4', '105', 'SWIFT', 82.5, 5, 1010, 1450, '2', 'CHDV11000001  ',
     'ENDV11000001', 'N', 'L', 1197, 'Y', 'Y', 'N', 7, 'CASHIER1', current_date - 20,
     'ADDRESS CHANGE', NULL, NULL, 'CITY: ]  ]'),
    ('DV01  0001', current_date - 900, 'BIRINCHI  QXOLA', 'HAREN QXOLA', 'ZOO ROAD', 'WARD 4',
     'KELMORE', '781001', '3', '105', 'SWIFT DZIRE', 82.5, 5, 1010, 1450, '2', 'CHDV11000001',
     'ENDV11000001', 'N', 'L', 1197, 'Y', 'Y', 'N', 7, 'CLERK1',
     current_date - 10 + interval '10 hours 30 minutes', 'MODEL CORRECTED', 'CLERK1',
     current_date - 10 + interval '10 hours 30 minutes',
     'MAKER_MODEL: SWIFT DZIRE] O_NAME: BIRINCHI  QXOLA]  ]CITY: KELMORE'),
    ('DV01A 0007', current_date - 400, 'QXOLA LOGISTICS', NULL, '7 RIVER BANK', NULL,
     'KELMORE', '781005', '7', '105', 'EICHER PRO', 140, 3, 4200, 9800, '2', 'CHDV1100DUP1',
     'ENDV1100DUP1', 'Y', 'Q', 3298, 'N', 'N', 'N', 7, 'GHOST', current_date - 200,
     'NAME CHANGE', NULL, current_date - 200, NULL);

-- Series master: DV01 and its letter series; DV01T is never offered by the
-- fancy-number tracker; DV01Z has vehicles but no master row.
INSERT INTO up_mast (seri, alpha, num) VALUES
    ('DV01', NULL, 1234),
    ('DV01', 'A', 560),
    ('DV01', 'AB', 12),
    ('DV01', 'T', 100);

-- Special numbers; DV01 0001 is registered meanwhile.
INSERT INTO block_veh (regn_no) VALUES
    ('DV01  0001'), ('DV01  0786'), ('DV01  0999'), ('DV01A 0786'), ('DV01AA0001'),
    ('DV01B 0001');

-- Fancy numbers booked; DV01 0001 and DV01A 0007 are registered too.
INSERT INTO fancy_register (regn_no, recp_no, recp_dt, amount, deal_cd) VALUES
    ('DV01  0001', 'F11000001', current_date - 950, 5000, 'CASHIER1'),
    ('DV01  0777', 'F11000002', current_date - 60, 15000, 'CASHIER1'),
    ('DV01A 0007', 'F11000003', current_date - 450, 3000, 'CASHIER2'),
    ('DV01A 0777', 'F11000004', current_date - 40, NULL, NULL),
    ('DV01AB0001', 'F11000005', current_date - 120, 2500, 'CASHIER1'),
    ('DV01AA0009', 'F11000006', current_date - 10, 4000, 'CASHIER1');

INSERT INTO black_list_cd (complain_type, complain_desc) VALUES
    (1, 'THEFT'),
    (2, 'ACCIDENT'),
    (3, 'TAX DEFAULT'),
    (8, 'BARRED FROM PLY'),
    (9, 'EMISSION TEST FAILED')
ON CONFLICT DO NOTHING;

INSERT INTO veh_black_list (state_cd, rto_cd, regn_no, complain_type, complain, complain_dt,
                            deal_cd, action_taken, action_dt, action_deal_cd)
VALUES
    ('DV', 7, 'DV01  0001', 1, 'REPORTED STOLEN', current_date - 300, 'CLERK1',
     'VEHICLE RECOVERED', current_date - 280, 'CLERK1'),
    ('DV', 7, 'DV01  0001', 3, 'TAX DUE FOR TWO QUARTERS', current_date - 50, 'CASHIER1',
     NULL, NULL, NULL);

-- Re-assignments: DV01 0002 got its number for DV99 0001; DV01AB0001 for
-- DV99 0002 without a recorded reason.
INSERT INTO re_assign (rcpt_no, new_regn_no, old_regn_no, op_dt, deal_cd, reason) VALUES
    ('R11000002', 'DV01  0002', 'DV99  0001', current_date - 790, 'CLERK1',
     'RE-ASSIGNED ON TRANSFER'),
    ('R11000008', 'DV01AB0001', 'DV99  0002', current_date - 90, 'CLERK1', NULL);

-- Replacements: DV98 0001 became DV01 0003; DV98 0002 became DV01  0009,
-- which has no owner row, so its replacement is not found.
INSERT INTO veh_conversion (new_regn_no, old_regn_no, conv_dt, perm_ref_no, perm_dt, perm_by,
                            deal_cd, op_dt)
VALUES
    ('DV01  0003', 'DV98  0001', current_date - 1990, 'P/11/0001', current_date - 1995,
     'DTO KELMORE', 'CLERK1', current_date - 1990),
    ('DV01  0009', 'DV98  0002', current_date - 15, 'P/11/0002', NULL, NULL, 'CLERK1',
     current_date - 15);

-- NOC: DV01 0003 approved (purpose 1) and certified, with two road-tax lines
-- and a fee receipt; DV01Z 0001 certified without approval.
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by)
VALUES ('DV01  0003', 'R11000013', 1, current_date - 700, 'Y', 'CLERK1'),
       ('DV01Z 0001', 'R11000019', 1, current_date - 720, 'N', 'CLERK1');
INSERT INTO owner_noc (regn_no, o_name, regn_dt, vh_class)
VALUES ('DV01  0003', 'O''BRIEN QXOLA', current_date - 2000, '3');
INSERT INTO rd_tax (recp_no, r_reg_no, tax_upto)
VALUES ('T11000001', 'DV01  0003', current_date - 1000),
       ('T11000002', 'DV01  0003', current_date + 200);
INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd)
VALUES ('R11000013', 'DV01  0003', 1, current_date - 710, 'CASHIER1');
INSERT INTO noc (regn_no, noc_no, noc_dat, stat_to, rto_to, ncbr_ref, dsp_no)
VALUES ('DV01  0003', 'NOC/11/001', current_date - 690, NULL, 'RTO SHILLONG', 'NCRB-4471',
        'D/11/09'),
       ('DV01Z 0001', 'NOC/11/002', current_date - 5, 'MEGHALAYA', 'RTO TURA', NULL, NULL);

-- Tax clearances of DV01 0001: one without an end comes first.
INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt, op_dt, tcr_no, deal_cd,
                       iss_auth, remark, pur_cd)
VALUES
    ('DV01  0001', current_date - 890, current_date - 900, current_date - 535, 'Y',
     current_date - 890, 'TCR/11/1', 'CASHIER1', 'DTO KELMORE', 'FIRST YEAR', 58),
    ('DV01  0001', current_date - 530, current_date - 535, current_date - 170, 'Y',
     current_date - 530 + interval '14 hours 5 minutes', 'TCR/11/2', 'CASHIER1', 'DTO KELMORE',
     NULL, 58),
    ('DV01  0001', current_date - 5, current_date - 170, NULL, 'L', current_date - 5,
     'TCR/11/3', 'CLERK1', NULL, 'LIFETIME', 59);
