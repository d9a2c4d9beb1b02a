-- Vehicle statistics: code tables, vehicles DV 0001 to DV 0012 (series
-- "DV", key 'DV    00nn') registered 20 to 9 days ago with approvals,
-- policies, financiers, clearances and goods permits; printed permits,
-- pending licence applications 5401-5406 and three temporary registrations
-- of three days ago. See README.md, "Vehicle statistics".

INSERT INTO owcode (code, odesc) VALUES ('1', 'INDIVIDUAL'), ('2', 'COMPANY'), ('3', 'GOVERNMENT');
INSERT INTO regn_type (code, regdesc) VALUES ('N', 'NEW'), ('R', 'RE-REGISTERED'), ('T', 'TEMPORARY');
INSERT INTO veh_norms (code, description) VALUES ('N1', 'NORM I'), ('N2', 'NORM II'), ('N3', 'NORM III');
INSERT INTO iccode (code, cname) VALUES
    ('IC1', 'DROVANIA GENERAL INSURANCE'), ('IC2', 'KELMORE MUTUAL ASSURANCE'),
    ('IC3', 'O''NEIL AND SONS INSURANCE');

-- n, days ago, class, maker, model, fuel, owner type, body, regn type, tax,
-- dealer, norms, AC, audio, video, pvt_com, price, city
INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, add2, city, pincode, vh_class, maker,
                   maker_model, fuel, owner_cd, body_tp, regn_type, tax_opt, dealer_cd, norms,
                   ac_fitted, audio_fitted, video_fitted, pvt_com, sale_amt, pan_no, fit_dt,
                   chasi_no, eng_no, deal_cd, op_dt)
SELECT 'DV    ' || lpad(n::text, 4, '0'), current_date - d + time '11:00', 'OWNER DV ' || n,
       'FATHER DV ' || n, 'HOUSE NO ' || n, 'WARD ' || n, city, '781' || lpad(n::text, 3, '0'),
       cl, mk, md, fu, ow, bd, rt, tx, dl, nm, ac, au, vi, pc, pr,
       CASE WHEN n % 3 = 0 THEN NULL ELSE 'PANDV' || lpad(n::text, 5, '0') END,
       current_date + 300 * n, 'CHDV' || lpad(n::text, 8, '0'), 'ENDV' || lpad(n::text, 8, '0'),
       'CLERK1', current_date - d
FROM (VALUES
    (1, 20, '3', '101', 'AURA LX', '1', '1', 'SAL', 'N', 'L', '101', 'N3', 'Y', 'Y', 'N', 'PV', 650000, 'KELMORE'),
    (2, 19, '3', '101', 'AURA LX', '2', '1', 'SAL', 'N', 'L', '101', 'N3', 'Y', 'N', 'N', 'PV', 720000, 'KELMORE'),
    (3, 18, '1', '104', 'ZEPHYR 100', '1', '1', 'SOL', 'N', 'O', '102', 'N2', 'N', 'N', 'N', 'PV', 85000, NULL),
    (4, 17, '7', '105', 'HAULMAX 1612', '2', '2', 'OPN', 'N', 'Q', '103', 'N2', 'N', 'Y', 'N', 'TG', 1800000, 'DARANG'),
    (5, 16, '8', '106', 'METRO 40', '2', '3', 'BUS', 'N', 'Y', '103', 'N1', 'Y', 'Y', 'Y', 'TP', 2500000, 'BELTOLA'),
    (6, 15, '3', '102', 'CITYGO', '3', '1', 'SAL', 'R', 'M', NULL, NULL, 'Y', 'N', 'N', 'PV', 500000, 'KELMORE'),
    (7, 14, '9', '102', 'CITYGO', '1', '2', 'SAL', 'N', 'E', '104', 'N3', 'N', 'N', 'Y', 'TC', 500000, 'KELMORE'),
    (8, 13, '999', '103', 'TRAILBLAZE', NULL, NULL, NULL, NULL, NULL, '109', 'N9', NULL, NULL, NULL, 'PV', 500000, 'KELMORE'),
    (9, 12, '1', NULL, NULL, '1', '1', 'SOL', 'T', 'X', '102', 'N2', 'N', 'N', 'N', 'PV', 90000, 'RIVERSIDE'),
    (10, 11, '7', '105', 'HAULMAX 1612', '2', '2', 'CLB', 'N', 'Q', '103', 'N2', 'N', 'N', 'N', 'TG', 1500000, 'DARANG'),
    (11, 10, '2', '104', 'ZEPHYR 100', '1', '1', 'SOL', 'N', 'L', '105', 'N3', 'N', 'Y', 'N', 'PV', 75000, 'KELMORE'),
    (12, 9, '3', '101', 'AURA LX', '1', '1', 'SAL', 'N', 'L', '101', 'N3', 'Y', 'Y', 'Y', 'PV', 900000, 'KELMORE')
) AS v (n, d, cl, mk, md, fu, ow, bd, rt, tx, dl, nm, ac, au, vi, pc, pr, city);

