-- Licence system: users, 40 applications (inward numbers 5001-5040) and
-- their licences, the vendor's printed lots, the licence-only card desk.
-- State of application a: (a - 5001) % 5
--   0 licence issued, workflow action 103 done
--   1 action 103 pending (no user, no date), no licence yet
--   2 action 103 rejected ("Failed")
--   3 action 103 done but no licence row
--   4 licence issued, no workflow row at all

INSERT INTO pelorin.usr (usid, usname, usaname, uslevel) VALUES
    ('PLOFF1', 'DIPEN DUTTA', 'DIPEN DUTTA', 1),
    ('PLSUP1', 'RUPA DEKA', 'RUPA DEKA', 2),
    ('PLINS1', 'BIKASH NEOG', 'BIKASH NEOG', 3),
    ('PLCSH1', 'MANJU NATH', 'MANJU NATH', 4),
    ('PLCLK1', 'PRANAB KALITA', 'PRANAB KALITA', 5),
    ('PLTMP1', 'GUEST OPERATOR', 'GUEST OPERATOR', 7),
    ('PLCSH2', 'CASHIER1', 'CASHIER1', 4);

INSERT INTO pelorin.tpx_cardusrmaster_pelorin (usr) VALUES ('MANJU NATH'), ('CASHIER1');

INSERT INTO pelorin.veclass (veclcd, veclname, veabbrv) VALUES
    ('1', 'MOTOR CYCLE WITH GEAR', 'MCWG'),
    ('2', 'LIGHT MOTOR VEHICLE', 'LMV'),
    ('3', 'TRANSPORT VEHICLE', 'TRANS'),
    ('4', 'MOTOR CYCLE WITHOUT GEAR', 'MCWOG');

CREATE TEMP TABLE demo_dl AS
SELECT a, (a - 5001) % 5 AS st,
       'DV07 ' || (2000 + a % 20) || lpad(a::text, 7, '0') AS dlno,
       (ARRAY['ARUP', 'BARNALI', 'CHINMOY', 'DEEPA', 'ELORA', 'FARUK', 'GITALI', 'HIREN'])[1 + a % 8]
           || ' ' || (ARRAY['KAKATI', 'MEDHI', 'TALUKDAR', 'SARMA', 'CHOUDHURY'])[1 + a % 5] AS name,
       date '1970-01-01' + (a * 97) % 12000 AS dob
FROM generate_series(5001, 5040) AS g (a);

INSERT INTO pelorin.inward (inwardno, inname, inchassisno)
SELECT a, name, dlno FROM demo_dl;

INSERT INTO pelorin.wflow (wfinwardno, wfaccd, wfusid, wfdt, wfrejection)
SELECT a, 103,
       CASE WHEN st = 1 THEN NULL ELSE 'PLOFF1' END,
       CASE WHEN st = 1 THEN NULL ELSE current_date - 10 + interval '14 hours' END,
       CASE WHEN st = 2 THEN 'Failed' END
FROM demo_dl WHERE st IN (0, 1, 2, 3);

INSERT INTO pelorin.ddlicense (dlinwardno, dlno, dlprno, dlname, dldt, dlntvldtodt, dltvldtodt,
                               dlswdof, dldob, dlpadd1, dlpadd2, dlpadd3, dlppincd)
SELECT a, dlno, replace(dlno, ' ', ''), name, current_date - 9,
       dob + interval '50 years', CASE WHEN a % 3 = 0 THEN current_date + 1086 END,
       'S/O ' || (ARRAY['RAMESH', 'GIRISH', 'PARESH'])[1 + a % 3] || ' ' || split_part(name, ' ', 2),
       dob, 'VILL ' || (ARRAY['BORBARI', 'JALUKBARI', 'NOONMATI'])[1 + a % 3],
       'P.O. KELMORE', 'DIST KELMORE', '78' || lpad((a % 10000)::text, 4, '0')
FROM demo_dl WHERE st IN (0, 4);

INSERT INTO pelorin.ddvehicle (dvdlno, dvclcd, dvbadge)
SELECT dlno, '2', NULL FROM demo_dl WHERE st IN (0, 4)
UNION ALL
SELECT dlno, CASE WHEN a % 3 = 0 THEN '3' ELSE '1' END,
       CASE WHEN a % 3 = 0 THEN 'B' || a END
FROM demo_dl WHERE st IN (0, 4) AND a % 2 = 1;

INSERT INTO pelorin.dl_info (dlnumber, name, dob)
SELECT dlno, name, to_char(dob, 'DDMMYYYY') FROM demo_dl WHERE st IN (0, 4);

-- Lot L0001 printed yesterday at 10:30, lot L0002 the day before at midnight.
INSERT INTO pelorin.tpx_dl_printed (lot_no, lot_dt, app_no, dl_no, dl_name)
SELECT CASE WHEN a < 5020 THEN 'L0001' ELSE 'L0002' END,
       CASE WHEN a < 5020 THEN current_date - 1 + interval '10 hours 30 minutes'
            ELSE (current_date - 2)::timestamp END,
       a::text, dlno, name
FROM demo_dl WHERE st IN (0, 4) AND a BETWEEN 5001 AND 5030;

-- Licence-only desk: a queued card (5001), a cancelled fee (5005) and a
-- printed card (5006), all taken by CASHIER1.
INSERT INTO pelorin.tpx_cardowner_pelorin (cw_rcpt_no, cw_dlno, cw_fees, user_id, cw_fees_dt,
                                           cw_app_no, cw_cancel)
SELECT r, d.dlno, 50, 'CASHIER1', current_date - o, d.a::text, c
FROM (VALUES ('LB010001', 5001, 0, NULL), ('LB010002', 5005, 0, 'C'),
             ('LB010003', 5006, 3, NULL)) AS v (r, app, o, c)
JOIN demo_dl d ON d.a = v.app;
INSERT INTO pelorin.tpx_cardprint_pelorin (cw_rcpt_no, cw_dlno, cw_fees_dt, cw_app_no)
SELECT cw_rcpt_no, cw_dlno, cw_fees_dt, cw_app_no
FROM pelorin.tpx_cardowner_pelorin WHERE cw_rcpt_no = 'LB010001';
INSERT INTO pelorin.tpx_cumm_print_pelorin (cw_rcpt_no, cw_app_no) VALUES ('LB010003', '5006');

DROP TABLE demo_dl;
