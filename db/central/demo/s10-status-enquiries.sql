-- Status enquiries: vehicles DS 0001 to DS 0022 (key 'DS    00nn') with
-- receipts DS0000nn and DS0014nn, each in a state that one enquiry tells
-- apart, all registered 6000 days ago. See README.md, "Status enquiries".
SET client_min_messages = warning;

-- Every purpose code has a row per vehicle class as well; they repeat its
-- text, so counts must not go through the rows one by one.
INSERT INTO action (a_code, a_desc, a_vhcd)
SELECT a.a_code, a.a_desc, c.cl
FROM (SELECT DISTINCT a_code, a_desc FROM action) a
CROSS JOIN (VALUES (3), (7)) AS c (cl);

UPDATE vhclass_cd SET class_type = CASE WHEN class_cd IN ('7', '8', '9') THEN 1 ELSE 2 END
WHERE class_type IS NULL;

INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, city, vh_class, maker, fuel,
                   chasi_no, eng_no, pvt_com, tax_opt, deal_cd, op_dt)
SELECT 'DS    ' || lpad(n::text, 4, '0'), current_date - 6000 + t, o, 'RAMESH BORA',
       'HOUSE NO ' || n, 'KELMORE', c, '101', '1', 'CHDS' || lpad(n::text, 8, '0'),
       CASE WHEN n = 3 THEN NULL ELSE 'ENDS' || lpad(n::text, 8, '0') END,
       CASE WHEN c IN ('7', '8', '9') THEN 'T' ELSE 'PV' END, 'Q', 'CLERK1', current_date - 6000
FROM (VALUES
    -- services paid, approved and pending; every card stage
    (1, 'ANIMA SARMA', '3', interval '0'),
    -- a new registration; insured, no tax, no card
    (2, 'BHASKAR DEKA', '1', interval '0'),
    -- a receipt without approvals; no engine number; registered at 10:30
    (3, 'CHITRA BARMAN', '2', interval '10 hours 30 minutes'),
    -- card data pushed for another receipt only
    (4, 'DILIP MEDHI', '3', interval '0'),
    -- card data pushed, not activated; a receipt of the service fee only
    (5, 'EMON KAKATI', '3', interval '0'),
    -- registration certificates cancelled, with and without the details
    (6, 'FIROZ HUSSAIN', '9', interval '0'),
    (7, 'GAYATRI DEVI', '3', interval '0'),
    -- applications of a period waiting for approval
    (8, 'HIREN BHUYAN', '3', interval '0'),
    -- a transport vehicle checked against one receipt
    (9, 'INDRANI BORAH', '7', interval '0'),
    -- fare meters: replaced, and earlier checks only
    (10, 'JATIN MAHANTA', '9', interval '0'),
    (11, 'KABITA CHETIA', '9', interval '0'),
    -- backlog records: approved with an entry, approved, entered twice
    (12, 'LAKHI KONWAR', '3', interval '0'),
    (13, 'MUNNA ALI', '3', interval '0'),
    (14, 'NABIN PEGU', '3', interval '0'),
    (15, 'OJASWINI DAS', '3', interval '0'),
    -- new-registration receipts in every approval state
    (17, 'PALLAB GOSWAMI', '3', interval '0'),
    (18, 'QUAMRUL ISLAM', '1', interval '0'),
    (19, 'RAJIB BARUA', '2', interval '0'),
    (20, 'SEEMA RAJKHOWA', '3', interval '0'),
    (22, 'TARUN PATHAK', '3', interval '0')) AS v (n, o, c, t);

-- Another state's series registered the same day.
INSERT INTO owner (regn_no, regn_dt, o_name, vh_class, chasi_no, eng_no, deal_cd, op_dt)
VALUES ('MS    0001', current_date - 6000, 'OUTSIDER SINGH', '3', 'CHMS00000001',
        'ENMS00000001', 'CLERK1', current_date - 6000);

-- Fee lines: (receipt, vehicle, purposes, day from today, time, cashier).
INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)
SELECT r, 'DS    ' || lpad(v::text, 4, '0'), p, current_date - d + t, u,
       CASE p WHEN 99 THEN 40 WHEN 100 THEN 20 ELSE 300 END,
       CASE WHEN p IN (99, 100) THEN 0 ELSE 10 END