-- Approvals: Y, H, N, none; vehicle 2 as new registration and backlog entry.
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by)
SELECT 'DV    ' || lpad(n::text, 4, '0'), 'DV' || lpad(n::text, 6, '0'), p,
       current_date - d + 1 + time '15:30', f, 'CLERK1'
FROM (VALUES (1, 20, 19, 'Y'), (2, 19, 19, 'Y'), (2, 19, 999, 'Y'), (3, 18, 19, 'H'),
             (4, 17, 19, 'Y'), (5, 16, 19, 'N'), (6, 15, 19, 'Y'), (7, 14, 999, 'Y'),
             (8, 13, 19, 'Y'), (9, 12, 19, 'R'), (10, 11, 19, 'Y'), (12, 9, 19, 'Y'),
             (4, 17, 901, 'Y'), (10, 11, 901, 'N')) AS v (n, d, p, f);

INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees)
SELECT 'DV' || lpad(n::text, 6, '0'), 'DV    ' || lpad(n::text, 4, '0'), p,
       current_date - d + time '10:30', 'CASHIER1', fee
FROM (VALUES (1, 20, 19, 600), (1, 20, 99, 40), (11, 10, 19, 300), (11, 10, 99, 40)) AS v (n, d, p, fee);

-- Policies: vehicle 1 two policies ending on the same latest day; vehicle 3
-- an older and a newer one; vehicle 6 a company without a code row.
INSERT INTO vehins (regn_no, ins_fr, ins_to, co_cd, pol_no)
SELECT 'DV    ' || lpad(n::text, 4, '0'), current_date - 20, current_date + t, co, 'POLDV' || n || co
FROM (VALUES (1, 345, 'IC1'), (1, 345, 'IC2'), (2, 340, 'IC3'), (3, 10, 'IC1'), (3, 350, 'IC2'),
             (4, 330, 'IC3'), (5, 300, 'IC1'), (6, 320, 'IC9'), (10, 200, 'IC1'), (12, 356, 'IC2'))
     AS v (n, t, co);

INSERT INTO hypth (h_reg_no, fncr_nm, fn_ad1, h_frdt)
VALUES ('DV    0004', 'NORTHERN FINANCE LTD', 'MAIN ROAD', current_date - 400),
       ('DV    0004', 'KELMORE CO-OPERATIVE BANK', 'MAIN ROAD', current_date - 17),
       ('DV    0005', 'STATE BANK OF DROVANIA', 'MAIN ROAD', current_date - 16);

INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt, op_dt, deal_cd)
VALUES ('DV    0004', current_date - 17, current_date - 17, current_date + 73, 'Q', current_date - 17, 'CLERK1'),
       ('DV    0010', current_date - 11, current_date - 11, current_date + 79, 'Q', current_date - 11, 'CLERK1');

INSERT INTO goods_permit (p_reg_no, pmt_no, val_to)
VALUES ('DV    0004', 'GP/DV/0004/A', current_date + 1800),
       ('DV    0004', 'GP/DV/0004/B', current_date + 900),
       ('DV    0010', 'GP/DV/0010', current_date + 1800);

-- Permits printed by two users in the last days.
INSERT INTO pmt_print (veh_no, prn_date, deal_cd)
SELECT 'DV    ' || lpad(n::text, 4, '0'), current_date - n % 3 + time '12:00',
       CASE WHEN n % 2 = 0 THEN 'CLERK1' ELSE 'CASHIER1' END
FROM generate_series(1, 6) AS g (n);

-- Licence applications 5401-5406 with open workflow steps; 5404's scrutiny is paid.
INSERT INTO pelorin.trans (trcd, trarcd, trname) VALUES (1, 1, 'LEARNER LICENCE'), (3, 1, 'RENEWAL OF DL');
INSERT INTO pelorin.action (accd, acname) VALUES (101, 'SCRUTINY'), (102, 'TEST'), (105, 'APPROVAL');
INSERT INTO pelorin.inward (inwardno, inname, inwardsl, intrcd, inscno, indt)
VALUES (5401, 'PENDING ONE', 1, 1, 95401, current_date - 5),
       (5402, 'PENDING TWO', 1, 1, 95402, current_date - 40),
       (5403, 'PENDING THREE', 1, 3, 95403, current_date - 300),
       (5404, 'PAID FOUR', 1, 3, 95404, current_date - 6),
       (5405, 'DONE FIVE', 1, 1, 95405, current_date - 2),
       (5406, 'DONE SIX', 1, 1, 95406, current_date - 1);
