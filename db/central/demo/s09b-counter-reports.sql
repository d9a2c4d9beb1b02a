-- Registration counter look-ups and reports: vehicles DR 0001 to DR 0023
-- (series "DR", key 'DR    00nn'), receipts DR0000nn, fitness receipts
-- FR0000nn. See README.md, "Counter look-ups and reports".

INSERT INTO transaction_mast (pur_cd, a_desc)
SELECT 72, 'DUPLICATE TAX TOKEN' WHERE NOT EXISTS (SELECT 1 FROM transaction_mast WHERE pur_cd = 72);
INSERT INTO action (a_code, a_desc)
SELECT 72, 'DUPLICATE TAX TOKEN' WHERE NOT EXISTS (SELECT 1 FROM action WHERE a_code = 72);

INSERT INTO dealer (dealer_cd, dealer) VALUES
    ('101', 'KELMORE MOTORS'), ('102', 'DARANG AUTO WORLD'), ('103', 'BELTOLA WHEELS'),
    ('104', 'NORTH GATE AUTOMOBILES'), ('105', 'RIVERSIDE MOTORS');

-- Two inspectors share one description.
INSERT INTO fit_officer (code, odesc) VALUES (1, 'A K DAS'), (2, 'B BORA'), (3, 'A K DAS');

-- n, registered on, class, father's name (personal data), dealer, receipt of the registration.
INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, city, vh_class, maker, fuel,
                   chasi_no, eng_no, body_tp, color, pvt_com, tax_opt, dealer_cd, rto_cd,
                   rcpt_no, deal_cd, op_dt)
SELECT 'DR    ' || lpad(n::text, 4, '0'), d, 'OWNER DR ' || n, f, 'HOUSE NO ' || n, 'KELMORE',
       c, '105', '2', 'CHDR' || lpad(n::text, 8, '0'), 'ENDR' || lpad(n::text, 8, '0'),
       'SAL', 'WHITE', 'PV', 'Q', dl, 7, r, 'CLERK1', d
FROM (VALUES
    -- receipt status: found by its receipt, and by the registration number
    (1, current_date - 60 + time '10:00', 'RAMEN DAS', '3', '101', 'DR000001'),
    (2, current_date - 700 + time '10:00', 'HARI NATH', '3', '102', NULL),
    -- approvals of one day (40 days ago)
    (3, current_date - 41 + time '10:00', 'SURESH BORA', '3', '101', 'DR000004'),
    (4, current_date - 41 + time '10:00', 'TARUN DAS', '7', '103', 'DR000005'),
    (5, current_date - 400 + time '10:00', 'NAREN DAS', '8', '104', NULL),
    (6, current_date - 41 + time '10:00', 'BIREN DAS', '3', '105', 'DR000008'),
    -- registered today: three classes
    (7, current_date + time '10:00', 'RAMEN DAS', '3', '101', 'DR000030'),
    (8, current_date + time '10:30', NULL, '3', '101', 'DR000031'),
    (9, current_date + time '11:00', NULL, '7', '102', 'DR000032'),
    (10, current_date + time '11:30', 'HARI DAS', '7', '102', 'DR000033'),
    (11, current_date + time '12:00', 'NAREN NATH', '8', '103', 'DR000034'),
    -- duplicate tax token
    (12, current_date - 900 + time '10:00', 'HARI BORA', '3', '101', NULL),
    (13, current_date - 900 + time '10:00', 'HARI BORA', '3', '101', NULL),
    (14, current_date - 900 + time '10:00', 'HARI BORA', '3', '101', NULL),
    (15, current_date - 900 + time '10:00', 'HARI BORA', '3', '101', NULL),
    (16, current_date - 900 + time '10:00', 'HARI BORA', '3', '101', NULL),
    -- plate status
    (17, current_date - 30 + time '10:00', 'RAMEN DAS', '3', '101', 'DR000020'),
    (18, current_date - 29 + time '10:00', 'RAMEN DAS', '3', '101', 'DR000021'),
    (19, current_date - 28 + time '10:00', 'RAMEN DAS', '3', '101', 'DR000022'),
    (20, current_date - 27 + time '10:00', 'RAMEN DAS', '3', '101', 'DR000023'),
    (21, current_date - 26 + time '10:00', 'RAMEN DAS', '3', '101', 'DR000024'),
    (22, current_date - 25 + time '10:00', 'RAMEN DAS', '3', '101', NULL),
    (23, current_date - 4000 + time '10:00', 'RAMEN DAS', '3', '101', 'DR000026')
) AS v (n, d, f, c, dl, r);

