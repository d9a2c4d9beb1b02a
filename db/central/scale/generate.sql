-- Vehicles with owners, government receipts, approvals, tax clearances and
-- the rows the registration-card desk reads, in every state the desk's
-- receipt check tells apart. Set-based; keys are built from a one-letter
-- prefix, so runs with different prefixes never clash.
--   psql -v vehicles=1000000 -v keyprefix=S -f generate.sql
-- Defaults: 1000000 vehicles, prefix S (the demo data uses D).
--
-- Vehicle i (1..vehicles) has
--   registration  rpad(P || 'K' || lpad((i-1)/9999, 3, '0'), 6) || lpad((i-1)%9999+1, 4, '0')
--   receipt       P || lpad(i, 8, '0')
--   card receipt  P || lpad(i/10000, 3, '0') || lpad(i%10000, 4, '0')
-- and the state (i-1) % 25 from the table gen_shape below.

\if :{?vehicles}
\else
\set vehicles 1000000
\endif
\if :{?keyprefix}
\else
\set keyprefix S
\endif

\ir ../demo/10-codes.sql

-- k: state; lines: purposes of the receipt; appr: approval rows as pur:flag;
-- otax: owner's tax option (NULL: cycle Q/Y/M); tc: clear_to in days from
-- today of the latest clearance (NULL: no clearance); plates: both, front
-- or none; reassign; card: fee row and where its card is.
CREATE TEMP TABLE gen_shape (
    k int PRIMARY KEY, label text, lines int[], appr text[], otax text, tc int,
    plates text, reassign boolean, card text);
INSERT INTO gen_shape VALUES
    (0,  'good, renewal',                 '{20,99,100}',     '{20:Y}',      NULL, 90,   'none',  false, NULL),
    (1,  'good, new registration',        '{19,99,100,151}', '{19:Y}',      'L',  5475, 'both',  false, NULL),
    (2,  'good, transfer and HP ended',   '{39,51,99}',      '{39:Y,51:Y}', 'Y',  200,  'none',  false, NULL),
    (3,  'R1 card waiting for print',     '{20,99,100}',     '{20:Y}',      NULL, 90,   'none',  false, 'queued'),
    (4,  'R2 card printed',               '{20,99,100}',     '{20:Y}',      NULL, 90,   'none',  false, 'printed'),
    (5,  'R3 card fee taken',             '{20,99,100}',     '{20:Y}',      NULL, 90,   'none',  false, 'cancelled'),
    (6,  'R4 only excluded purposes',     '{100,151}',       '{}',          NULL, 90,   'none',  false, NULL),
    (7,  'R5 no RC purpose',              '{11,99}',         '{11:Y}',      NULL, 90,   'none',  false, NULL),
    (8,  'R6 no approval, no re-assign',  '{29,99}',         '{}',          NULL, 90,   'none',  false, NULL),
    (9,  'good, re-assignment',           '{9,100}',         '{9:Y}',       NULL, 90,   'both',  true,  NULL),
    (10, 'R7 re-assignment, no plates',   '{9,100}',         '{9:Y}',       NULL, 90,   'none',  true,  NULL),
    (11, 'R8 back plate missing',         '{9,20,99}',       '{20:Y}',      NULL, 90,   'front', false, NULL),
    (12, 'R9 approval count short',       '{20,39,99}',      '{20:Y}',      NULL, 90,   'none',  false, NULL),
    (13, 'R10 approval H',                '{20,99}',         '{20:H}',      NULL, 90,   'none',  false, NULL),
    (14, 'R11 not approved',              '{20,99}',         '{20:N}',      NULL, 90,   'none',  false, NULL),
    (15, 'R12 new registration not approved', '{19,99}',     '{19:N}',      'L',  5475, 'both',  false, NULL),
    (16, 'R13 tax expired',               '{20,99,100}',     '{20:Y}',      NULL, -30,  'none',  false, NULL),
    (17, 'R13 no tax clearance',          '{20,99,100}',     '{20:Y}',      'Q',  NULL, 'none',  false, NULL),
    (18, 'R14 new registration H, tax Q', '{19,99}',         '{19:H}',      'Q',  90,   'both',  false, NULL),
    (19, 'R15 new registration H, tax L', '{19,99}',         '{19:H}',      'L',  5475, 'both',  false, NULL),
    (20, 'good, new registration H, tax exempted', '{19,99}', '{19:H}',     'E',  NULL, 'both',  false, NULL),
    (21, 'good, tax cleared up to today', '{20,99,100}',     '{20:Y}',      NULL, 0,    'none',  false, NULL),
    (22, 'good check, body type missing', '{20,99,100}',     '{20:Y}',      NULL, 90,   'none',  false, NULL),
    (23, 'good check, unknown fuel code', '{20,99,100}',     '{20:Y}',      NULL, 90,   'none',  false, NULL),
    (24, 'good, e-rickshaw without fuel', '{20,99,100}',     '{20:Y}',      NULL, 90,   'none',  false, NULL);