INSERT INTO pelorin.paychw (scrutinyno) VALUES (95404);
INSERT INTO pelorin.wflow (wfinwardno, wfinwardsl, wfaccd, wfusid, wfdt)
VALUES (5401, 1, 101, NULL, NULL), (5401, 1, 102, NULL, NULL), (5402, 1, 102, NULL, NULL),
       (5403, 1, 101, NULL, NULL), (5404, 1, 101, NULL, NULL),
       (5405, 1, 105, 'PLOFF1', current_date - 1 + time '16:00'),
       (5406, 1, 105, 'PLSUP1', current_date + time '09:00');

-- Temporary registrations of three days ago: DVT1 two fee receipts, DVT3 no dealer tax.
INSERT INTO rto.v_class_cd (veh_class, descr) VALUES ('1', 'MOTOR CYCLE'), ('3', 'MOTOR CAR');
INSERT INTO rto.color_cd (col_cd, color) VALUES ('W', 'WHITE'), ('R', 'RED');
INSERT INTO rto.maker_cd (maker_cd, descr) VALUES ('M01', 'ORVANE MOTORS'), ('M04', 'BRISCO TWO WHEELERS');
INSERT INTO rto.body_cd (body_cd, descr) VALUES ('SAL', 'SALOON'), ('SOL', 'SOLO');
INSERT INTO rto.temp_registration (reg_no, reg_dt, reg_to_dt, owner_nm, fhm_nm, prm_addr1, prm_addr2,
    prm_addr3, seats, year_manu, chesis_no, engin_no, ld_wt, un_wt, hp_name, tax_to, receipt_no,
    receipt_dt, veh_class, maker_cd, body_cd, col_cd, atax_amnt, tax_amnt, ptax_amnt, patax_amnt,
    actax_amnt, pactax_amnt, service_fee)
VALUES ('DVT1', current_date - 3, current_date + 27, 'TEMP OWNER ONE', 'TEMP FATHER ONE', 'HOUSE 1',
        'WARD 1', 'KELMORE', 5, 2026, 'CHDVT1', 'ENDVT1', 1600, 1100, 'NORTHERN FINANCE LTD',
        current_date + 27, 'TX0001', current_date - 3, '3', 'M01', 'SAL', 'W', 100, 2000, 0, 0, 0, NULL, 40),
       ('DVT2', current_date - 3, current_date + 27, 'TEMP OWNER TWO', 'TEMP FATHER TWO', 'HOUSE 2',
        'WARD 2', 'DARANG', 2, 2026, 'CHDVT2', 'ENDVT2', 260, 110, NULL,
        current_date + 27, 'TX0002', current_date - 3, '1', 'M04', 'SOL', 'R', 50, 500, 0, 0, 0, 0, 40),
       ('DVT3', current_date - 3, current_date + 27, 'TEMP OWNER THREE', 'TEMP FATHER THREE', 'HOUSE 3',
        'WARD 3', 'KELMORE', 2, 2026, 'CHDVT3', 'ENDVT3', 260, 110, NULL,
        current_date + 27, 'TX0003', current_date - 3, '1', 'M04', 'SOL', 'R', 50, 500, 0, 0, 0, 0, 40);
INSERT INTO rto.dealer_tax (reg_no, dealer_tax) VALUES ('DVT1', 300), ('DVT2', 150);
INSERT INTO rto.reg_account (reg_no, amnt, service_fee, receipt_no, log_dt)
VALUES ('DVT1', 600, 40, 'RA0001', current_date - 3), ('DVT1', 100, NULL, 'RA0002', current_date - 3),
       ('DVT2', 300, 40, 'RA0003', current_date - 3), ('DVT3', 300, 40, 'RA0004', current_date - 3);

-- The heading row of the pending counts.
INSERT INTO print_head (pnt_case, sno, head1, head2)
SELECT 'PND', 1, 'REGIONAL TRANSPORT OFFICE', 'KELMORE'
WHERE NOT EXISTS (SELECT 1 FROM print_head WHERE sno = 1);
