-- Status enquiries: the smart-card staging tables as the enquiries read
-- them, insurance, cancellations, backlog approvals and checks, earlier
-- fitness checks, owners gone on a no-objection certificate, and the
-- licence system's card activations. Shared tables are created if missing
-- and widened column by column.
SET client_min_messages = warning;

-- One row per purpose code and vehicle class (a_vhcd, null for every class,
-- added with the registration class's columns): several rows of one code
-- repeat its text.
CREATE INDEX IF NOT EXISTS action_code_idx ON action (a_code);

-- The staging tables carry the purpose as text (its first two characters
-- are an action code; a value may list several codes separated by commas)
-- and a status: 0 pushed or activated, 1 still to be. The program's repush
-- copies keep the same columns in the same order.
ALTER TABLE smart_card ALTER COLUMN pur_cd TYPE varchar(20) USING pur_cd::text;
ALTER TABLE tpx_smart_card_repush ALTER COLUMN pur_cd TYPE varchar(20) USING pur_cd::text;
ALTER TABLE smart_card ADD COLUMN IF NOT EXISTS status numeric(1);
ALTER TABLE tpx_smart_card_repush ADD COLUMN IF NOT EXISTS status numeric(1);
CREATE INDEX IF NOT EXISTS smart_card_op_dt_idx ON smart_card (op_dt);

ALTER TABLE rc_be_to_bo
    ADD COLUMN IF NOT EXISTS op_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS status numeric(1),
    ADD COLUMN IF NOT EXISTS pur_cd varchar(20);
ALTER TABLE tpx_rc_be_to_bo_repush
    ADD COLUMN IF NOT EXISTS op_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS status numeric(1),
    ADD COLUMN IF NOT EXISTS pur_cd varchar(20);
CREATE INDEX IF NOT EXISTS rc_be_to_bo_regn_idx ON rc_be_to_bo (vehregno);

-- rcissuedate is the day and time of the activation; drto1name and
-- drto2name the two officers of the pair.
ALTER TABLE rc_ia_to_be
    ADD COLUMN IF NOT EXISTS rcissuetime timestamp(0),
    ADD COLUMN IF NOT EXISTS op_dt       timestamp(0),
    ADD COLUMN IF NOT EXISTS drto1name   varchar(50),
    ADD COLUMN IF NOT EXISTS drto2name   varchar(50),
    ADD COLUMN IF NOT EXISTS status      numeric(1),
    ADD COLUMN IF NOT EXISTS pur_cd      varchar(20);
ALTER TABLE tpx_rc_ia_to_be_repush
    ADD COLUMN IF NOT EXISTS rcissuetime timestamp(0),
    ADD COLUMN IF NOT EXISTS op_dt       timestamp(0),
    ADD COLUMN IF NOT EXISTS drto1name   varchar(50),
    ADD COLUMN IF NOT EXISTS drto2name   varchar(50),
    ADD COLUMN IF NOT EXISTS status      numeric(1),
    ADD COLUMN IF NOT EXISTS pur_cd      varchar(20);
CREATE INDEX IF NOT EXISTS rc_ia_to_be_issue_idx ON rc_ia_to_be (rcissuedate);

-- Later updates written to an issued card.
CREATE TABLE IF NOT EXISTS smart_card_update (
    regn_no        varchar(10),
    rcpt_no        varchar(15),
    pur_cd         varchar(20),
    op_dt          timestamp(0),
    card_update_dt timestamp(0),
    status         numeric(1)
);
CREATE INDEX IF NOT EXISTS smart_card_update_regn_idx ON smart_card_update (regn_no);

-- The licence cards' activations.
CREATE TABLE IF NOT EXISTS pelorin.dl_ia_to_be (
    dlno        varchar(20),
    dlvaldate   timestamp(0),
    drtobatchno varchar(15),
    drtopairno  varchar(15),
    drto1name   varchar(50),
    drto2name   varchar(50)
);
CREATE INDEX IF NOT EXISTS dl_ia_to_be_valdate_idx ON pelorin.dl_ia_to_be (dlvaldate);

-- Insurance periods of a vehicle.
CREATE TABLE IF NOT EXISTS vehins (
    regn_no varchar(10),
    ins_fr  timestamp(0),
    ins_to  timestamp(0),
    ins_cd  varchar(10),
    pol_no  varchar(30)
);
CREATE INDEX IF NOT EXISTS vehins_regn_idx ON vehins (regn_no);

-- Cancelled registration certificates, one row per vehicle.
CREATE TABLE IF NOT EXISTS rc_cancel (
    regn_no          varchar(10),
    cancel_dt        timestamp(0),
    file_ref_no      varchar(30),
    approved_by      varchar(50),
    cancel_authority varchar(50),
    reason           varchar(200),
    deal_cd          varchar(10)
);
CREATE INDEX IF NOT EXISTS rc_cancel_regn_idx ON rc_cancel (regn_no);

-- Entries waiting for approval; for purpose 999 (a backlog record)
-- recp_no holds the registration number.
CREATE TABLE IF NOT EXISTS temp_aprove (
    recp_no varchar(11),
    pur_cd  numeric(3),
    deal_cd varchar(10),
    op_dt   timestamp(0)
);
CREATE INDEX IF NOT EXISTS temp_aprove_recp_idx ON temp_aprove (recp_no);
CREATE INDEX IF NOT EXISTS temp_aprove_pur_op_idx ON temp_aprove (pur_cd, op_dt);

-- The checks of a backlog record's technical and non-technical data.
CREATE TABLE IF NOT EXISTS verify_ca (
    regn_no            varchar(10),
    tech_verify_by     varchar(10),
    tech_verify_dt     timestamp(0),
    tech_verify_status varchar(1),
    nt_verify_by       varchar(10),
    nt_verify_dt       timestamp(0),
    nt_verify_status   varchar(1)
);
CREATE INDEX IF NOT EXISTS verify_ca_regn_idx ON verify_ca (regn_no);

CREATE INDEX IF NOT EXISTS verify_dtls_pur_on_idx ON verify_dtls (pur_cd, verified_on);

-- Vehicles that left the office on a no-objection certificate.
CREATE TABLE IF NOT EXISTS owner_noc (
    regn_no varchar(10),
    o_name  varchar(50),
    noc_dt  timestamp(0)
);
CREATE INDEX IF NOT EXISTS owner_noc_regn_idx ON owner_noc (regn_no);

-- The receipt an owner entry was made with; owner and owner_admin keep
-- one column order.
ALTER TABLE owner ADD COLUMN IF NOT EXISTS rcpt_no varchar(11);
ALTER TABLE owner_admin ADD COLUMN IF NOT EXISTS rcpt_no varchar(11);
CREATE INDEX IF NOT EXISTS owner_admin_regn_rcpt_idx ON owner_admin (regn_no, rcpt_no);
CREATE INDEX IF NOT EXISTS owner_regn_dt_idx ON owner (regn_dt);

-- 1: the transport classes.
ALTER TABLE vhclass_cd ADD COLUMN IF NOT EXISTS class_type numeric(1);

-- Fitness checks: the fee receipt, the check's day and the fare meter.
ALTER TABLE fitness_info
    ADD COLUMN IF NOT EXISTS fee_rcpt_no varchar(11),
    ADD COLUMN IF NOT EXISTS fit_chk_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS fare_mtr_no varchar(20);
CREATE INDEX IF NOT EXISTS fitness_info_rcpt_idx ON fitness_info (fee_rcpt_no);
CREATE INDEX IF NOT EXISTS fitness_info_regn_idx ON fitness_info (f_reg_no);

-- Earlier fitness checks of a vehicle.
CREATE TABLE IF NOT EXISTS fitness_past (
    f_reg_no     varchar(10),
    fee_rcpt_no  varchar(11),
    fit_result   varchar(10),
    fit_chk_dt   timestamp(0),
    fit_valid_to timestamp(0),
    fare_mtr_no  varchar(20),
    deal_cd      varchar(10),
    op_dt        timestamp(0)
);
CREATE INDEX IF NOT EXISTS fitness_past_regn_idx ON fitness_past (f_reg_no, fit_chk_dt);

CREATE INDEX IF NOT EXISTS pvt_mvi_chk_regn_idx ON pvt_mvi_chk (regn_no);
CREATE INDEX IF NOT EXISTS account_cancel_recp_idx ON account_cancel (recp_no);
