-- Postal address stickers. Vehicles DK022 0101-0402, receipts PS22xxxx
-- (vehicle postal fees) and PQ22xxxx (permit postal fees), inward numbers
-- 52201-52203. Names with apostrophes and stars, missing address lines,
-- approvals late on a day, an owner renamed after a sticker.
INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, add2, city, pincode) VALUES
    ('DK022 0101', DATE '2015-03-01', 'ROSE D''SOUZA', 'PETER D''SOUZA', 'HOUSE 1', NULL, 'KELMORE', '781001'),
    ('DK022 0102', DATE '2015-03-02', 'BINU GOGOI', 'RATUL GOGOI', 'HOUSE 2', 'WARD 7', 'KELMORE', '781002'),
    ('DK022 0201', DATE '2016-01-10', 'MAINA O''HARA', 'JOHN O''HARA', NULL, NULL, 'DURAPUR', '781010'),
    ('DK022 0202', DATE '2016-01-11', 'KOKILA BARUAH', 'HEMEN BARUAH', 'LANE 3', 'WARD 1', 'DURAPUR', '781011'),
    ('DK022 0203', DATE '2016-01-12', 'NEW NAME SAIKIA', 'OLD FATHER', 'LANE 4', 'WARD 2', 'DURAPUR', '781012'),
    ('DK022 0301', DATE '2017-05-01', 'ARUP KALITA', 'BIREN KALITA', 'ROAD 5', 'WARD 9', 'KELMORE', '781003'),
    ('DK022 0302', DATE '2017-05-02', 'JAYA NATH', NULL, NULL, 'WARD 4', 'KELMORE', NULL);

-- Permit approvals with the permit postal fee: one late on today, one
-- yesterday with two permits.
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by) VALUES
    ('DK022 0101', 'PQ220101', 901, current_date + time '23:40', 'Y', 'CLERK1'),
    ('DK022 0102', 'PQ220102', 904, current_date - 1 + time '10:00', 'Y', 'CLERK1');
INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine, dl_cd) VALUES
    ('PQ220101', current_date - 2 + time '11:00', 'DK022 0101', 200, 35, 0, 'CASHIER2'),
    ('PQ220102', current_date - 2 + time '11:05', 'DK022 0102', 200, 35, 0, 'CASHIER2');
INSERT INTO goods_permit (p_reg_no, pmt_no, val_to) VALUES
    ('DK022 0101', 'PMT/DK/2201', current_date + 365),
    ('DK022 0102', 'PMT/DK/2202', current_date + 365),
    ('DK022 0102', 'PMT/DK/2203', current_date + 730);

-- Cards activated (0201) and updated (0202, 0203) with the postal fee paid;
-- 0203 was stickered under the owner's earlier name.
INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd) VALUES
    ('PS220201', 'DK022 0201', 200, current_date - 3 + time '10:00', 'CASHIER1'),
    ('PS220202', 'DK022 0202', 200, current_date - 3 + time '10:05', 'CASHIER1'),
    ('PS220203', 'DK022 0203', 200, current_date - 3 + time '10:10', 'CASHIER1'),
    ('PS220301', 'DK022 0301', 200, current_date - 1 + time '09:00', 'CASHIER1'),
    ('PS220302', 'DK022 0302', 200, current_date - 1 + time '09:05', 'CASHIER1');
INSERT INTO rc_ia_to_be (rcpt_no, vehregno, rcissuedate, status) VALUES
    ('PS220201', 'DK022 0201', current_date - 1 + time '12:00', 0);
INSERT INTO smart_card_update (regn_no, rcpt_no, pur_cd, op_dt, status) VALUES
    ('DK022 0202', 'PS220202', '20', current_date - 1 + time '12:30', 1),
    ('DK022 0203', 'PS220203', '20', current_date - 1 + time '12:40', 1);
INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1, add2, add3, pincd, flag) VALUES
    ('RC/00/901', 'RC', 'PS220203', 'DK022 0203', DATE '2000-06-01', 'ADMIN', 'OLD NAME SAIKIA', 'LANE 4', 'WARD 2', 'DURAPUR', '781012', 'N');