-- n, receipt, vehicle named on the receipt, purpose, fee, day (days back) of the receipt.
INSERT INTO account (recp_no, a_reg_no, pur_cd, fees, recp_dt, deal_cd)
SELECT r, g, p, f, current_date - b + time '10:15', 'CASHIER1'
FROM (VALUES
    -- a new registration names no vehicle yet
    ('DR000001', NULL, 19, 300.00, 61),
    ('DR000001', NULL, 99, 40.00, 61),
    ('DR000001', NULL, 100, 20.00, 61),
    ('DR000002', 'DR    0002', 20, 150.00, 10),
    ('DR000002', 'DR    0002', 99, 40.00, 10),
    -- a receipt whose vehicle has no record
    ('DR000003', 'DR    0098', 20, 150.00, 10),
    -- duplicate tax tokens
    ('DR000010', 'DR    0012', 72, 20.00, 5),
    ('DR000011', 'DR    0013', 72, 20.00, 5),
    ('DR000012', 'DR    0014', 72, 20.00, 5),
    ('DR000013', 'DR    0015', 72, 20.00, 5),
    ('DR000014', 'DR    0016', 72, 20.00, 5),
    -- plate status: new registrations, and one re-assignment
    ('DR000020', 'DR    0017', 19, 300.00, 30),
    ('DR000021', 'DR    0018', 19, 300.00, 29),
    ('DR000022', 'DR    0019', 19, 300.00, 28),
    ('DR000023', 'DR    0020', 19, 300.00, 27),
    ('DR000024', 'DR    0021', 19, 300.00, 26),
    ('DR000025', 'DR    0022', 9, 500.00, 25),
    ('DR000026', 'DR    0023', 19, 300.00, 4000)
) AS v (r, g, p, f, b);

-- The fitness fee taken on the new registration's receipt.
INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine, deal_cd)
VALUES ('DR000001', current_date - 61 + time '10:15', NULL, 200.00, 0, 'CASHIER1');

INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by)
SELECT 'DR    ' || lpad(n::text, 4, '0'), r, p, current_date - b + t, f, u
FROM (VALUES
    (1, 'DR000001', 19, 59, time '11:00', 'Y', 'CLERK1'),
    (1, 'DR000001', 11, 60, time '16:00', 'Y', 'MVI1'),
    (2, 'DR000002', 20, 9, time '00:00', 'Y', 'CLERK1'),
    -- the day 40 days back, at several times of day
    (3, 'DR000004', 19, 40, time '10:30', 'Y', 'CLERK1'),
    (4, 'DR000005', 19, 40, time '11:00', 'H', 'CLERK1'),
    (5, 'DR000006', 20, 40, time '12:00', 'Y', 'ADMIN'),
    (5, 'DR000007', 39, 40, time '13:00', 'Y', 'ADMIN'),
    (6, 'DR000008', 19, 40, time '14:00', 'N', 'CLERK1'),
    (6, 'DR000009', 20, 40, time '14:30', 'R', 'CLERK1'),
    -- registered today
    (7, 'DR000030', 11, 0, time '00:00', 'Y', 'MVI1'),
    (7, 'DR000030', 19, 0, time '00:00', 'Y', 'CLERK1'),
    (9, 'DR000032', 11, 0, time '00:00', 'N', 'MVI1'),
    (11, 'DR000034', 11, 0, time '00:00', 'Y', 'MVI1'),
    (11, 'DR000034', 19, 0, time '00:00', 'H', 'CLERK1'),
    -- duplicate tax tokens: the token receipts, and conversions (purpose 49)
    (12, 'DR000010', 72, 4, time '11:00', 'Y', 'CLERK1'),
    (13, 'DR000011', 72, 4, time '11:00', 'Y', 'CLERK1'),
    (14, 'DR000012', 72, 4, time '11:00', 'Y', 'CLERK1'),
    (14, 'DR000090', 49, 300, time '11:00', 'Y', 'CLERK1'),
    (14, 'DR000091', 49, 200, time '11:00', 'N', 'CLERK1'),
    (15, 'DR000013', 72, 4, time '11:00', 'N', 'CLERK1'),
    (16, 'DR000014', 72, 4, time '11:00', 'Y', 'CLERK1'),
    (16, 'DR000092', 49, 100, time '11:00', 'Y', 'CLERK1'),
    -- plate status, in the evening (after the day's other approvals)
    (17, 'DR000020', 19, 29, time '18:00', 'Y', 'CLERK1'),
    (18, 'DR000021', 19, 28, time '18:00', 'Y', 'CLERK1'),
    (19, 'DR000022', 19, 27, time '18:00', 'Y', 'CLERK1'),
    (20, 'DR000023', 19, 26, time '18:00', 'Y', 'CLERK1'),
    (21, 'DR000024', 19, 25, time '18:00', 'H', 'CLERK1'),
    (23, 'DR000026', 19, 3999, time '11:00', 'Y', 'CLERK1')
) AS v (n, r, p, b, t, f, u);

-- Two clearances of DR 0003 (listed once); the tokens' latest clearances.
INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt, op_dt, deal_cd)
SELECT 'DR    ' || lpad(n::text, 4, '0'), current_date - b, current_date - b,
       current_date + e, o, current_date - b + time '09:00', 'CLERK1'
