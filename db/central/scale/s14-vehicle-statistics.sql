-- Vehicle statistics at scale: the code tables, emission norms on every
-- generated vehicle, one insurance policy per vehicle (two ending on the same
-- day for one in fifty, a company without a code row for one in a hundred),
-- the start of each financier's hypothecation, and goods permits for the
-- goods carriers.
--   psql -v vehicles=1000000 -v keyprefix=S -f generate.sql -f s14-vehicle-statistics.sql

INSERT INTO owcode (code, odesc)
SELECT c, d FROM (VALUES ('1', 'INDIVIDUAL'), ('2', 'COMPANY'), ('3', 'GOVERNMENT')) AS v (c, d)
WHERE NOT EXISTS (SELECT 1 FROM owcode o WHERE o.code = v.c);
INSERT INTO regn_type (code, regdesc)
SELECT c, d FROM (VALUES ('N', 'NEW'), ('R', 'RE-REGISTERED'), ('T', 'TEMPORARY')) AS v (c, d)
WHERE NOT EXISTS (SELECT 1 FROM regn_type r WHERE r.code = v.c);
INSERT INTO veh_norms (code, description)
SELECT c, d FROM (VALUES ('N1', 'NORM I'), ('N2', 'NORM II'), ('N3', 'NORM III')) AS v (c, d)
WHERE NOT EXISTS (SELECT 1 FROM veh_norms n WHERE n.code = v.c);
INSERT INTO iccode (code, cname)
SELECT c, d FROM (VALUES ('IC1', 'DROVANIA GENERAL INSURANCE'), ('IC2', 'KELMORE MUTUAL ASSURANCE'),
                         ('IC3', 'O''NEIL AND SONS INSURANCE')) AS v (c, d)
WHERE NOT EXISTS (SELECT 1 FROM iccode i WHERE i.code = v.c);

CREATE TEMP TABLE gen14 AS
SELECT g.i,
       rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0') AS regn
FROM generate_series(1, :vehicles) AS g (i);

UPDATE owner o
SET norms = (ARRAY['N1', 'N2', 'N3', NULL])[1 + g.i % 4]
FROM gen14 g
WHERE o.regn_no = g.regn;

INSERT INTO vehins (regn_no, ins_fr, ins_to, co_cd, pol_no)
SELECT regn, current_date - 365 + i % 300, current_date + i % 300,
       CASE WHEN i % 100 = 0 THEN 'IC9' ELSE 'IC' || (1 + i % 3) END,
       'POL' || :'keyprefix' || lpad(i::text, 9, '0')
FROM gen14
UNION ALL
SELECT regn, current_date - 365 + i % 300, current_date + i % 300, 'IC' || (1 + (i + 1) % 3),
       'POM' || :'keyprefix' || lpad(i::text, 9, '0')
FROM gen14 WHERE i % 50 = 0
UNION ALL
SELECT regn, current_date - 730, current_date - 365 + i % 300, 'IC1',
       'POO' || :'keyprefix' || lpad(i::text, 9, '0')
FROM gen14 WHERE i % 5 = 0;

UPDATE hypth h
SET h_frdt = o.regn_dt
FROM owner o
WHERE o.regn_no = h.h_reg_no AND h.h_frdt IS NULL AND o.regn_no LIKE :'keyprefix' || 'K%';

INSERT INTO goods_permit (p_reg_no, pmt_no, val_to)
SELECT o.regn_no, 'GP' || o.regn_no, o.regn_dt + interval '5 years'
FROM owner o
WHERE o.vh_class = '7' AND o.regn_no LIKE :'keyprefix' || 'K%';

DROP TABLE gen14;
VACUUM (ANALYZE) owner, vehins, hypth, goods_permit, iccode, owcode, regn_type, veh_norms;
