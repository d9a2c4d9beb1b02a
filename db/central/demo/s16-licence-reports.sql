-- Licence reports: licences DV16 2016000000n (n = 1..10), their applications
-- 16001-16025 and workflow, schools, activations, pushes, backlog entries,
-- fee payments 16901-16903 and the postal letters of licences. The anchor day
-- A is 200 days back, so no other area's recent rows meet these periods.

-- The licence users of the licence demo: PLOFF1 and PLSUP1 approve, PLCSH1 takes the
-- cash-window payments.

INSERT INTO pelorin.action (accd, acname) VALUES (103, 'APPROVAL OF DL');
INSERT INTO pelorin.trans (trcd, trarcd, trname, trabbrv) VALUES
    (11, 1, 'ISSUE OF NEW DL', 'NDL'),
    (14, 1, 'RENEWAL OF DL', 'RNL');
UPDATE pelorin.trans SET trabbrv = 'SERV' WHERE trcd = 99 AND trabbrv IS NULL;

INSERT INTO pelorin.veclass (veclcd, veclname, veabbrv)
SELECT '17', 'PUBLIC SERVICE VEHICLE', 'PSV'
WHERE NOT EXISTS (SELECT 1 FROM pelorin.veclass WHERE veclcd = '17');

INSERT INTO pelorin.dschool (dscd, dsname) VALUES
    ('DS1', 'KELMORE DRIVING SCHOOL'),
    ('DS2', 'SAFE WHEELS DRIVING SCHOOL'),
    ('DS3', 'NORTH GATE MOTOR SCHOOL');

-- The licences. Kinds in the week A-5 .. A (all issued new unless renewed):
--  1 PL male, classes TRANS and LMV     6 NPL, sex not recorded, no parent name
--  2 PL female, PSV twice and TRANS     7 NPL female with PSV
--  3 NPL male, MCWG, LMV and MCWOG      8 PL male, issued at 10:30 on day A
--  4 NPL female, renewed                9 NPL female, issued on A + 1 (outside)
--  5 PL male with PSV, renewed         10 PL male, issued on A - 6 (outside)
CREATE TEMP TABLE demo_l16 AS
SELECT n, 'DV16 2016' || lpad(n::text, 7, '0') AS dlno,
       (ARRAY['ANIL*KUMAR*DAS', 'BINA*DEVI', 'CHANDAN*BORA', 'DIPALI*NATH', 'EMON*KAKOTY',
              'FAKRUL*ISLAM', 'GITA*RANI', 'HAREN*DAS', 'INDU*BALA', 'JOY*SAIKIA'])[n] AS name,
       (ARRAY['M', 'F', 'M', 'F', 'M', NULL, 'F', 'M', 'F', 'M'])[n] AS sex,
       (current_date - 200) + (ARRAY[-5, -4, -3, -3, -2, -1, -1, 0, 1, -6])[n]
           + CASE WHEN n = 8 THEN interval '10 hours 30 minutes' ELSE interval '0' END AS issued,
       n IN (1, 2, 5, 8, 10) AS transport,
       n IN (4, 5) AS renewed
FROM generate_series(1, 10) AS g (n);

INSERT INTO pelorin.ddlicense (dlinwardno, dlno, dlprno, dlname, dldt, dlswdof, dlpadd1, dlpadd2,
                               dlpadd3, dlppincd, dlsex, dlissuedt, dltvldfrdt, dlntvldfrdt,
                               dlrdlno, dlseqno, dlindt, dlappby, dlappdt)
SELECT 16000 + n, dlno,
       CASE n WHEN 1 THEN 'KM/16/0001' WHEN 2 THEN 'KM/16/0002' WHEN 3 THEN 'KM_16_0003'
              WHEN 4 THEN 'KMX16X0004' ELSE 'KM/OLD/' || n END,
       name, issued,
       CASE WHEN n = 6 THEN NULL ELSE 'RAMEN*' || split_part(name, '*', 2) END,
       'HOUSE NO ' || n || ', WARD ' || (n % 4 + 1), 'P.O. KELMORE', 'DIST KELMORE',
       '78' || lpad((1600 + n)::text, 4, '0'),
       sex, issued,
       CASE WHEN transport THEN issued END,
       CASE WHEN NOT transport OR n = 1 THEN issued END,
       CASE WHEN renewed THEN 'KM/OLD/' || n END,
       1600 + n, (current_date - 200) - 10 + n,
       CASE WHEN n = 2 THEN NULL ELSE 'PLOFF1' END,
       (current_date - 249) + interval '16 hours'
