-- Licence reports at scale: one licence application for every four vehicles
-- (inward numbers from 20000001) over the last two years, each with three
-- workflow steps (scrutiny 101, test 102, approval 103) by one of twenty
-- licence users; nine in ten approved, one in ten paid at the cash window.
-- Approved applications are pushed and give a licence (number :keyprefix
-- 'L16' and twelve digits), two in three of whose cards are activated, one in
-- three gets a licence letter, one in twenty an earlier issue in the history.
--   psql -v vehicles=1000000 -v keyprefix=S -f generate.sql -f s16-licence-reports.sql

INSERT INTO pelorin.usr (usid, usname, usaname, uslevel)
SELECT :'keyprefix' || '16U' || lpad(u::text, 2, '0'), 'SCALE USER ' || u, 'SCALE USER ' || u, 1
FROM generate_series(1, 20) AS g (u);

INSERT INTO pelorin.action (accd, acname)
SELECT c, n FROM (VALUES (101, 'SCRUTINY'), (102, 'TEST'), (103, 'APPROVAL OF DL')) AS v (c, n)
WHERE NOT EXISTS (SELECT 1 FROM pelorin.action a WHERE a.accd = v.c);

CREATE TEMP TABLE gen16 AS
SELECT a, 20000000 + a AS inwardno,
       :'keyprefix' || 'L16' || lpad(a::text, 12, '0') AS dlno,
       (current_date - (a * 7919 % 730)) + make_interval(mins => a % 600) AS indt,
       a % 10 <> 0 AS approved,
       a % 10 = 3 AS paid,
       :'keyprefix' || '16U' || lpad((1 + a % 20)::text, 2, '0') AS usid,
       CASE WHEN a % 7 = 0 THEN 14 ELSE 11 END AS trcd
FROM generate_series(1, greatest(1000, :vehicles / 4)) AS g (a);

INSERT INTO pelorin.inward (inwardno, inname, inchassisno, intrcd, inscno, indt, infedt, inchallanno)
SELECT inwardno, 'SCALE*HOLDER*' || a, CASE WHEN approved THEN dlno END, trcd, inwardno, indt, indt,
       'SC' || a
FROM gen16;

INSERT INTO pelorin.wflow (wfinwardno, wfaccd, wfusid, wfdt)
SELECT inwardno, s.accd,
       CASE WHEN s.accd < 103 OR approved THEN usid END,
       CASE WHEN s.accd < 103 OR approved THEN indt + make_interval(days => s.accd - 100) END
FROM gen16 CROSS JOIN (VALUES (101), (102), (103)) AS s (accd);

INSERT INTO pelorin.paychw (scrutinyno, wdate, wusrid)
SELECT inwardno, indt + interval '1 hour', usid FROM gen16 WHERE paid;

INSERT INTO pelorin.apprdl_back (adlno, ainwardno, apushtime)
SELECT dlno, inwardno, indt + interval '4 days' FROM gen16 WHERE approved;

INSERT INTO pelorin.ddlicense (dlinwardno, dlno, dlprno, dlname, dlsex, dlissuedt, dltvldfrdt,
                               dlntvldfrdt, dlseqno, dlindt)
SELECT inwardno, dlno, :'keyprefix' || 'OLD' || a, 'SCALE*HOLDER*' || a,
       CASE WHEN a % 2 = 0 THEN 'M' ELSE 'F' END, indt + interval '3 days',
       CASE WHEN a % 5 = 0 THEN indt END, indt, 30000000 + a, indt
FROM gen16 WHERE approved;

INSERT INTO pelorin.ddhistory (dhdlno, dhinwardno, dhindt, dhlseqno)
SELECT dlno, 40000000 + a, indt - interval '5 years', 50000000 + a
FROM gen16 WHERE approved AND a % 20 = 0;

INSERT INTO pelorin.dl_ia_to_be (dlno, dlnumber, seqno, dlvaldate)
SELECT dlno, dlno, 30000000 + a, indt + interval '6 days'
FROM gen16 WHERE approved AND a % 3 <> 0;

INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, flag)
SELECT 'DL/' || :'keyprefix' || '/' || a, 'DL', inwardno::text, dlno, (indt + interval '8 days')::date,
       'SCALE', 'N'
FROM gen16 WHERE approved AND a % 3 = 0;

DROP TABLE gen16;
ANALYZE pelorin.inward;
ANALYZE pelorin.wflow;
ANALYZE pelorin.paychw;
ANALYZE pelorin.apprdl_back;
ANALYZE pelorin.ddlicense;
ANALYZE pelorin.ddhistory;
ANALYZE pelorin.dl_ia_to_be;
ANALYZE tpx_postal_letter;
