-- Letters reprinted for returned cards (vehicles DR023 0001-0002, receipts
-- PR23xxxx, inward number 52381). Dated in 2000 so that they never decide a
-- serial of today.
-- DR023 0001: an old letter in 1999 and the latest one, with a comma in its
-- first line, no second line and no pin code. PMT/DR/2301: a permit letter
-- with a comma in its second line and no pin code. DV07 20225230101: a licence
-- letter with an apostrophe and a comma, no third line. DR023 0002: logged
-- without a print date.
INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1, add2, add3, pincd, flag) VALUES
    ('RC/99/12', 'RC', 'PR230001', 'DR023 0001', DATE '1999-12-01', 'ADMIN', 'ANIL SARMA', 'OLD HOUSE', 'OLD LANE', 'DURAPUR', '781099', 'N'),
    ('RC/00/951', 'RC', 'PR230001', 'DR023 0001', DATE '2000-04-10', 'ADMIN', 'ANIL SARMA', 'HOUSE 5, LANE 2', NULL, 'KELMORE', NULL, 'N'),
    ('PMT/00/952', 'PMT', 'PR230002', 'PMT/DR/2301', DATE '2000-04-10', 'ADMIN', 'KAMAL BORA', 'SHOP 3', 'MARKET ROAD, EAST', 'KELMORE', NULL, 'N'),
    ('DL/00/953', 'DL', '52381', 'DV07 20225230101', DATE '2000-04-10', 'ADMIN', 'SIMA D''SOUZA', 'FLAT 2, BLOCK C', 'WARD 9', NULL, '781009', 'N'),
    ('RC/00/954', 'RC', 'PR230003', 'DR023 0002', NULL, 'ADMIN', 'BINA DUTTA', 'ROAD 8', 'WARD 3', 'KELMORE', '781003', 'N');