CREATE TEMP TABLE gen AS
SELECT g.i, s.k, s.lines, s.appr, s.tc, s.plates, s.reassign, s.card,
       rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0') AS regn,
       :'keyprefix' || lpad(g.i::text, 8, '0') AS rcpt,
       :'keyprefix' || lpad((g.i / 10000)::text, 3, '0') || lpad((g.i % 10000)::text, 4, '0') AS card_no,
       (g.i - 1) / 25 AS n,
       coalesce(s.otax, (ARRAY['Q', 'Y', 'M'])[1 + g.i % 3]) AS otax,
       CASE s.k WHEN 24 THEN '119' WHEN 2 THEN '7' WHEN 23 THEN '3'
            ELSE (ARRAY['1', '2', '3', '4', '7', '8', '9', '1', '3', '2'])[1 + (g.i / 25) % 10]
       END AS vh_class,
       s.k = 2 OR g.i % 7 = 0 AS hyp,
       -- the receipt's day: cards printed lie further back than queued ones
       current_date - CASE WHEN s.k = 4 THEN 5 + (g.i / 25) % 20
                           WHEN s.k IN (3, 5) THEN (g.i / 25) % 3
                           ELSE g.i % 30 END AS recp_day
FROM generate_series(1, :vehicles) AS g (i)
JOIN gen_shape s ON s.k = (g.i - 1) % 25;

