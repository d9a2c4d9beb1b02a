-- Smart-card pipeline: the vehicle system's staging tables, keyed by the
-- receipt number of the application, and the card vendor's tables.

CREATE TABLE smart_card (
    rcpt_no  varchar(15),
    vehregno varchar(10),
    pur_cd   numeric(3),
    op_dt    timestamp(0)
);
CREATE INDEX smart_card_rcpt_idx ON smart_card (rcpt_no);
CREATE INDEX smart_card_regn_idx ON smart_card (vehregno);

CREATE TABLE rc_be_to_bo (
    rcpt_no  varchar(15),
    vehregno varchar(10)
);
CREATE INDEX rc_be_to_bo_rcpt_idx ON rc_be_to_bo (rcpt_no);

CREATE TABLE rc_ia_to_be (
    rcpt_no     varchar(15),
    vehregno    varchar(10),
    rcissuedate timestamp(0),
    drtobatchno varchar(15),
    drtopairno  varchar(15)
);
CREATE INDEX rc_ia_to_be_rcpt_idx ON rc_ia_to_be (rcpt_no);
CREATE INDEX rc_ia_to_be_regn_idx ON rc_ia_to_be (vehregno);

-- Card fees recorded by the vendor.
CREATE TABLE eltra.rc_receipt (
    regnno   varchar(10),
    datetime timestamp(0)
);
CREATE INDEX rc_receipt_regn_idx ON eltra.rc_receipt (regnno);

-- Cards personalised by the vendor; rcstate 'P' printed.
CREATE TABLE eltra.rc_cash (
    vehregno      varchar(10),
    rcstate       varchar(1),
    persodatetime timestamp(0)
);
CREATE INDEX rc_cash_regn_idx ON eltra.rc_cash (vehregno);