-- Registration approvals with the postal fee: one late on today, one
-- yesterday for an owner with no first address line and no pin code.
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by) VALUES
    ('DK022 0301', 'PS220301', 50, current_date + time '23:50', 'Y', 'CLERK1'),
    ('DK022 0302', 'PS220302', 20, current_date - 1 + time '16:00', 'Y', 'CLERK1');

-- Licence approvals with fee code 110: one late on today with stars and an
-- apostrophe in the name and no phone, one yesterday with a phone.
INSERT INTO pelorin.inward (inwardno, inname, inchassisno, inscno, indt) VALUES
    (52201, 'RAHUL D''COSTA', 'DV07 20225220101', 952201, current_date - 4),
    (52202, 'MINU HAZARIKA', 'DV07 20225220201', 952202, current_date - 4);
INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd) VALUES
    (952201, 1, 110), (952202, 1, 110);
INSERT INTO pelorin.ddlicense (dlinwardno, dlno, dlname, dlpadd1, dlpadd2, dlpadd3, dlppincd, dltele) VALUES
    (52201, 'DV07 20225220101', 'RAHUL*D''COSTA', 'FLAT 9', NULL, 'KELMORE', '781004', NULL),
    (52202, 'DV07 20225220201', 'MINU HAZARIKA', 'HOUSE 12', 'WARD 6', 'KELMORE', '781005', '9864000001');
INSERT INTO pelorin.wflow (wfinwardno, wfaccd, wfusid, wfdt) VALUES
    (52201, 103, 'LUSER1', current_date + time '23:55'),
    (52202, 103, 'LUSER1', current_date - 1 + time '11:00');

-- Forwarding letters of this area's cards, for the returned-card entry, and one
-- card already recorded as returned.
INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1, add2, add3, pincd, flag) VALUES
    ('RC/00/931', 'RC', 'PS220301', 'DK022 0301', DATE '2000-06-02', 'ADMIN', 'ARUP KALITA', 'ROAD 5', NULL, 'KELMORE', '781003', 'N'),
    ('PMT/00/932', 'PMT', 'PQ220102', 'PMT/DK/2202', DATE '2000-06-02', 'ADMIN', 'BINU GOGOI', 'HOUSE 2', 'WARD 7', 'KELMORE', '781002', 'N'),
    ('DL/00/933', 'DL', '52202', 'DV07 20225220201', DATE '2000-06-02', 'ADMIN', 'MINU HAZARIKA', 'HOUSE 12', 'WARD 6', 'KELMORE', '781005', 'N');
INSERT INTO tpx_card_return (ref_no, reason, type, deal_cd, edate, return_date) VALUES
    ('DK022 0102', 'Addresse Left', 'RC', 'CASHIER1', current_date - 5, current_date - 6);

-- Dispatch trails (vehicles DT022 0001-0002, receipts PT22xxxx and PU22xxxx,
-- inward numbers 52211-52213). Their letters are dated in 2000 so that they
-- never decide a serial of today.
-- PT220001: approved for two purposes by two verifiers, a third approval the
-- same as the first in every column shown, one not approved and one of a
-- purpose that is no registration; activated, and a letter whose printer is
-- unknown.
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by) VALUES
    ('DT022 0001', 'PT220001', 50, current_date - 3 + time '10:00', 'Y', 'CLERK1'),
    ('DT022 0001', 'PT220001', 55, current_date - 3 + time '10:00', 'Y', 'CLERK1'),
    ('DT022 0001', 'PT220001', 20, current_date - 3 + time '11:30', 'Y', 'MVI1'),
    ('DT022 0001', 'PT220001', 39, current_date - 3 + time '12:00', 'N', 'CLERK1'),
    ('DT022 0001', 'PT220001', 81, current_date - 3 + time '12:30', 'Y', 'CLERK1');
