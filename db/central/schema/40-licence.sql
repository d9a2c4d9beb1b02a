-- Licence system (schema pelorin, the demo's licence-schema setting).

-- Licence-system users; the name is read as usname by some reports and as
-- usaname by others, so both columns are kept.
CREATE TABLE pelorin.usr (
    usid    varchar(10),
    usname  varchar(50),
    usaname varchar(50),
    uslevel numeric(1)
);

-- Applications; the licence system may hold an inward number more than once.
CREATE TABLE pelorin.inward (
    inwardno    numeric(10),
    inname      varchar(50),
    inchassisno varchar(20)          -- the DL number of the application
);
CREATE INDEX inward_inwardno_idx ON pelorin.inward (inwardno);

-- Workflow actions of an application; wfusid/wfdt empty while pending.
CREATE TABLE pelorin.wflow (
    wfinwardno  numeric(10),
    wfaccd      numeric(4),
    wfusid      varchar(10),
    wfdt        timestamp(0),
    wfrejection varchar(20)
);
CREATE INDEX wflow_inward_idx ON pelorin.wflow (wfinwardno, wfaccd);

CREATE TABLE pelorin.ddlicense (
    dlinwardno  numeric(10),
    dlno        varchar(20) PRIMARY KEY,
    dlprno      varchar(20),
    dlname      varchar(50),
    dldt        timestamp(0),
    dlntvldtodt timestamp(0),
    dltvldtodt  timestamp(0),
    dlswdof     varchar(50),
    dldob       timestamp(0),
    dlpadd1     varchar(50),
    dlpadd2     varchar(50),
    dlpadd3     varchar(50),
    dlppincd    varchar(6)
);
CREATE INDEX ddlicense_inward_idx ON pelorin.ddlicense (dlinwardno);
CREATE INDEX ddlicense_dlno_trim_idx ON pelorin.ddlicense (btrim(dlno));

CREATE TABLE pelorin.veclass (
    veclcd   varchar(3),
    veclname varchar(50),
    veabbrv  varchar(10)
);

-- Vehicle classes held by a licence.
CREATE TABLE pelorin.ddvehicle (
    dvdlno  varchar(20),
    dvclcd  varchar(3),
    dvbadge varchar(10)
);
CREATE INDEX ddvehicle_dlno_idx ON pelorin.ddvehicle (dvdlno);

-- Issued licences as the card desk reads them; dob is ddmmyyyy text.
CREATE TABLE pelorin.dl_info (
    dlnumber varchar(20),
    name     varchar(50),
    dob      varchar(8)
);
CREATE INDEX dl_info_dlno_idx ON pelorin.dl_info (dlnumber);
