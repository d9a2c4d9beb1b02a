-- Postal reprints at scale. Returned cards: one in twenty of the RC letters'
-- cards (one in ten of those returned twice, one in two reprinted already),
-- letters and returns of one in ten goods permits, and one in twenty of the
-- lettered licences (kept among the manual licences, where the reprint reads
-- them). Activation-date stickers: the licences' card-data pushes (a second
-- push for one in five), fee lines (code 110, one in nine of another code),
-- addresses and telephones.
--   psql -v vehicles=1000000 -v keyprefix=S -f generate.sql ... -f s23-postal-reprints.sql

CREATE TEMP TABLE gen23 AS
SELECT l.ref_no, l.memo_no, l.print_date, row_number() OVER (ORDER BY l.ref_no)::int AS n
FROM tpx_postal_letter l
WHERE l.type = 'RC' AND l.ref_no LIKE :'keyprefix' || 'K%'
  AND right(l.memo_no, 3)::int % 20 = 0;

INSERT INTO tpx_card_return (ref_no, reason, type, deal_cd, edate, return_date)
SELECT ref_no, 'Addresse Left', 'RC', 'CASHIER1', print_date + 10, print_date + 9 FROM gen23
UNION ALL
SELECT ref_no, 'Door Locked', 'RC', 'CASHIER1', print_date + 40, print_date + 39 FROM gen23
WHERE n % 10 = 0;

INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, add1,
                               add2, add3, pincd, flag)
SELECT 'RC/' || to_char(g.print_date + 15, 'YY') || '/R1/' || g.n, 'RC', g.memo_no, g.ref_no,
       g.print_date + 15, 'CASHIER1', o.o_name, o.add1, o.add2, o.city, o.pincode, 'R'
FROM gen23 g JOIN owner o ON o.regn_no = g.ref_no
WHERE g.n % 2 = 0 AND g.n % 10 <> 0;
DROP TABLE gen23;

CREATE TEMP TABLE gen23p AS
SELECT p.pmt_no, o.regn_no, row_number() OVER (ORDER BY p.pmt_no)::int AS n
FROM goods_permit p JOIN owner o ON o.regn_no = p.p_reg_no
WHERE p.pmt_no LIKE 'GP' || :'keyprefix' || 'K%';
DELETE FROM gen23p WHERE n % 10 <> 0;

INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, flag)
SELECT 'PMT/' || to_char(current_date - 1 - n % 700, 'YY') || '/' || (900000 + n), 'PMT',
       'PQ' || :'keyprefix' || n, pmt_no, current_date - 1 - n % 700, 'CASHIER1', 'N'
FROM gen23p;
INSERT INTO tpx_card_return (ref_no, reason, type, deal_cd, edate, return_date)
SELECT pmt_no, 'Addresse Left', 'PMT', 'CASHIER1', current_date, current_date - 1 - n % 5
FROM gen23p WHERE n % 20 = 0;
DROP TABLE gen23p;

UPDATE pelorin.ddlicense
SET dlswdof = 'SCALE*PARENT*' || dlinwardno, dlpadd1 = 'HOUSE ' || dlinwardno,
    dlpadd2 = CASE WHEN dlinwardno % 4 = 0 THEN NULL ELSE 'WARD ' || dlinwardno % 30 END,
    dlpadd3 = 'KELMORE', dlppincd = '7810' || lpad((dlinwardno % 100)::text, 2, '0'),
    dltele = CASE WHEN dlinwardno % 3 = 0 THEN '98640' || right(dlinwardno::text, 5) END
WHERE dlno LIKE :'keyprefix' || 'L16%';

INSERT INTO pelorin.dl_info (dlnumber, name, dlimgseqno, datepushed)
SELECT a.dlnumber, 'SCALE HOLDER', s.seq, a.dlvaldate - make_interval(days => 3 - s.seq)
FROM pelorin.dl_ia_to_be a
CROSS JOIN (VALUES (1), (2)) AS s (seq)
WHERE a.dlnumber LIKE :'keyprefix' || 'L16%' AND (s.seq = 1 OR a.seqno % 5 = 0);

INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd)
SELECT i.inscno, 1, CASE WHEN i.inwardno % 9 = 0 THEN 120 ELSE 110 END
FROM pelorin.inward i
WHERE i.inchassisno LIKE :'keyprefix' || 'L16%';

INSERT INTO pelorinkms.ddlicense (dlno, dlname, dlswdof, dlpadd1, dlpadd2, dlpadd3, dlppincd, dltele)
SELECT d.dlno, d.dlname, d.dlswdof, d.dlpadd1, d.dlpadd2, d.dlpadd3, d.dlppincd, d.dltele
FROM pelorin.ddlicense d
WHERE d.dlno LIKE :'keyprefix' || 'L16%' AND right(d.dlno, 12)::bigint % 60 = 3
  AND EXISTS (SELECT 1 FROM tpx_postal_letter l WHERE l.type = 'DL' AND l.ref_no = d.dlno);
INSERT INTO tpx_card_return (ref_no, reason, type, deal_cd, edate, return_date)
SELECT dlno, 'Addresse Left', 'DL', 'CASHIER1', current_date, current_date - 2
FROM pelorinkms.ddlicense WHERE dlno LIKE :'keyprefix' || 'L16%';

ANALYZE tpx_card_return;
ANALYZE tpx_postal_letter;
ANALYZE pelorin.ddlicense;
ANALYZE pelorin.dl_info;
ANALYZE pelorin.payfees;
ANALYZE pelorinkms.ddlicense;