FROM demo_l16;

INSERT INTO pelorin.ddvehicle (dvdlno, dvclcd, dvdscd)
SELECT d.dlno, c.cl, c.ds
FROM demo_l16 d
JOIN (VALUES (1, '3', 'DS1'), (1, '2', NULL), (2, '17', NULL), (2, '17', NULL), (2, '3', NULL),
             (3, '1', 'DS1'), (3, '2', 'DS2'), (3, '4', NULL), (4, '2', NULL), (5, '17', NULL),
             (6, '2', NULL), (7, '17', NULL), (8, '3', NULL), (9, '2', NULL), (10, '3', NULL))
    AS c (n, cl, ds) ON c.n = d.n;

-- Applications. 16001 .. 16010 belong to licences 1 .. 10 (16006 has no
-- licence number yet); 16011 a learner's, 16012 closed, 16013 only rejected,
-- 16014 licence 4's earlier application, 16015 and 16016 awaiting approval,
-- 16017 received today, 16018 licence 3's application without a workflow step,
-- 16021 .. 16025 learners' applications 40 days before A.
INSERT INTO pelorin.inward (inwardno, inname, inchassisno, intrcd, inscno, indt, infedt,
                            inchallanno, instatus)
SELECT i, nm, dl, tr, 160000 + (i - 16000), dt, dt, 'CH' || i, st
FROM (VALUES
    (16001, 'ANIL*KUMAR*DAS', 'DV16 20160000001', 11, (current_date - 207) + time '09:00', NULL),
    (16002, 'BINA*DEVI', 'DV16 20160000002', 11, (current_date - 208) + time '09:00', NULL),
    (16003, 'CHANDAN*BORA', 'DV16 20160000003', 11, (current_date - 205) + time '09:00', NULL),
    (16004, 'DIPALI*NATH', 'DV16 20160000004', 14, (current_date - 204) + time '09:00', NULL),
    (16005, 'EMON*KAKOTY', 'DV16 20160000005', 14, (current_date - 204) + time '11:00', NULL),
    (16006, 'FAKRUL*ISLAM', NULL, 11, (current_date - 203) + time '09:00', NULL),
    (16007, 'GITA*RANI', 'DV16 20160000007', 11, (current_date - 202) + time '12:00', NULL),
    (16008, 'HAREN*DAS', 'DV16 20160000008', 11, (current_date - 215) + time '09:00', NULL),
    (16009, 'INDU*BALA', 'DV16 20160000009', 11, NULL::timestamp, NULL),
    (16010, 'JOY*SAIKIA', 'DV16 20160000010', 11, (current_date - 209) + time '09:00', NULL),
    (16011, 'KAMAL*BARUAH', 'DV16 20160000011', 1, (current_date - 206) + time '09:00', NULL),
    (16012, 'LAKHI*PHUKAN', 'DV16 20160000012', 11, (current_date - 206) + time '10:00', 'C'),
    (16013, 'MRIDUL*GOGOI', 'DV16 20160000013', 11, (current_date - 206) + time '11:00', NULL),
    (16014, 'DIPALI*NATH', 'DV16 20160000004', 11, (current_date - 300) + time '09:00', NULL),
    (16015, 'CHANDAN*BORA', 'DV16 20160000003', 11, (current_date - 202) + time '09:00', NULL),
    (16016, 'PRIYA*DUTTA', 'DV16 20160000016', 14, (current_date - 201) + time '09:00', NULL),
    (16017, 'RAHUL*DEKA', 'DV16 20160000017', 11, current_date + time '08:00', NULL),
    (16018, 'CHANDAN*BORA', 'DV16 20160000003', 14, (current_date - 201) + time '10:00', NULL),
    (16021, 'KAMAL*NATH', NULL, 1, (current_date - 240) + time '09:00', NULL),
    (16022, 'LINA**DAS', NULL, 1, (current_date - 240) + time '10:00', NULL),
    (16023, 'MONI***GOGOI', NULL, 1, (current_date - 239) + time '09:00', NULL),
    (16024, 'NITU*SARMA', NULL, 1, (current_date - 239) + time '10:00', NULL),
    (16025, 'OMEN*RAHMAN', NULL, 1, (current_date - 239) + time '11:00', NULL))
    AS a (i, nm, dl, tr, dt, st);