INSERT INTO owner
SELECT regn,
       CASE WHEN k IN (1, 15, 18, 19, 20) THEN recp_day
            ELSE current_date - (365 + (i * 37) % 5000) END,
       (ARRAY['ANIL', 'BINA', 'CHANDAN', 'DIPALI', 'ESHAN', 'FARHA', 'GOPAL', 'HEMA',
              'IMRAN', 'JYOTI', 'KAMAL', 'LATA'])[1 + i % 12] || ' '
           || (ARRAY['DAS', 'BORA', 'SAIKIA', 'GOGOI', 'KALITA', 'BARUAH', 'DUTTA',
                     'HAZARIKA', 'NATH', 'PHUKAN'])[1 + (i / 12) % 10],
       (ARRAY['RAMEN', 'SURESH', 'HARI', 'NAREN', 'TARUN', 'BIREN'])[1 + i % 6] || ' '
           || (ARRAY['DAS', 'BORA', 'SAIKIA', 'GOGOI', 'KALITA', 'BARUAH', 'DUTTA',
                     'HAZARIKA', 'NATH', 'PHUKAN'])[1 + (i / 12) % 10],
       'HOUSE NO ' || (i % 300 + 1), 'WARD NO ' || (i % 20 + 1),
       (ARRAY['KELMORE', 'DARANG', 'BELTOLA', 'NORTH GATE', 'RIVERSIDE'])[1 + i % 5],
       '78' || lpad((i % 10000)::text, 4, '0'),
       'HOUSE NO ' || (i % 300 + 1), 'WARD NO ' || (i % 20 + 1),
       (ARRAY['KELMORE', 'DARANG', 'BELTOLA', 'NORTH GATE', 'RIVERSIDE'])[1 + i % 5],
       '78' || lpad((i % 10000)::text, 4, '0'),
       '1', 1, 'N',
       vh_class,
       (101 + i % 8)::text,
       (ARRAY['ZEPHYR 100', 'AURA LX', 'TRAILBLAZE', 'CITYGO', 'HAULMAX 1612', 'METRO 40'])[1 + i % 6],
       CASE WHEN vh_class IN ('1', '2', '119') THEN 1 ELSE 4 END,
       CASE WHEN vh_class IN ('1', '2', '119') THEN 8.5 ELSE 75 END,
       CASE vh_class WHEN '8' THEN 40 WHEN '7' THEN 3 WHEN '1' THEN 2 WHEN '2' THEN 2
                     WHEN '119' THEN 4 ELSE 5 END,
       CASE vh_class WHEN '8' THEN 20 ELSE 0 END,
       CASE vh_class WHEN '7' THEN 5200 WHEN '8' THEN 7800 WHEN '1' THEN 110 WHEN '2' THEN 105
                     ELSE 1100 END,
       CASE vh_class WHEN '7' THEN 16200 WHEN '8' THEN 12500 WHEN '1' THEN 260 WHEN '2' THEN 250
                     ELSE 1600 END,
       CASE WHEN k = 23 THEN 'Z' WHEN k = 24 THEN NULL
            WHEN vh_class IN ('4', '7', '8') THEN '2'
            ELSE (ARRAY['1', '1', '3', '4'])[1 + i % 4] END,
       'CH' || :'keyprefix' || lpad(i::text, 12, '0'),
       'EN' || :'keyprefix' || lpad(i::text, 12, '0'),
       CASE WHEN k = 22 THEN NULL
            ELSE (ARRAY['SAL', 'OPN', 'CLB', 'BUS', 'SOL'])[1 + i % 5] END,
       (ARRAY['WHITE', 'BLACK', 'RED', 'SILVER', 'BLUE', 'PEARL METALLIC GREY'])[1 + i % 6],
       1 + i % 12,
       extract(year FROM current_date - (365 + (i * 37) % 5000))::int,
       current_date + CASE WHEN vh_class IN ('7', '8', '9') THEN 300 ELSE 3000 END - (i % 200),
       (101 + i % 5)::text,
       CASE WHEN hyp THEN 'Y' ELSE 'N' END,
       otax, NULL,
       CASE vh_class WHEN '7' THEN 'GD' WHEN '8' THEN 'PS' WHEN '9' THEN 'T' ELSE 'PV' END,
       NULL,
       CASE WHEN i % 4 = 0 THEN 0 ELSE 50000 + (i % 1000) * 100 END,
       NULL, 'CLERK1',
       CASE WHEN k IN (1, 15, 18, 19, 20) THEN recp_day
            ELSE current_date - (365 + (i * 37) % 5000) END,
       NULL,
       CASE WHEN k IN (1, 15, 18, 19, 20) THEN recp_day - 3
            ELSE current_date - (368 + (i * 37) % 5000) END,
       CASE WHEN vh_class IN ('1', '2') THEN 1260 ELSE 2450 END,
       CASE WHEN vh_class IN ('1', '2') THEN 110 WHEN vh_class = '119' THEN 0 ELSE 1498 END,
       CASE vh_class WHEN '8' THEN 21.5 ELSE NULL END,
       CASE WHEN vh_class IN ('1', '2') THEN 1100 ELSE 1600 END,
       CASE WHEN vh_class IN ('1', '2') THEN 1950 ELSE 3990 END,
       CASE WHEN vh_class IN ('1', '2') THEN 750 ELSE 1700 END,
       CASE WHEN vh_class IN ('3', '8', '9') THEN 'Y' ELSE 'N' END,
       CASE WHEN i % 3 = 0 THEN 'Y' ELSE 'N' END,
       'N',
       CASE WHEN vh_class IN ('1', '2', '119') THEN '2WN' WHEN vh_class IN ('7', '8') THEN 'HGV'
            ELSE 'LMV' END,
       NULL
FROM gen;

-- One earlier state for every tenth vehicle.
INSERT INTO owner_admin
SELECT o.*
FROM owner o JOIN gen ON gen.regn = o.regn_no
WHERE gen.i % 10 = 0;
UPDATE owner_admin a
SET o_name = 'OLD ' || a.o_name, add1 = 'OLD ' || a.add1, op_dt = a.op_dt - interval '20 days'
FROM gen WHERE gen.regn = a.regn_no;

INSERT INTO hypth (h_reg_no, fncr_nm, fn_ad1, fn_ad2, fn_ad3)
SELECT regn,
       (ARRAY['KELMORE CO-OPERATIVE BANK', 'NORTHERN FINANCE LTD', 'STATE BANK OF DROVANIA'])[1 + i % 3],
       'MAIN ROAD', 'KELMORE', '781001'
FROM gen WHERE hyp;

INSERT INTO axle (regn_no, atyre_faxle, atyre_raxle, atyre_oaxle, atyre_taxle,
                  weight_faxle, weight_raxle, weight_oaxle, weight_taxle)
SELECT regn, '2 x 9.00-20', '4 x 9.00-20', NULL, NULL, 6000, 10200, NULL, NULL
FROM gen WHERE vh_class = '7';

INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd)
SELECT rcpt, regn, l.pur,
       recp_day + interval '10 hours' + (i % 420) * interval '1 minute', 'CASHIER1'
FROM gen CROSS JOIN LATERAL unnest(lines) AS l (pur);

INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag, verified_by)
SELECT regn, rcpt, split_part(a.v, ':', 1)::int,
       recp_day + interval '15 hours' + (i % 120) * interval '1 minute',
       split_part(a.v, ':', 2), 'CLERK1'
FROM gen CROSS JOIN LATERAL unnest(appr) AS a (v);

-- The latest clearance as the state needs it, and an expired earlier one
-- for every second vehicle.
INSERT INTO tax_clear (regn_no, iss_dt, clear_fr, clear_to, tax_opt, op_dt, tcr_no, deal_cd)
SELECT regn, recp_day - 1 + interval '11 hours', recp_day - 1, current_date + tc, otax,
       recp_day - 1 + interval '11 hours', 'TCR' || :'keyprefix' || lpad(i::text, 8, '0'),
       'CLERK1'
FROM gen WHERE tc IS NOT NULL
UNION ALL
SELECT regn, current_date - 400 + interval '11 hours', current_date - 400, current_date - 35,
       otax, current_date - 400 + interval '11 hours', NULL, 'CLERK1'
FROM gen WHERE tc IS NOT NULL AND i % 2 = 0;

INSERT INTO re_assign (rcpt_no, new_regn_no)
SELECT rcpt, regn FROM gen WHERE reassign;

INSERT INTO vt_owner_hsrp (regn_no, hsrp_no_front, hsrp_no_back)
SELECT regn, 'HF' || :'keyprefix' || lpad(i::text, 9, '0'),
       CASE WHEN plates = 'front' THEN NULL ELSE 'HB' || :'keyprefix' || lpad(i::text, 9, '0') END
FROM gen
WHERE plates IN ('both', 'front') OR (i % 3 = 0 AND k NOT IN (10, 11));

INSERT INTO fitness_info (f_reg_no, op_dt, fit_result, deal_cd)
SELECT regn, recp_day + interval '12 hours', CASE WHEN i % 11 = 0 THEN 'FAIL' ELSE 'PASS' END, 'MVI1'
FROM gen WHERE vh_class IN ('7', '8', '9');

INSERT INTO pvt_mvi_chk (regn_no, op_dt, passed, deal_cd)
SELECT regn, recp_day + interval '13 hours', 'Y', 'MVI1'
FROM gen WHERE i % 9 = 0;

-- Card fee rows: queued and cancelled ones partly of today, printed ones
-- of earlier days.
INSERT INTO tpx_cardowner (card_rcpt_no, govt_rcpt_no, regn_no, usr, cat, amt, card_fees_dt,
                           cancel, remarks)
SELECT card_no, rcpt, regn, 'CASHIER1', 'RC', 50, recp_day,
       CASE WHEN card = 'cancelled' THEN 'C' END,
       CASE WHEN card = 'cancelled' THEN 'WRONG VEHICLE ENTERED' END
FROM gen WHERE card IS NOT NULL;

-- The queue rows of paid cards; printed ones then move to tpx_cumm_print
-- as the program's batch collection moves them.
INSERT INTO tpx_cardprint
SELECT o.regn_no, o.regn_dt, o.o_name, o.f_name, o.add1, o.add2, o.city, o.pincode,
       o.padd1, o.padd2, o.pcity, o.ppincode, o.owner_cd, o.owner_sr, o.regn_type, o.vh_class,
       o.maker, o.maker_model, o.no_cyl, o.hp, o.seat_cap, o.stand_cap, o.unld_wt, o.ld_wt,
       o.fuel, CASE WHEN o.vh_class IN ('119', '104') THEN 'N/A' ELSE f.descp END,
       o.chasi_no, o.eng_no, o.body_tp, o.color, o.manu_mon, o.manu_yr, o.fit_dt, o.dealer_cd,
       o.hypo_cd, o.tax_opt, o.atax_opt, o.pvt_com, o.pan_no, nullif(o.sale_amt, 0),
       o.laser_code, o.deal_cd, o.op_dt, o.arto, o.purchase_dt, o.wheelbase, o.cubic_cap,
       g.rcpt, o.floor_area, o.height, o.length, o.width, o.ac_fitted,
       o.audio_fitted, o.video_fitted, o.vch_catg, o.garage_add, c.cl_desc, m.m_name,
       CASE WHEN o.tax_opt NOT IN ('L', 'E') THEN current_date + g.tc END,
       g.card_no, 'CASHIER1', g.recp_day, ',Renewal RC',
       CASE WHEN o.pvt_com IN ('PV', 'NT') THEN 'RANT'
            WHEN o.pvt_com IN ('T', 'PS', 'TR', 'CM', 'GD') THEN 'RAT' ELSE 'UNKNOWN' END,
       h.fncr_nm, h.fn_ad1, h.fn_ad2, h.fn_ad3,
       x.atyre_faxle, x.atyre_raxle, x.atyre_oaxle, x.atyre_taxle,
       x.weight_faxle, x.weight_raxle, x.weight_oaxle, x.weight_taxle,
       CASE WHEN g.card = 'printed' THEN g.recp_day + 2 END