FROM (VALUES
    (3, 45, 320, 'Q'), (3, 42, 323, 'Q'), (6, 42, 323, 'Q'),
    (12, 400, -35, 'Q'), (12, 30, 200, 'Q'),
    (13, 400, -35, 'Q'), (13, 30, 200, 'l'),
    (18, 29, 100, 'Q'), (20, 27, 100, 'Q'), (22, 25, 100, 'Q')
) AS v (n, b, e, o);

-- Road-tax lines: 'B' and no mode do not count.
INSERT INTO rd_tax (recp_no, recp_dt, r_reg_no, tax_mode, pur_cd, tax_amt, fine, deal_cd) VALUES
    ('DRT00013', current_date - 300, 'DR    0013', 'B', 58, 1000, 0, 'CASHIER1'),
    ('DRT00014', current_date - 300, 'DR    0013', NULL, 58, 1000, 0, 'CASHIER1'),
    ('DRT00015', current_date - 300, 'DR    0014', 'Q', 58, 1000, 0, 'CASHIER1'),
    ('DRT00016', current_date - 300, 'DR    0016', 'Q', 58, 1000, 0, 'CASHIER1');

-- Inspections 50 to 48 days back; the last late on its day. One by an unknown
-- inspector, one of a registration without a vehicle record.
INSERT INTO fitness_info (f_reg_no, fee_rcpt_no, fit_result, fit_valid_to, off1_cd, op_dt,
                          deal_cd)
SELECT g, r, 'P', current_date + 300, o, current_date - b + t, 'MVI1'
FROM (VALUES
    ('DR    0003', 'FR000001', '1', 50, time '09:00'),
    ('DR    0004', 'FR000002', '2', 49, time '12:00'),
    ('DR    0005', 'FR000003', '3', 48, time '18:30'),
    ('DR    0006', 'FR000004', '9', 49, time '12:00'),
    ('DR    0097', 'FR000005', '1', 49, time '12:00')
) AS v (g, r, o, b, t);
-- Today's vehicles: results P and F, and one without a result.
INSERT INTO fitness_info (f_reg_no, fee_rcpt_no, fit_result, op_dt, deal_cd) VALUES
    ('DR    0007', 'FR000007', 'P', current_date + time '10:00', 'MVI1'),
    ('DR    0008', 'FR000008', 'F', current_date + time '10:00', 'MVI1'),
    ('DR    0009', 'FR000009', 'P', current_date + time '10:00', 'MVI1'),
    ('DR    0010', 'FR000010', NULL, current_date + time '10:00', 'MVI1');
INSERT INTO pvt_mvi_chk (regn_no, op_dt, passed) VALUES
    ('DR    0008', current_date + time '10:00', 'Y'),
    ('DR    0009', current_date + time '10:00', 'Y');

-- Plate orders: old system without and with plates, new system without and
-- with plates; the re-assigned number and its day.
INSERT INTO hsrp_upload (regn_no, rcpt_no, file_no, file_dt, flag) VALUES
    ('DR    0018', 'DR000021 ', ' OLD0001.TXT', to_char(current_date - 25, 'YYYY/MM/DD'), 'Y'),
    ('DR    0021', 'DR000024', 'OLD0002.TXT', to_char(current_date - 22, 'YYYY/MM/DD'), 'Y');
INSERT INTO hsrp (rcpt_no, f_plate_no, fit_dt) VALUES
    (' DR000024', 'HPDR0021F', current_date - 20);
INSERT INTO vt_owner_hsrp (regn_no, rcpt_no, flat_file, op_dt, hsrp_flag, deal_cd,
                           hsrp_no_front, hsrp_no_back, hsrp_fix_dt) VALUES
    ('DR    0019', 'DR000022', 'NEW0001.TXT', current_date - 24 + time '16:00', 'N', 'CLERK1',
     NULL, NULL, NULL),
    ('DR    0022', 'DR000025', 'NEW0002.TXT', current_date - 23 + time '16:00', 'Y', 'CLERK1',
     'HFDR0022', 'HBDR0022', current_date - 18),
    ('DR    0023', 'DR000026', 'NEW0000.TXT', current_date - 3990 + time '16:00', 'Y', 'CLERK1',
     'HFDR0023', 'HBDR0023', current_date - 3980);
INSERT INTO re_assign (rcpt_no, new_regn_no, op_dt) VALUES
    ('DR000025', 'DR    0022', current_date - 24 + time '15:00');