-- Workflow: approvals (103) by PLOFF1 and PLSUP1. 16003 has two identical
-- steps, 16005 two approvals on two days, 16013 a rejection, 16015/16016 and
-- 16022 open steps, 16023 one done and one open, 16025 none.
INSERT INTO pelorin.wflow (wfinwardno, wfaccd, wfusid, wfdt, wfrejection)
VALUES (16001, 103, 'PLOFF1', (current_date - 206) + time '14:00', NULL),
       (16002, 103, 'PLOFF1', (current_date - 206) + time '15:00', NULL),
       (16003, 103, 'PLSUP1', (current_date - 205) + time '14:00', NULL),
       (16003, 103, 'PLSUP1', (current_date - 205) + time '14:00', NULL),
       (16004, 103, 'PLSUP1', (current_date - 204) + time '14:00', NULL),
       (16005, 103, 'PLOFF1', (current_date - 204) + time '15:00', NULL),
       (16005, 103, 'PLOFF1', (current_date - 203) + time '10:00', NULL),
       (16006, 103, 'PLSUP1', (current_date - 203) + time '14:00', NULL),
       (16007, 103, 'PLOFF1', (current_date - 202) + time '23:30', NULL),
       (16008, 103, 'PLOFF1', (current_date - 214) + time '14:00', NULL),
       (16010, 103, 'PLOFF1', (current_date - 209) + time '14:00', NULL),
       (16011, 103, 'PLOFF1', (current_date - 205) + time '14:00', NULL),
       (16012, 103, 'PLOFF1', (current_date - 205) + time '15:00', NULL),
       (16013, 103, 'PLSUP1', (current_date - 203) + time '11:00', 'REJECTED'),
       (16014, 103, 'PLOFF1', (current_date - 299) + time '14:00', NULL),
       (16015, 103, NULL, NULL, NULL),
       (16016, 103, NULL, NULL, NULL),
       (16017, 103, NULL, NULL, NULL),
       (16021, 103, 'PLOFF1', (current_date - 238) + time '12:00', NULL),
       (16022, 103, NULL, NULL, NULL),
       (16023, 103, 'PLSUP1', (current_date - 238) + time '13:00', NULL),
       (16023, 103, NULL, NULL, NULL),
       (16024, 103, 'PLSUP1', (current_date - 238) + time '14:00', NULL);

-- Cash-window payments: 16006 paid to its own approver, 16007 to the cashier,
-- learner 16024 paid; one payment row without a scrutiny number.
INSERT INTO pelorin.paychw (scrutinyno, wdate, wusrid) VALUES
    (160006, (current_date - 205) + time '10:00', 'PLSUP1'),
    (160007, (current_date - 203) + time '10:00', 'PLCSH1'),
    (160024, (current_date - 239) + time '12:00', 'PLCSH1'),
    (NULL, (current_date - 204) + time '10:00', 'PLCSH1');

-- Approved licences pushed to the card vendor.
INSERT INTO pelorin.apprdl_back (adlno, ainwardno, apushtime) VALUES
    ('DV16 20160000001', 16001, (current_date - 204) + time '12:00'),
    ('DV16 20160000002', 16002, (current_date - 203) + time '12:00'),
    ('DV16 20160000003', 16003, (current_date - 204) + time '13:00'),
    ('DV16 20160000004', 16004, (current_date - 203) + time '12:00'),
    ('DV16 20160000005', 16005, (current_date - 202) + time '12:00'),
    (NULL, 16006, (current_date - 202) + time '13:00'),
    ('DV16 20160000007', 16007, (current_date - 201) + time '12:00'),
    ('DV16 20160000010', 16010, (current_date - 208) + time '12:00'),
    ('DV16 20160000011', 16011, (current_date - 204) + time '12:00'),
    ('DV16 20160000012', 16012, (current_date - 204) + time '12:00'),
    ('DV16 20160000013', 16013, (current_date - 202) + time '12:00'),
    ('DV16 20160000004', 16014, (current_date - 298) + time '12:00');

-- Licence 4 was issued first on 16014 (record 1614), then renewed on 16004.
INSERT INTO pelorin.ddhistory (dhdlno, dhinwardno, dhindt, dhlseqno) VALUES
    ('DV16 20160000004', 16014, (current_date - 300) + time '09:00', 1614);

