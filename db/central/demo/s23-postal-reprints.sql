-- Postal reprints of returned cards and activation-date licence stickers.
-- Vehicles DK023 0101-0107, receipts PS23xxxx (vehicle postal fees) and
-- PQ23xxxx (permit postal fees), permits PMT/DK/23xx, manual licences
-- DV07 M23xx, licences DV07 2023xxxxxxx with inward numbers 52301-52306.

-- Returned registration cards: 0101 once with its letter; 0102 returned
-- twice; 0103 without a letter; 0104 with letters of two receipts; 0105
-- reprinted last year with its present address; 0106 reprinted before its
-- owner moved. 0107 owns the returned permits.
INSERT INTO owner (regn_no, regn_dt, o_name, f_name, add1, add2, city, pincode) VALUES
    ('DK023 0101', DATE '2018-02-01', 'ANJALI BORA', 'TARUN BORA', 'HOUSE 11', 'WARD 3', 'KELMORE', '781021'),
    ('DK023 0102', DATE '2018-02-02', 'DEEPAK DAS', 'NAREN DAS', 'HOUSE 12', NULL, 'KELMORE', '781022'),
    ('DK023 0103', DATE '2018-02-03', 'GITA RAO', 'MOHAN RAO', 'HOUSE 13', 'WARD 4', 'DURAPUR', '781023'),
    ('DK023 0104', DATE '2018-02-04', 'HARI SEN', 'BIPIN SEN', 'HOUSE 14', 'WARD 5', 'DURAPUR', '781024'),
    ('DK023 0105', DATE '2018-02-05', 'IRA DUTTA', 'KAMAL DUTTA', 'HOUSE 15', 'WARD 6', 'KELMORE', '781025'),
    ('DK023 0106', DATE '2018-02-06', 'JOY PAUL', 'SUNIL PAUL', 'NEW LANE 16', 'WARD 7', 'KELMORE', '781026'),
    ('DK023 0107', DATE '2018-02-07', 'KIRAN ROY', 'AMAL ROY', 'HOUSE 17', NULL, 'DURAPUR', '781027');
INSERT INTO goods_permit (p_reg_no, pmt_no, val_to) VALUES
    ('DK023 0107', 'PMT/DK/2301', current_date + 365),
    ('DK023 0107', 'PMT/DK/2302', current_date + 365);

-- Manual licences: M2301 returned once; M2302 reprinted last year with its
-- present address.
INSERT INTO pelorinkms.ddlicense (dlno, dlname, dlswdof, dlpadd1, dlpadd2, dlpadd3, dlppincd, dltele) VALUES
    ('DV07 M2301', 'LATA MISRA', 'RAM MISRA', 'FLAT 21', NULL, 'KELMORE', '781031', '9864000231'),
    ('DV07 M2302', 'MALA SAHU', 'HARI SAHU', 'FLAT 22', 'WARD 2', 'KELMORE', '781032', NULL);

INSERT INTO tpx_card_return (ref_no, reason, type, deal_cd, edate, return_date) VALUES
    ('DK023 0101', 'Addresse Left', 'RC', 'CASHIER1', current_date - 20, current_date - 21),
    ('DK023 0102', 'Addresse Left', 'RC', 'CASHIER1', current_date - 30, current_date - 31),
    ('DK023 0102', 'Door Locked', 'RC', 'CASHIER1', current_date - 20, current_date - 21),
    ('DK023 0103', 'Addresse Left', 'RC', 'CASHIER1', current_date - 20, current_date - 21),
    ('DK023 0104', 'Insufficient Address', 'RC', 'CASHIER1', current_date - 20, current_date - 21),
    ('DK023 0105', 'Addresse Left', 'RC', 'CASHIER1', current_date - 400, current_date - 401),
    ('DK023 0106', 'Addresse Left', 'RC', 'CASHIER1', current_date - 400, current_date - 401),
    ('PMT/DK/2301', 'Addresse Left', 'PMT', 'CASHIER1', current_date - 20, current_date - 21),
    ('PMT/DK/2302', 'Addresse Left', 'PMT', 'CASHIER1', current_date - 20, current_date - 21),
    ('DV07 M2301', 'Addresse Left', 'DL', 'CASHIER1', current_date - 20, current_date - 21),
    ('DV07 M2302', 'Addresse Left', 'DL', 'CASHIER1', current_date - 400, current_date - 401);