FROM (VALUES
    ('DS000011', 1, '{20,99,100}'::int[], 1200, interval '10 hours', 'CASHIER1'),
    ('DS000012', 1, '{39}', 1199, interval '11 hours', 'CASHIER1'),
    ('DS000013', 1, '{20}', 1198, interval '12 hours', 'CASHIER2'),
    ('DS000014', 1, '{55}', 1197, interval '13 hours', NULL),
    ('DS000021', 2, '{19,99}', 1200, interval '10 hours', 'CASHIER1'),
    ('DS000031', 3, '{20}', 1200, interval '10 hours', 'CASHIER1'),
    ('DS000041', 4, '{20}', 1200, interval '10 hours', 'CASHIER1'),
    ('DS000042', 4, '{29}', 1199, interval '10 hours', 'CASHIER1'),
    ('DS000051', 5, '{20}', 1200, interval '10 hours', 'CASHIER1'),
    ('DS000052', 5, '{99}', 1199, interval '10 hours', 'CASHIER1'),
    ('DS000081', 8, '{20,99}', 1000, interval '9 hours', 'CASHIER1'),
    ('DS000082', 8, '{20,39,48}', 1000, interval '10 hours', 'CASHIER1'),
    ('DS000083', 8, '{39}', 1000, interval '18 hours 30 minutes', 'CASHIER1'),
    ('DS000084', 8, '{9}', 1000, interval '11 hours', 'CASHIER1'),
    ('DS000085', 8, '{20}', 999, interval '10 hours', 'CASHIER1'),
    ('DS000092', 99, '{20}', 1200, interval '10 hours', 'CASHIER1'),
    ('DS000093', 9, '{20}', 1200, interval '10 hours', 'CASHIER1'),
    ('DS000094', 9, '{20}', 1199, interval '10 hours', 'CASHIER1'),
    ('DS001401', 17, '{19}', 1300, interval '10 hours', 'CASHIER1'),
    ('DS001402', 18, '{19}', 1300, interval '10 hours 5 minutes', 'CASHIER1'),
    ('DS001403', 19, '{19}', 1300, interval '10 hours 10 minutes', 'CASHIER2'),
    ('DS001404', 20, '{19}', 1300, interval '10 hours 15 minutes', 'CASHIER1'),
    ('DS001405', 22, '{19}', 1300, interval '10 hours 20 minutes', 'CASHIER1'),
    ('DS001406', 21, '{19}', 1300, interval '10 hours 25 minutes', 'CASHIER1'),
    ('DS001407', 17, '{20,39,55,99,100}', 1300, interval '11 hours', 'CASHIER1'),
    ('DS001408', 17, '{19}', 1300, interval '11 hours 30 minutes', 'GHOST'))
    AS l (r, v, ps, d, t, u)
CROSS JOIN LATERAL unnest(ps) AS p;

-- A receipt that was cancelled as a whole.
INSERT INTO account_cancel (recp_no, can_dt) VALUES ('DS000091', current_date - 1200);

-- Approvals: (vehicle, receipt, purpose, flag, day from today, by).
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by)
SELECT 'DS    ' || lpad(v::text, 4, '0'), r, p, current_date - d + interval '15 hours', f, b
FROM (VALUES
    (1, 'DS000011', 20, 'Y', 1195, 'CLERK1'),
    (1, 'DS000012', 39, 'H', 1194, 'CLERK1'),
    (1, 'DS000013', 20, NULL, 1193, NULL),
    (4, 'DS000041', 20, 'Y', 1195, 'CLERK1'),
    (5, 'DS000051', 20, NULL, 1195, NULL),
    (8, 'DS000081', 20, 'Y', 995, 'CLERK1'),
    (8, 'DS000083', 39, 'H', 995, 'CLERK1'),
    (18, 'DS001402', 19, 'Y', 1290, 'CLERK1'),
    (19, 'DS001403', 19, 'N', 1290, 'CLERK1'),
    (20, 'DS001404', 19, 'H', 1290, 'CLERK1'),
    (22, 'DS001405', 19, 'R', 1290, 'CLERK1')) AS a (v, r, p, f, d, b);

-- Backlog records (purpose 999): approvals carry the registration number.
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by)
VALUES ('DS    0012', NULL, 999, current_date - 1100 + interval '14 hours', 'Y', 'CLERK1'),
       ('DS    0013', NULL, 999, current_date - 1100 + interval '9 hours', 'Y', 'ADMIN');
INSERT INTO temp_aprove (recp_no, pur_cd, deal_cd, op_dt)
VALUES ('DS    0012', 999, 'CASHIER1', current_date - 1105),
       ('DS    0014', 999, 'CLERK1', current_date - 1100 + interval '10 hours'),
       ('DS    0015', 999, 'CLERK1', current_date - 1099 + interval '17 hours');
INSERT INTO verify_ca (regn_no, tech_verify_by, tech_verify_dt, tech_verify_status,
                       nt_verify_by, nt_verify_dt, nt_verify_status)
VALUES ('DS    0012', 'CLERK1', current_date - 1102, 'Y', 'MVI1', current_date - 1101, 'Y'),
       ('DS    0012', 'CLERK1', current_date - 1101, 'N', NULL, NULL, NULL);

INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt, op_dt, deal_cd)
VALUES ('DS    0001', current_date - 265, current_date - 265, current_date + 100, 'Y',
        current_date - 265, 'CLERK1'),
       ('DS    0004', current_date - 325, current_date - 325, current_date + 40, 'Y',
        current_date - 325, 'CLERK1'),
       ('DS    0005', current_date - 295, current_date - 295, current_date + 70, 'Y',
        current_date - 295, 'CLERK1');
INSERT INTO vehins (regn_no, ins_fr, ins_to, ins_cd, pol_no)
VALUES ('DS    0002', current_date - 165, current_date + 200, 'NIA', 'POL/DS/0002');

-- The smart-card pipeline of the vehicles above.
INSERT INTO tpx_sc_repush (vehregno, reason, receipt_no, deal_cd, op_dt)
VALUES ('DS    0001', 'CARD DATA CORRECTED', 'DS000011', 'CASHIER1', current_date - 1180);
INSERT INTO smart_card (rcpt_no, vehregno, pur_cd, op_dt, status) VALUES
    ('DS000011', 'DS    0001', '20', current_date - 1190 + interval '9 hours', 0),
    ('DS000013', 'DS    0001', '20', current_date - 1170 + interval '9 hours', 1),
    ('DS000042', 'DS    0004', '29', current_date - 1190 + interval '9 hours', 0),
    ('DS000051', 'DS    0005', '20', current_date - 1190 + interval '9 hours', 0);
INSERT INTO rc_be_to_bo (rcpt_no, vehregno, op_dt, status, pur_cd)
VALUES ('DS000011', 'DS    0001', current_date - 1189 + interval '9 hours', 0, '20');
INSERT INTO rc_ia_to_be (rcpt_no, vehregno, rcissuedate, rcissuetime, op_dt, drtobatchno,
                         drtopairno, drto1name, drto2name, status, pur_cd)
VALUES ('DS000011', 'DS    0001', current_date - 1185 + interval '11 hours',
        current_date - 1185 + interval '11 hours 20 minutes', current_date - 1185, 'DSB0000',
        'P00', 'R DAS', 'S BORA', 1, '20');
INSERT INTO smart_card_update (regn_no, rcpt_no, pur_cd, op_dt, card_update_dt, status)
VALUES ('DS    0001', 'DS000011', '20', current_date - 1160, current_date - 1160, 0);

-- Pushes and activations counted per day and purpose, 1500 days ago.
INSERT INTO smart_card (rcpt_no, vehregno, pur_cd, op_dt, status) VALUES
    ('DS000071', 'DS    0008', '20', current_date - 1500 + interval '10 hours', 0),
    ('DS000072', 'DS    0008', '20', current_date - 1500 + interval '15 hours', 0),
    ('DS000073', 'DS    0008', '20,39', current_date - 1500 + interval '11 hours', 0),
    ('DS000074', 'DS    0008', NULL, current_date - 1500 + interval '12 hours', 1),
    ('DS000075', 'DS    0008', '20', current_date - 1499 + interval '16 hours', 0);
INSERT INTO rc_ia_to_be (rcpt_no, vehregno, rcissuedate, op_dt, drtobatchno, drtopairno,
                         drto1name, drto2name, status, pur_cd) VALUES
    ('DS000071', 'DS    0008', current_date - 1500 + interval '23 hours 59 minutes',
     current_date - 1500, 'DSB0009', 'P09', 'R DAS', 'S BORA', 0, '20'),
    ('DS000072', 'DS    0008', current_date - 1500 + interval '9 hours',
     current_date - 1500, 'DSB0009', 'P09', 'R DAS', 'S BORA', 1, '39'),
    ('DS000073', 'DS    0008', current_date - 1499 + interval '10 hours',
     current_date - 1499, 'DSB0009', 'P09', 'R DAS', 'S BORA', 0, '39');

-- Activations by batch, pair and officers, 1400 days ago; 'XX' is no
-- purpose code, and one row has no vehicle.
INSERT INTO rc_ia_to_be (rcpt_no, vehregno, rcissuedate, op_dt, drtobatchno, drtopairno,
                         drto1name, drto2name, status, pur_cd)
SELECT 'DSA' || lpad(row_number() OVER ()::text, 5, '0'), v,
       current_date - d + t, current_date - d, b, p, o1, o2, 0, pc
