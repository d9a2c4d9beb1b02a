-- Status enquiries at scale: a year of the smart-card pipeline for one
-- generated vehicle in four (pushed, and two in three of those activated),
-- by day, purpose, batch, pair and officers, and a year of licence-card
-- activations. Receipts: 'Y', the prefix, the generator's numbering, so they
-- never clash with its own.
--   psql -v vehicles=1000000 -v keyprefix=S -f generate.sql -f s10-status-enquiries.sql

CREATE TEMP TABLE gen_year AS
SELECT g.i,
       rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0') AS regn,
       'Y' || :'keyprefix' || lpad(g.i::text, 8, '0') AS rcpt,
       (ARRAY['20', '20', '39', '29', '20,39', '55', '49'])[1 + g.i % 7] AS pur,
       current_date - 1 - ((g.i::bigint * 7919) % 365)::int AS push_day,
       (ARRAY['R DAS', 'T NATH', 'S BORA', 'U DUTTA', 'A ROY', 'C PAUL'])[1 + g.i % 6] AS o1,
       (ARRAY['B SEN', 'D GHOSH', 'K DEKA', 'M ALI'])[1 + g.i % 4] AS o2
FROM generate_series(4, :vehicles, 4) AS g (i);

INSERT INTO smart_card (rcpt_no, vehregno, pur_cd, op_dt, status)
SELECT rcpt, regn, pur, push_day + interval '9 hours' + (i % 480) * interval '1 minute',
       CASE WHEN i % 12 = 0 THEN 1 ELSE 0 END
FROM gen_year;

INSERT INTO rc_ia_to_be (rcpt_no, vehregno, rcissuedate, rcissuetime, op_dt, drtobatchno,
                         drtopairno, drto1name, drto2name, status, pur_cd)
SELECT rcpt, regn, push_day + 3 + interval '11 hours' + (i % 300) * interval '1 minute',
       push_day + 3 + interval '11 hours' + (i % 300) * interval '1 minute', push_day + 3,
       'YB' || to_char(push_day + 3, 'YYYYMMDD'), 'YP' || (i % 5), o1, o2,
       CASE WHEN i % 20 = 0 THEN 1 ELSE 0 END, pur
FROM gen_year
WHERE i % 3 <> 0 AND push_day + 3 < current_date;

INSERT INTO pelorin.dl_ia_to_be (dlno, dlvaldate, drtobatchno, drtopairno, drto1name,
                                 drto2name)
SELECT 'YL' || :'keyprefix' || lpad(i::text, 10, '0'),
       push_day + interval '10 hours' + (i % 300) * interval '1 minute',
       'YL' || to_char(push_day, 'YYYYMMDD'), 'LQ' || (i % 3), o1, o2
FROM gen_year
WHERE i % 8 = 0;

DROP TABLE gen_year;
VACUUM (ANALYZE) smart_card, rc_ia_to_be, pelorin.dl_ia_to_be, action;