-- Their letters (in 2000, apart from this year's numbering) and the
-- reprints: RC and DL reprint serials of last year, a permit's of this year.
INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1, add2, add3, pincd, flag) VALUES
    ('RC/00/961', 'RC', 'PS230101', 'DK023 0101', DATE '2000-06-05', 'ADMIN', 'ANJALI BORA', 'HOUSE 11', 'WARD 3', 'KELMORE', '781021', 'N'),
    ('RC/00/942', 'RC', 'PS230102', 'DK023 0102', DATE '2000-06-05', 'ADMIN', 'DEEPAK DAS', 'HOUSE 12', NULL, 'KELMORE', '781022', 'N'),
    ('RC/00/943', 'RC', 'PS230104', 'DK023 0104', DATE '2000-06-05', 'ADMIN', 'HARI SEN', 'HOUSE 14', 'WARD 5', 'DURAPUR', '781024', 'N'),
    ('RC/00/944', 'RC', 'PS230114', 'DK023 0104', DATE '2000-06-06', 'ADMIN', 'HARI SEN', 'HOUSE 14', 'WARD 5', 'DURAPUR', '781024', 'N'),
    ('RC/00/945', 'RC', 'PS230105', 'DK023 0105', DATE '2000-06-06', 'ADMIN', 'IRA DUTTA', 'HOUSE 15', 'WARD 6', 'KELMORE', '781025', 'N'),
    ('RC/00/946', 'RC', 'PS230106', 'DK023 0106', DATE '2000-06-06', 'ADMIN', 'JOY PAUL', 'OLD LANE 16', 'WARD 7', 'KELMORE', '781026', 'N'),
    ('PMT/00/947', 'PMT', 'PQ230107', 'PMT/DK/2301', DATE '2000-06-06', 'ADMIN', 'KIRAN ROY', 'HOUSE 17', NULL, 'DURAPUR', '781027', 'N'),
    ('PMT/00/948', 'PMT', 'PQ230108', 'PMT/DK/2302', DATE '2000-06-06', 'ADMIN', 'KIRAN ROY', 'HOUSE 17', NULL, 'DURAPUR', '781027', 'N'),
    ('DL/00/949', 'DL', '52391', 'DV07 M2301', DATE '2000-06-06', 'ADMIN', 'LATA MISRA', 'FLAT 21', NULL, 'KELMORE', '781031', 'N'),
    ('DL/00/950', 'DL', '52392', 'DV07 M2302', DATE '2000-06-06', 'ADMIN', 'MALA SAHU', 'FLAT 22', 'WARD 2', 'KELMORE', '781032', 'N');
INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1, add2, add3, pincd, flag)
SELECT 'RC/' || to_char(d - 2, 'YY') || '/R1/40', 'RC', 'PS230106', 'DK023 0106', d - 3, 'ADMIN', 'JOY PAUL', 'OLD LANE 16', 'WARD 7', 'KELMORE', '781026', 'R'
FROM (SELECT date_trunc('year', current_date)::date AS d) y
UNION ALL
SELECT 'RC/' || to_char(d - 2, 'YY') || '/R1/41', 'RC', 'PS230105', 'DK023 0105', d - 2, 'ADMIN', 'IRA DUTTA', 'HOUSE 15', 'WARD 6', 'KELMORE', '781025', 'R'
FROM (SELECT date_trunc('year', current_date)::date AS d) y
UNION ALL
SELECT 'DL/' || to_char(d - 2, 'YY') || '/R1/14', 'DL', '52392', 'DV07 M2302', d - 2, 'ADMIN', 'MALA SAHU', 'FLAT 22', 'WARD 2', 'KELMORE', '781032', 'R'
FROM (SELECT date_trunc('year', current_date)::date AS d) y
UNION ALL
SELECT 'PMT/' || to_char(current_date - 3, 'YY') || '/R1/6', 'PMT', 'PQ230108', 'PMT/DK/2302', current_date - 3, 'ADMIN', 'KIRAN ROY', 'HOUSE 17', NULL, 'DURAPUR', '781027', 'R';