FROM (VALUES
    ('DS    0010', 1400, interval '10 hours', 'DSB0001', 'P01', 'R DAS', 'S BORA', '20'),
    ('DS    0011', 1400, interval '11 hours', 'DSB0001', 'P01', 'R DAS', 'S BORA', '20'),
    ('DS    0012', 1400, interval '12 hours', 'DSB0001', 'P01', 'R DAS', 'S BORA', '39'),
    ('DS    0013', 1400, interval '13 hours', 'DSB0001', 'P01', 'R DAS', 'S BORA', 'XX'),
    ('DS    0014', 1400, interval '10 hours', 'DSB0001', 'P02', 'T NATH', 'U DUTTA', '20'),
    ('DS    0015', 1400, interval '11 hours', 'DSB0001', 'P02', 'T NATH', 'U DUTTA', '39'),
    ('DS    0017', 1400, interval '12 hours', 'DSB0001', 'P02', 'T NATH', 'U DUTTA', '39'),
    ('DS    0018', 1399, interval '23 hours 30 minutes', 'DSB0002', 'P03', 'R DAS', 'T NATH',
     '20'),
    (NULL, 1399, interval '9 hours', 'DSB0002', 'P04', 'S BORA', 'U DUTTA', 'XX'))
    AS a (v, d, t, b, p, o1, o2, pc);

-- Licence cards activated 1400 days ago.
INSERT INTO pelorin.dl_ia_to_be (dlno, dlvaldate, drtobatchno, drtopairno, drto1name, drto2name)
VALUES ('DV07 20010005001', current_date - 1400 + interval '10 hours', 'DLB01', 'Q1', 'A ROY',
        'B SEN'),
       ('DV07 20020005002', current_date - 1400 + interval '11 hours', 'DLB01', 'Q1', 'A ROY',
        'B SEN'),
       ('DV07 20030005003', current_date - 1400 + interval '12 hours', 'DLB01', 'Q2', 'C PAUL',
        'D GHOSH');

INSERT INTO rc_cancel (regn_no, cancel_dt, file_ref_no, approved_by, cancel_authority, reason,
                       deal_cd)
VALUES ('DS    0006', current_date - 1200, 'F/RC/2021/17', 'DTO KELMORE',
        'REGISTERING AUTHORITY', 'VEHICLE SCRAPPED AFTER ACCIDENT', 'CLERK1'),
       ('DS    0007', current_date - 1199, NULL, NULL, NULL, NULL, 'CLERK1');

-- Inspections: a transport vehicle against receipts DS000093 (and DS000095,
-- a receipt of no fee line), an unknown user, and the inspector's check of
-- vehicle DS 0001.
INSERT INTO fitness_info (f_reg_no, fee_rcpt_no, fit_chk_dt, op_dt, fit_result, deal_cd,
                          fare_mtr_no)
VALUES ('DS    0009', 'DS000093', current_date - 1197 + interval '11 hours 15 minutes',
        current_date - 1197 + interval '11 hours 20 minutes', 'P', 'MVI1', NULL),
       ('DS    0009', 'DS000095', current_date - 1196, current_date - 1196, 'P', 'MVI1', NULL),
       ('DS    0009', 'DS000096', current_date - 1195, current_date - 1195, 'P', 'GHOST', NULL),
       ('DS    0010', 'DS000101', current_date - 1100 + interval '10 hours',
        current_date - 1100 + interval '10 hours', 'P', 'MVI1', 'FM-NEW-0101'),
       ('DS    0010', 'DS000102', current_date - 1190, current_date - 1190, 'P', 'MVI1',
        'FM-OLD-0077');
INSERT INTO fitness_past (f_reg_no, fee_rcpt_no, fit_result, fit_chk_dt, fare_mtr_no, deal_cd,
                          op_dt)
VALUES ('DS    0010', 'DS000102', 'P', current_date - 1190, 'FM-OLD-0077', 'MVI1',
        current_date - 1190),
       ('DS    0010', 'DS000103', 'P', current_date - 1500, 'FM-OLD-0050', 'MVI1',
        current_date - 1500),
       ('DS    0011', 'DS000111', 'P', current_date - 1400, 'FM-PAST-0011', 'MVI1',
        current_date - 1400);
INSERT INTO pvt_mvi_chk (regn_no, op_dt, passed, deal_cd)
VALUES ('DS    0001', current_date - 1194 + interval '12 hours', 'Y', 'MVI1');

-- Owner names of new registrations: gone on a no-objection certificate,
-- and the earlier owner entry of a disposed application.
INSERT INTO owner_noc (regn_no, o_name, noc_dt)
VALUES ('DS    0021', 'UDAY NOC HOLDER', current_date - 1000);
INSERT INTO owner_admin (regn_no, rcpt_no, o_name, deal_cd, op_dt)
VALUES ('DS    0022', 'DS001405', 'TARUN PATHAK (EARLIER)', 'CLERK1', current_date - 1300);
