-- Printed forms at scale: a year of sales by every seller, up to today. The
-- sellers grow with the vehicles (one per 50,000, between 3 and 30); each
-- sells six receipts a day of one to three forms, one line in 400 cancelled.
SET client_min_messages = warning;

INSERT INTO tpx_form_cd (form_no, form_desc, rate)
SELECT :'keyprefix' || 'F' || lpad(f::text, 2, '0'), 'SCALE FORM ' || f, 5 * (1 + f % 4)
FROM generate_series(1, 12) AS f
ON CONFLICT DO NOTHING;

CREATE TEMP TABLE s17_sellers AS
SELECT s, :'keyprefix' || 'SELL' || lpad(s::text, 3, '0') AS deal_cd
FROM generate_series(1, greatest(3, least(30, :vehicles / 50000))) AS s;

INSERT INTO tpx_user_form_stock
SELECT v.deal_cd, :'keyprefix' || 'F' || lpad(f::text, 2, '0'), 500
FROM s17_sellers v, generate_series(1, 12) AS f;

INSERT INTO tpx_form_stock (form_no, issue_no, issued_to, issued_on, issued_by, status)
SELECT :'keyprefix' || 'F' || lpad((1 + (d + v.s) % 12)::text, 2, '0'), 100, v.deal_cd,
       current_date - d, 'ADMIN', 'A'
FROM s17_sellers v, generate_series(0, 364, 7) AS d;

-- Receipt r of seller s on day d holds lines 1 .. 1 + (r + d) % 3.
INSERT INTO tpx_sale_form (form_no, form_desc, cnt, rate, amnt, receipt_no, receipt_dt, deal_cd,
                           status)
SELECT f.form_no, f.form_desc, q.cnt, f.rate, q.cnt * f.rate,
       :'keyprefix' || 'FB' || lpad(v.s::text, 3, '0') || lpad((d * 6 + r)::text, 6, '0'),
       current_date - d, v.deal_cd,
       CASE WHEN (d * 6 + r + l + v.s) % 400 = 0 THEN 'C' ELSE 'A' END
FROM s17_sellers v,
     generate_series(0, 364) AS d,
     generate_series(1, 6) AS r,
     generate_series(1, 3) AS l,
     LATERAL (SELECT 1 + (r * 5 + l * 3 + d + v.s) % 12 AS form, 1 + (r + l + d) % 4 AS cnt) AS q,
     LATERAL (SELECT form_no, form_desc, rate FROM tpx_form_cd
              WHERE form_no = :'keyprefix' || 'F' || lpad(q.form::text, 2, '0')) AS f
WHERE l <= 1 + (r + d) % 3;

DROP TABLE s17_sellers;

ANALYZE tpx_form_cd, tpx_form_stock, tpx_user_form_stock, tpx_sale_form;
