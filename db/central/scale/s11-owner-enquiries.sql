-- Vehicle and owner enquiries at scale: a series-master row for every
-- generated series, a special number in every 500 and a booked fancy number
-- in every 300 (some of them registered meanwhile).
--   psql -v vehicles=1000000 -v keyprefix=S -f generate.sql -f s11-owner-enquiries.sql

CREATE TEMP TABLE gen_series AS
SELECT DISTINCT btrim(substr(regn_no, 1, 6)) AS series
FROM owner
WHERE regn_no LIKE :'keyprefix' || 'K%';

INSERT INTO up_mast (seri, alpha, num)
SELECT substr(series, 1, 4), nullif(substr(series, 5), ''), 9999
FROM gen_series;

INSERT INTO block_veh (regn_no)
SELECT rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0')
FROM generate_series(250, :vehicles, 500) AS g (i);

INSERT INTO fancy_register (regn_no, recp_no, recp_dt, amount, deal_cd)
SELECT rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0'),
       :'keyprefix' || 'F' || lpad(g.i::text, 8, '0'), current_date - g.i % 700, 5000,
       'CASHIER1'
FROM generate_series(100, :vehicles, 300) AS g (i);

DROP TABLE gen_series;
VACUUM (ANALYZE) owner, owner_admin, up_mast, block_veh, fancy_register;