-- Licence cards activated ten to twelve days ago. 52301 (stars in the name,
-- no phone) and 52302 (late on its day) are stickered; 52303 has no card data
-- pushed; 52304's fee is not of code 110; 52305 has its sticker; 52306 has a
-- sticker of its old address.
INSERT INTO pelorin.inward (inwardno, inname, inchassisno, inscno, indt) VALUES
    (52301, 'MOHAN LAL', 'DV07 20235230101', 952301, current_date - 40),
    (52302, 'NIRMALI KAKOTI', 'DV07 20235230201', 952302, current_date - 40),
    (52303, 'OMAR ALI', 'DV07 20235230301', 952303, current_date - 40),
    (52304, 'PRIYA GOSWAMI', 'DV07 20235230401', 952304, current_date - 40),
    (52305, 'RUPAM TALUKDAR', 'DV07 20235230501', 952305, current_date - 40),
    (52306, 'SIMA BEGUM', 'DV07 20235230601', 952306, current_date - 40);
INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd) VALUES
    (952301, 1, 110), (952302, 1, 110), (952302, 2, 110), (952303, 1, 110), (952304, 1, 120),
    (952305, 1, 110), (952306, 1, 110);
INSERT INTO pelorin.ddlicense (dlinwardno, dlno, dlname, dlswdof, dlpadd1, dlpadd2, dlpadd3, dlppincd, dltele) VALUES
    (52301, 'DV07 20235230101', 'MOHAN*LAL', 'RAJ*LAL', 'HOUSE 31', NULL, 'KELMORE', '781041', NULL),
    (52302, 'DV07 20235230201', 'NIRMALI KAKOTI', 'BHABEN KAKOTI', 'HOUSE 32', 'WARD 8', 'KELMORE', '781042', '9864000232'),
    (52303, 'DV07 20235230301', 'OMAR ALI', 'ASIF ALI', 'HOUSE 33', 'WARD 8', 'KELMORE', '781043', NULL),
    (52304, 'DV07 20235230401', 'PRIYA GOSWAMI', 'ANIL GOSWAMI', 'HOUSE 34', 'WARD 8', 'KELMORE', '781044', NULL),
    (52305, 'DV07 20235230501', 'RUPAM TALUKDAR', 'DILIP TALUKDAR', 'HOUSE 35', 'WARD 9', 'DURAPUR', '781045', NULL),
    (52306, 'DV07 20235230601', 'SIMA BEGUM', 'KARIM ALI', 'NEW HOUSE 36', 'WARD 9', 'DURAPUR', '781046', '9864000236');
INSERT INTO pelorin.dl_ia_to_be (dlno, dlnumber, dlvaldate) VALUES
    ('DV07 20235230101', 'DV07 20235230101', current_date - 12 + time '10:00'),
    ('DV07 20235230201', 'DV07 20235230201', current_date - 11 + time '23:30'),
    ('DV07 20235230301', 'DV07 20235230301', current_date - 11 + time '10:00'),
    ('DV07 20235230401', 'DV07 20235230401', current_date - 11 + time '10:00'),
    ('DV07 20235230501', 'DV07 20235230501', current_date - 10 + time '10:00'),
    ('DV07 20235230601', 'DV07 20235230601', current_date - 10 + time '10:00');
INSERT INTO pelorin.dl_info (dlnumber, name, dlimgseqno, datepushed) VALUES
    ('DV07 20235230101', 'MOHAN LAL', 1, current_date - 13 + time '09:00'),
    ('DV07 20235230201', 'NIRMALI KAKOTI', 1, current_date - 13 + time '09:00'),
    ('DV07 20235230201', 'NIRMALI KAKOTI', 2, current_date - 12 + time '09:00'),
    ('DV07 20235230401', 'PRIYA GOSWAMI', 1, current_date - 13 + time '09:00'),
    ('DV07 20235230501', 'RUPAM TALUKDAR', 1, current_date - 13 + time '09:00'),
    ('DV07 20235230601', 'SIMA BEGUM', 1, current_date - 13 + time '09:00');
INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1, add2, add3, pincd, flag) VALUES
    ('DL/00/951', 'DL', '52305', 'DV07 20235230501', DATE '2000-06-07', 'ADMIN', 'RUPAM TALUKDAR', 'HOUSE 35', 'WARD 9', 'DURAPUR', '781045', 'N'),
    ('DL/00/952', 'DL', '52306', 'DV07 20235230601', DATE '2000-06-07', 'ADMIN', 'SIMA BEGUM', 'HOUSE 36', 'WARD 9', 'DURAPUR', '781046', 'N');