-- Card activations: licence 1 five days after its application, licence 3
-- twice (the reprint has no record number), licence 10 before its
-- application's hour, licence 4's first card.
INSERT INTO pelorin.dl_ia_to_be (dlno, dlnumber, seqno, dlvaldate) VALUES
    ('DV16 20160000001', 'DV16 20160000001', 1601, (current_date - 202) + time '11:00'),
    ('DV16 20160000003', 'DV16 20160000003', 1603, (current_date - 203) + time '10:00'),
    ('DV16 20160000003', 'DV16 20160000003', NULL, (current_date - 201) + time '15:00'),
    ('DV16 20160000010', 'DV16 20160000010', 1610, (current_date - 209) + time '08:00'),
    ('DV16 20160000004', 'DV16 20160000004', 1614, (current_date - 295) + time '10:00');

-- Postal letters of licences: the first of all was printed on A - 6 (memo
-- 16099); 16002's letter came after its application date, 16003's three days
-- after its application.
INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date, print_by, o_name, flag)
VALUES ('DL/16/1', 'DL', '16099', 'DV16 20160000099', current_date - 206, 'CASHIER1', 'OLD LETTER', 'N'),
       ('DL/16/2', 'DL', '16002', 'DV16 20160000002', current_date - 203, 'CASHIER1', 'BINA DEVI', 'N'),
       ('DL/16/3', 'DL', '16003', 'DV16 20160000003', current_date - 202, 'CASHIER1', 'CHANDAN BORA', 'N'),
       ('RC/16/1', 'RC', '16004', 'DK000 0001', current_date - 210, 'CASHIER1', 'NOT A LICENCE', 'N');

-- Backlog entries: the old number from the seventh character.
INSERT INTO pelorin.security (selino, seusid, sedt) VALUES
    ('BKLOG-KM/16/0001', 'PLCSH1', (current_date - 250) + time '10:00'),
    ('BKLOG-KM/16/0002', 'PLCSH1', (current_date - 250) + time '11:00'),
    ('BKLOG-KM_16_0003', 'PLSUP1', (current_date - 251) + time '10:00'),
    ('BKLOG-KMX16X0004', 'PLSUP1', (current_date - 251) + time '11:00');

-- Licence fee payments of A - 3 .. A - 1: two at the counter in cash, one by draft.
INSERT INTO pelorin.paymast (scrutinyno, padate, pauserid, patype, pamode) VALUES
    (16901, (current_date - 203) + time '10:00', 'PLCSH1', 'COUNTER', 'CASH'),
    (16902, (current_date - 202) + time '23:00', 'PLCSH1', 'COUNTER', 'CASH'),
    (16903, (current_date - 201) + time '10:00', 'PLCSH1', 'COUNTER', 'DD');
INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd, fearcd, fefeeamt, fecfamt, feothamt)
VALUES (16901, 1, 11, 1, 300, 20, 5), (16901, 1, 99, 1, 40, NULL, NULL),
       (16902, 1, 14, 1, 250, NULL, 10), (16903, 1, 11, 1, 300, 0, 0);
INSERT INTO pelorin.paych (scrutinyno, scrutinyslno) VALUES (16901, 1), (16902, 1), (16903, 1);

-- Letter heads: row 1 (signature blocks) and row 6 (the licence notices).
INSERT INTO print_head (pnt_case, sno, head1, head2)
SELECT 'PND', 1, 'REGIONAL TRANSPORT OFFICE', 'KELMORE'
WHERE NOT EXISTS (SELECT 1 FROM print_head WHERE sno = 1);
INSERT INTO print_head (pnt_case, sno, head1, head2, print_desc)
SELECT 'DLN', 6, 'OFFICE OF THE LICENSING AUTHORITY', 'KELMORE',
       'DISTRICT TRANSPORT OFFICE, KELMORE'
WHERE NOT EXISTS (SELECT 1 FROM print_head WHERE sno = 6);

-- The hand-issued register knows one class of licence 3.
INSERT INTO pelorinkms.veclass (veclcd, veclname) VALUES
    ('1', 'MOTOR CYCLE WITH GEAR'), ('2', 'LIGHT MOTOR VEHICLE');
INSERT INTO pelorinkms.ddvehicle (dvdlno, dvclcd) VALUES ('DV16 20160000003', '2');

DROP TABLE demo_l16;
