-- Postal forwarding letters. Receipts of this area start with PL (vehicle
-- postal fees), PP (permit postal fees) and PX (manual licence); inward
-- numbers 5101-5105.

INSERT INTO print_head (pnt_case, sno, head1, head2, print_desc)
SELECT 'FWD', 6, 'District Transport Office, Kelmore', 'Motor Vehicles Department',
       'Drovania Transport Department'
WHERE NOT EXISTS (SELECT 1 FROM print_head WHERE sno = 6);

-- Postal-fee receipts: one vehicle; two vehicles; a vehicle with no owner row;
-- a fee for another purpose only.
INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd) VALUES
    ('PL000001', 'DK000 0001', 200, current_date - 1 + time '10:00', 'CASHIER1'),
    ('PL000002', 'DK000 0002', 200, current_date - 1 + time '10:05', 'CASHIER1'),
    ('PL000002', 'DK000 0003', 200, current_date - 1 + time '10:05', 'CASHIER1'),
    ('PL000003', 'ZZ999 9999', 200, current_date - 1 + time '10:10', 'CASHIER1'),
    ('PL000004', 'DK000 0004', 20, current_date - 1 + time '10:15', 'CASHIER1'),
    ('PL000005', 'DK000 0005', 200, current_date - 2 + time '09:00', 'CASHIER1');

-- Approvals and card issues of those vehicles (one approved late on its day).
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by) VALUES
    ('DK000 0001', 'PL000001', 20, current_date + time '09:30', 'Y', 'CLERK1'),
    ('DK000 0002', 'PL000002', 19, current_date + time '23:15', 'Y', 'CLERK1'),
    ('DK000 0005', 'PL000005', 50, current_date - 1 + time '11:00', 'Y', 'CLERK1'),
    ('DK000 0006', 'PP000001', 901, current_date + time '12:00', 'Y', 'CLERK1');
INSERT INTO rc_ia_to_be (rcpt_no, vehregno, rcissuedate, status) VALUES
    ('PL000001', 'DK000 0001', current_date + time '14:00', 0);

-- Cards printed for the postal-fee receipts today.
INSERT INTO tpx_cumm_print (regn_no, rcpt_no, print_dt) VALUES
    ('DK000 0001', 'PL000001', current_date + time '08:00'),
    ('DK000 0002', 'PL000002', current_date + time '08:10');

-- A permit postal fee for a vehicle with two permits, and one for a vehicle
-- with no permit.
INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd) VALUES
    ('PP000001', current_date - 1 + time '11:00', 'DK000 0006', 200, 35, 0, 'CASHIER2'),
    ('PP000002', current_date - 1 + time '11:05', 'DK000 0007', 200, 35, 0, 'CASHIER2');
INSERT INTO goods_permit (p_reg_no, pmt_no, val_to) VALUES
    ('DK000 0006', 'PMT/DK/0601', current_date + 365),
    ('DK000 0006', 'PMT/DK/0602', current_date + 730);

-- Licence applications with the postal fee paid on their latest inward row:
-- 5101 issued; 5102 workflow pending; 5103 fee not paid; 5104 name and address
-- with an apostrophe, a comma and stars.
INSERT INTO pelorin.inward (inwardno, inname, inchassisno, inscno, indt) VALUES
    (5101, 'MIRA DEKA', 'DV07 20215105101', 95101, current_date - 3),
    (5102, 'PORAN BORA', 'DV07 20225105102', 95102, current_date - 3),
    (5103, 'JUNU DAS', 'DV07 20235105103', 95103, current_date - 3),
    (5104, 'ANIL O''NEIL', 'DV07 20245105104', 95104, current_date - 3);
INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd) VALUES
    (95101, 1, 110), (95102, 1, 110), (95103, 1, 20), (95104, 1, 110);
INSERT INTO pelorin.ddlicense (dlinwardno, dlno, dlname, dlpadd1, dlpadd2, dlpadd3, dlppincd) VALUES
    (5101, 'DV07 20215105101', 'MIRA DEKA', 'HOUSE 4', 'WARD 2', 'KELMORE', '781001'),
    (5102, 'DV07 20225105102', 'PORAN BORA', 'HOUSE 5', 'WARD 3', 'KELMORE', '781001'),
    (5103, 'DV07 20235105103', 'JUNU DAS', 'HOUSE 6', 'WARD 4', 'KELMORE', '781002'),
    (5104, 'DV07 20245105104', 'ANIL*O''NEIL', 'FLAT 2, BLOCK C', 'LANE 1', 'KELMORE', '781003');
INSERT INTO pelorin.wflow (wfinwardno, wfaccd, wfusid, wfdt) VALUES
    (5101, 103, 'LUSER1', current_date - 1 + time '15:00'),
    (5102, 103, NULL, NULL),
    (5104, 103, 'LUSER1', current_date + time '16:00');

-- Licence cards activated (5101 today, 5104 yesterday), with
-- their pushes to the card system.
INSERT INTO pelorin.dl_ia_to_be (dlno, dlnumber, dlvaldate) VALUES
    ('DV07 20215105101', 'DV07 20215105101', current_date + time '10:00'),
    ('DV07 20245105104', 'DV07 20245105104', current_date - 1 + time '10:00');
INSERT INTO pelorin.dl_info (dlnumber, name, dlimgseqno, datepushed) VALUES
    ('DV07 20215105101', 'MIRA DEKA', 1, current_date + time '09:00'),
    ('DV07 20245105104', 'ANIL O''NEIL', 1, current_date - 1 + time '09:00');

-- A manually issued licence and its arrear receipt.
INSERT INTO pelorinkms.ddlicense (dlno, dlname, dlpadd1, dlpadd2, dlpadd3, dlppincd) VALUES
    ('DV07 M0001', 'RITA KALITA', 'HOUSE 9', 'WARD 7', 'KELMORE', '781004');
INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_user_cd, arrear_dt, headno, remarks)
VALUES ('PX000001', 'CASHIER1', current_date - 1 + time '12:00', 49, 'DV07 M0001');

-- The log: the letter of PL000005 printed two days ago, and a returned-card
-- reprint row of the same receipt.
INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1,
                               add2, add3, pincd, flag)
SELECT 'RC/' || to_char(current_date - 2, 'YY') || '/1', 'RC', 'PL000005', 'DK000 0005',
       current_date - 2, 'ADMIN', o_name, add1, add2, city, pincode, 'N'
FROM owner WHERE regn_no = 'DK000 0005'
UNION ALL
SELECT 'RC/' || to_char(current_date - 1, 'YY') || '/R1/1', 'RC', 'PL000005', 'DK000 0005',
       current_date - 1, 'ADMIN', o_name, add1, add2, city, pincode, 'R'
FROM owner WHERE regn_no = 'DK000 0005';