INSERT INTO rc_ia_to_be (rcpt_no, vehregno, rcissuedate, status, deal_cd) VALUES
    ('PT220001', 'DT022 0001', current_date - 2 + time '15:20', 0, 'CARDOP1'),
    ('PT220001', 'DT022 0001', current_date - 1 + time '09:00', 1, 'CARDOP2');
-- PU220001: a permit approval with its postal fee and its letter; PU220002 an
-- approval whose fee is not the postal fee.
INSERT INTO pmtfee (recp_no, veh_no, fee_pur) VALUES
    ('PU220001', 'DT022 0002', 200), ('PU220002', 'DT022 0002', 99);
INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by) VALUES
    ('DT022 0002', 'PU220001', 901, current_date - 4 + time '09:00', 'Y', 'CLERK1'),
    ('DT022 0002', 'PU220002', 902, current_date - 4 + time '09:30', 'Y', 'CLERK1');
INSERT INTO goods_permit (p_reg_no, pmt_no) VALUES ('DT022 0002', 'PMT/DT/2201');
-- 52211: approved, pushed, activated and its letter printed; 52212 refused in
-- the workflow; 52213 paid at the cash window (no approval shown), pushed
-- without a user and its letter printed.
INSERT INTO pelorin.inward (inwardno, inname, inchassisno, inscno, indt) VALUES
    (52211, 'JOY BARUAH', 'DV07 20225221101', 952211, current_date - 10),
    (52212, 'RINA DAS', 'DV07 20225221201', 952212, current_date - 10),
    (52213, 'TAPAN NATH', 'DV07 20225221301', 952213, current_date - 10);
INSERT INTO pelorin.wflow (wfinwardno, wfaccd, wfusid, wfdt, wfrejection) VALUES
    (52211, 103, 'LUSER1', current_date - 9 + time '14:00', NULL),
    (52212, 103, 'LUSER2', current_date - 9 + time '15:00', 'PHOTO NOT CLEAR'),
    (52213, 103, 'LUSER1', current_date - 9 + time '16:00', NULL);
INSERT INTO pelorin.paychw (scrutinyno) VALUES (952213);
INSERT INTO pelorin.apprdl_back (adlno, ainwardno, apushtime, ausid) VALUES
    ('DV07 20225221101', 52211, current_date - 8 + time '10:00', 'PUSHER1'),
    ('DV07 20225221301', 52213, current_date - 8 + time '11:00', NULL);
INSERT INTO pelorin.ddlicense (dlinwardno, dlno, dlname, dlseqno) VALUES
    (52211, 'DV07 20225221101', 'JOY BARUAH', 7);
INSERT INTO pelorin.dl_info (dlnumber, name, seqno, datepushed) VALUES
    ('DV07 20225221101', 'JOY BARUAH', 7, current_date - 8);
INSERT INTO pelorin.dl_ia_to_be (dlnumber, seqno, dlvaldate, drto1name) VALUES
    ('DV07 20225221101', 7, current_date - 7 + time '12:00', 'OFFICER A');
INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1, add2, add3, pincd, flag) VALUES
    ('RC/00/941', 'RC', 'PT220001', 'DT022 0001', DATE '2000-05-10', NULL, 'PABAN DEKA', 'ROAD 1', 'WARD 1', 'KELMORE', '781001', 'N'),
    ('PMT/00/942', 'PMT', 'PU220001', 'PMT/DT/2201', DATE '2000-05-10', 'ADMIN', 'PABAN DEKA', 'ROAD 1', 'WARD 1', 'KELMORE', '781001', 'N'),
    ('DL/00/943', 'DL', '52211', 'DV07 20225221101', DATE '2000-05-10', 'ADMIN', 'JOY BARUAH', 'LANE 3', 'WARD 2', 'KELMORE', '781002', 'N'),
    ('DL/00/944', 'DL', '52213', 'DV07 20225221301', DATE '2000-05-10', 'ADMIN', 'TAPAN NATH', 'LANE 4', 'WARD 2', 'KELMORE', '781002', 'N');
