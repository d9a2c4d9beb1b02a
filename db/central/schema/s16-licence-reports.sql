-- Licence reports, status look-ups, notices and letters: the licence-system
-- columns and tables they read, and the program's postal dispatch log, which
-- exists before the program first connects.

-- Licences: sex, issue date, validity starts, renewal and backlog columns.
ALTER TABLE pelorin.ddlicense
    ADD COLUMN IF NOT EXISTS dlsex       varchar(1),
    ADD COLUMN IF NOT EXISTS dlissuedt   timestamp(0),
    ADD COLUMN IF NOT EXISTS dltvldfrdt  timestamp(0),
    ADD COLUMN IF NOT EXISTS dlntvldfrdt timestamp(0),
    ADD COLUMN IF NOT EXISTS dlrdlno     varchar(20),
    ADD COLUMN IF NOT EXISTS dlseqno     numeric(10),
    ADD COLUMN IF NOT EXISTS dlindt      timestamp(0),
    ADD COLUMN IF NOT EXISTS dlappby     varchar(10),
    ADD COLUMN IF NOT EXISTS dlappdt     timestamp(0);
CREATE INDEX IF NOT EXISTS ddlicense_issuedt_idx ON pelorin.ddlicense (dlissuedt);
CREATE INDEX IF NOT EXISTS ddlicense_prno_idx ON pelorin.ddlicense (dlprno);

-- The driving school that trained the holder for a class.
ALTER TABLE pelorin.ddvehicle ADD COLUMN IF NOT EXISTS dvdscd varchar(10);

-- Applications: the status of a closed or withdrawn one.
ALTER TABLE pelorin.inward ADD COLUMN IF NOT EXISTS instatus varchar(5);
CREATE INDEX IF NOT EXISTS inward_chassis_idx ON pelorin.inward (inchassisno);
CREATE INDEX IF NOT EXISTS inward_indt_idx ON pelorin.inward (indt);
CREATE INDEX IF NOT EXISTS inward_scrutiny_idx ON pelorin.inward (inscno);
CREATE INDEX IF NOT EXISTS wflow_date_idx ON pelorin.wflow (wfaccd, wfdt);

-- Cash-window payments: who took them and when.
ALTER TABLE pelorin.paychw
    ADD COLUMN IF NOT EXISTS wdate  timestamp(0),
    ADD COLUMN IF NOT EXISTS wusrid varchar(10);
CREATE INDEX IF NOT EXISTS paychw_scrutiny_idx ON pelorin.paychw (scrutinyno);

-- Licence fee payments: type, mode, the second fine amount, abbreviations.
ALTER TABLE pelorin.paymast
    ADD COLUMN IF NOT EXISTS patype varchar(10),
    ADD COLUMN IF NOT EXISTS pamode varchar(10);
ALTER TABLE pelorin.payfees ADD COLUMN IF NOT EXISTS feothamt numeric(10,2);
ALTER TABLE pelorin.trans ADD COLUMN IF NOT EXISTS trabbrv varchar(10);

-- Card activations, by licence number and by licence record sequence.
ALTER TABLE pelorin.dl_ia_to_be
    ADD COLUMN IF NOT EXISTS dlnumber varchar(20),
    ADD COLUMN IF NOT EXISTS seqno    numeric(10);
CREATE INDEX IF NOT EXISTS dl_ia_to_be_dlnumber_idx ON pelorin.dl_ia_to_be (dlnumber);
CREATE INDEX IF NOT EXISTS dl_ia_to_be_seqno_idx ON pelorin.dl_ia_to_be (seqno);

-- Driving schools.
CREATE TABLE IF NOT EXISTS pelorin.dschool (dscd varchar(10));
ALTER TABLE pelorin.dschool ADD COLUMN IF NOT EXISTS dsname varchar(60);

-- Approved licences pushed to the card vendor.
CREATE TABLE IF NOT EXISTS pelorin.apprdl_back (adlno varchar(20));
ALTER TABLE pelorin.apprdl_back
    ADD COLUMN IF NOT EXISTS ainwardno numeric(10),
    ADD COLUMN IF NOT EXISTS apushtime timestamp(0);
CREATE INDEX IF NOT EXISTS apprdl_back_inward_idx ON pelorin.apprdl_back (ainwardno);
CREATE INDEX IF NOT EXISTS apprdl_back_dlno_idx ON pelorin.apprdl_back (adlno);

-- Earlier states of licence records.
CREATE TABLE IF NOT EXISTS pelorin.ddhistory (dhdlno varchar(20));
ALTER TABLE pelorin.ddhistory
    ADD COLUMN IF NOT EXISTS dhinwardno numeric(10),
    ADD COLUMN IF NOT EXISTS dhindt     timestamp(0),
    ADD COLUMN IF NOT EXISTS dhlseqno   numeric(10);
CREATE INDEX IF NOT EXISTS ddhistory_dlno_idx ON pelorin.ddhistory (dhdlno);

-- Backlog entries: the old licence number from the seventh character on.
CREATE TABLE IF NOT EXISTS pelorin.security (selino varchar(40));
ALTER TABLE pelorin.security
    ADD COLUMN IF NOT EXISTS seusid varchar(10),
    ADD COLUMN IF NOT EXISTS sedt   timestamp(0);

-- The register of licences issued by hand: its classes, which the non-transport
-- order names by their class names.
CREATE SCHEMA IF NOT EXISTS pelorinkms;
CREATE TABLE IF NOT EXISTS pelorinkms.veclass (veclcd varchar(3));
ALTER TABLE pelorinkms.veclass ADD COLUMN IF NOT EXISTS veclname varchar(50);
CREATE TABLE IF NOT EXISTS pelorinkms.ddvehicle (dvdlno varchar(20));
ALTER TABLE pelorinkms.ddvehicle ADD COLUMN IF NOT EXISTS dvclcd varchar(3);

-- The postal dispatch log, whole and in its owner's column order (its history
-- table is filled from it by position).
CREATE TABLE IF NOT EXISTS tpx_postal_letter (
    slno       varchar(30),
    type       varchar(5),
    memo_no    varchar(20),
    ref_no     varchar(20),
    print_date date,
    print_by   varchar(20),
    o_name     varchar(60),
    add1       varchar(60),
    add2       varchar(60),
    add3       varchar(60),
    pincd      varchar(10),
    flag       varchar(2)
);
CREATE INDEX IF NOT EXISTS ddhistory_inward_idx ON pelorin.ddhistory (dhinwardno);
