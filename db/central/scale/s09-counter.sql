-- Registration counter services at scale: one old transport vehicle for
-- every twenty generated ones (registered 15 to 25 years ago); every second
-- of them barred before, every tenth today. Keys: prefix, 'X', then the
-- generator's numbering, so they never clash with its vehicles.
--   psql -v vehicles=1000000 -v keyprefix=S -f generate.sql -f s09-counter.sql

UPDATE vhclass_cd SET class_type = CASE WHEN class_cd IN ('7', '8', '9') THEN 1 ELSE 2 END
WHERE class_type IS NULL;

CREATE TEMP TABLE gen_old AS
SELECT g.i,
       rpad(:'keyprefix' || 'X' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0') AS regn,
       (ARRAY['7', '8', '9'])[1 + g.i % 3] AS vh_class,
       current_date - (5480 + (g.i * 53) % 3650) AS regn_dt
FROM generate_series(1, greatest(:vehicles / 20, 1)) AS g (i);

INSERT INTO owner (regn_no, regn_dt, o_name, vh_class, maker, fuel, chasi_no, eng_no,
                   body_tp, pvt_com, rto_cd, deal_cd, op_dt)
SELECT regn, regn_dt, 'OLD OWNER ' || i, vh_class, '105', '2',
       'CHX' || :'keyprefix' || lpad(i::text, 12, '0'),
       'ENX' || :'keyprefix' || lpad(i::text, 12, '0'),
       'BUS', CASE vh_class WHEN '7' THEN 'GD' WHEN '8' THEN 'PS' ELSE 'T' END, 7, 'CLERK1',
       regn_dt
FROM gen_old;

INSERT INTO veh_black_list (state_cd, rto_cd, regn_no, complain_type, complain, complain_dt,
                            deal_cd)
SELECT 'DV', 7, regn, 8, 'BARRED FROM PLY IN TMA AS PER  ORDER OF TRANSPORT DEPT',
       CASE WHEN i % 10 = 0 THEN current_date ELSE current_date - 1 - i % 300 END, 'CLERK1'
FROM gen_old
WHERE i % 2 = 0;

DROP TABLE gen_old;
-- As a working database is: vacuumed, so index-only scans need no heap visit.
VACUUM (ANALYZE) owner, veh_black_list, vhclass_cd;