FROM gen g
JOIN owner o ON o.regn_no = g.regn
LEFT JOIN fuel f ON f.code = o.fuel
LEFT JOIN vhclass_cd c ON c.class_cd = o.vh_class
LEFT JOIN maker m ON m.m_code = o.maker
LEFT JOIN hypth h ON h.h_reg_no = o.regn_no AND o.hypo_cd = 'Y'
LEFT JOIN axle x ON x.regn_no = o.regn_no
WHERE g.card IN ('queued', 'printed');

INSERT INTO tpx_cumm_print
SELECT p.* FROM tpx_cardprint p JOIN gen g ON g.card_no = p.card_recpt_no
WHERE g.card = 'printed';
DELETE FROM tpx_cardprint p USING gen g
WHERE g.card_no = p.card_recpt_no AND g.card = 'printed';

-- Vendor batches of queued cards: every second queued card, five cards a
-- batch, each batch on its own print date (yesterday, the day before, ...).
INSERT INTO tpx_print_owner (print_rcpt_no, print_regn_no, print_batch_no, print_date)
SELECT card_no, regn, :'keyprefix' || 'B' || lpad((n / 10)::text, 5, '0'),
       current_date - 1 - n / 10
FROM gen WHERE card = 'queued' AND n % 2 = 0;

-- Printed cards go through the pipeline's stages: n % 6 of them are done
-- (0 none, 1 pushed, 2 vendor fee, 3 printed, 4 activated, 5 handed over).
INSERT INTO smart_card (rcpt_no, vehregno, pur_cd, op_dt)
SELECT rcpt, regn, 20, recp_day + 1 + interval '9 hours'
FROM gen WHERE card = 'printed' AND n % 6 >= 1;
INSERT INTO rc_be_to_bo (rcpt_no, vehregno)
SELECT rcpt, regn FROM gen WHERE card = 'printed' AND n % 6 >= 1;
INSERT INTO eltra.rc_receipt (regnno, datetime)
SELECT regn, recp_day + 1 + interval '12 hours'
FROM gen WHERE card = 'printed' AND n % 6 >= 2;
INSERT INTO eltra.rc_cash (vehregno, rcstate, persodatetime)
SELECT regn, 'P', recp_day + 2 + interval '16 hours'
FROM gen WHERE card = 'printed' AND n % 6 >= 3;
INSERT INTO rc_ia_to_be (rcpt_no, vehregno, rcissuedate, drtobatchno, drtopairno)
SELECT rcpt, regn, recp_day + 3 + interval '11 hours',
       'DB' || lpad((n / 50)::text, 6, '0'), 'DP' || lpad(n::text, 8, '0')
FROM gen WHERE card = 'printed' AND n % 6 >= 4;
INSERT INTO tpx_rc_delivery (regn_no, deal_cd, del_dt, del_to)
SELECT g.regn, 'CASHIER1', g.recp_day + 4, o.o_name
FROM gen g JOIN owner o ON o.regn_no = g.regn
WHERE g.card = 'printed' AND g.n % 6 = 5;

DROP TABLE gen;
DROP TABLE gen_shape;
ANALYZE owner, owner_admin, hypth, axle, account, verify_dtls, tax_clear, re_assign,
    vt_owner_hsrp, fitness_info, pvt_mvi_chk, tpx_cardowner, tpx_cardprint, tpx_cumm_print,
    tpx_print_owner, smart_card, rc_be_to_bo, eltra.rc_receipt, eltra.rc_cash, rc_ia_to_be,
    tpx_rc_delivery;
