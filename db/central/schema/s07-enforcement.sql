-- Enforcement cases: the case table and its receipt cancels, the suo-moto
-- counter, other offices, officers, inspectors, the action entry's tables,
-- and what the case windows read of the vehicle system. The program's
-- upkeep adds present (tpx_enf_officer) and enf_category, approved (the
-- two case tables) and creates tpx_enf_oth_rto_tax; none is defined here.

-- One row per case, in the column order the cancel copies list them.
-- enf_no is the typed seizure list number or 'E' and the suo-moto counter; the
-- table keeps it unique by no key (the entry checks it under a lock).
CREATE TABLE IF NOT EXISTS tpx_enforcement_trans (
    enf_no          varchar(15),
    regn_no         varchar(10),
    tax_amnt        numeric(10,2),
    penalty         numeric(10,2),
    tax_fr          timestamp(0),
    tax_to          timestamp(0),
    fee_amnt        numeric(10,2),
    fees_head       varchar(20),
    fees_from       timestamp(0),
    fees_to         timestamp(0),
    fine            numeric(10,2),
    service_fee     numeric(10,2),
    sl_date         timestamp(0),
    payment_stat    varchar(1),
    receipt_no      varchar(15),
    enf_officer     varchar(50),
    user_cd         varchar(50),
    receipt_dt      timestamp(0),
    cashier_cd      varchar(50),
    used            varchar(1),
    transaction_fee numeric(10,2)
);
CREATE INDEX IF NOT EXISTS tpx_enforcement_trans_enf_idx ON tpx_enforcement_trans (enf_no);
CREATE INDEX IF NOT EXISTS tpx_enforcement_trans_regn_idx ON tpx_enforcement_trans (regn_no);
CREATE INDEX IF NOT EXISTS tpx_enforcement_trans_rcpt_idx ON tpx_enforcement_trans (receipt_no);
CREATE INDEX IF NOT EXISTS tpx_enforcement_trans_cashier_idx
    ON tpx_enforcement_trans (cashier_cd, receipt_dt);
CREATE INDEX IF NOT EXISTS tpx_enforcement_trans_sl_date_idx ON tpx_enforcement_trans (sl_date);

-- One row per cancelled receipt: the case as it was paid, then the cancel.
-- cancel_dt, cancel_by and reason accept nulls once the upkeep has run.
CREATE TABLE IF NOT EXISTS tpx_enforcement_receipt_cancel (
    enf_no       varchar(15),
    regn_no      varchar(10),
    tax_amnt     numeric(10,2),
    penalty      numeric(10,2),
    tax_fr       timestamp(0),
    tax_to       timestamp(0),
    fee_amnt     numeric(10,2),
    fees_head    varchar(20),
    fees_from    timestamp(0),
    fees_to      timestamp(0),
    fine         numeric(10,2),
    service_fee  numeric(10,2),
    sl_date      timestamp(0),
    payment_stat varchar(1),
    receipt_no   varchar(15),
    enf_officer  varchar(50),
    user_cd      varchar(50),
    receipt_dt   timestamp(0),
    cashier_cd   varchar(50),
    used         varchar(1),
    cancel_dt    timestamp(0) NOT NULL,
    cancel_by    varchar(50) NOT NULL,
    reason       varchar(100) NOT NULL
);
CREATE INDEX IF NOT EXISTS tpx_enforcement_receipt_cancel_cashier_idx
    ON tpx_enforcement_receipt_cancel (cashier_cd, receipt_dt);
CREATE INDEX IF NOT EXISTS tpx_enforcement_receipt_cancel_rcpt_idx
    ON tpx_enforcement_receipt_cancel (receipt_no);

-- The suo-moto counter: exactly one row, slno the last number given.
CREATE TABLE IF NOT EXISTS tpx_enf_slno (
    alpha varchar(5),
    slno  numeric(10)
);

-- Other offices where tax may have been paid before a seizure.
CREATE TABLE IF NOT EXISTS tpx_enf_arto (
    arto varchar(50)
);

-- Officers (kept by the enforcement administration).
CREATE TABLE IF NOT EXISTS tpx_enf_officer (
    enf_officer_name varchar(50),
    enf_catagory     varchar(10)
);

-- Motor vehicle inspectors; slno is the code the operator types, kept unique by
-- the master's check, not by a key.
CREATE TABLE IF NOT EXISTS tpx_mvimaster (
    slno       varchar(3),
    mvi_name   varchar(50),
    mvi_desg   varchar(50),
    status     varchar(10),
    mvi_usr_id varchar(50),
    op_dt      timestamp(0)
);

-- Enforcement actions recorded by the action entry.
CREATE TABLE IF NOT EXISTS tpx_enf_master (
    enf_rcpt_no     varchar(15),
    enf_regn_no     varchar(10),
    enf_mvi_nm      varchar(50),
    enf_remk        varchar(200),
    enf_action_type varchar(2000),
    enf_job_type    varchar(2000),
    enf_uid         varchar(50),
    enf_op_dt       timestamp(0)
);
CREATE INDEX IF NOT EXISTS tpx_enf_master_rcpt_idx ON tpx_enf_master (btrim(enf_rcpt_no));

-- The enforcement jobs offered by the action entry.
CREATE TABLE IF NOT EXISTS tpx_enf_trans (
    enf_job_name varchar(50)
);

-- Vehicle system: fee purposes by description, the black list of
-- vehicles, and the owner's receipt number shown by the owner pop-up.
CREATE TABLE IF NOT EXISTS action (a_code numeric(5));
ALTER TABLE action ADD COLUMN IF NOT EXISTS a_desc varchar(50);

CREATE TABLE IF NOT EXISTS veh_black_list (
    regn_no      varchar(10),
    complain     varchar(200) NOT NULL,
    action_taken varchar(200)
);
CREATE INDEX IF NOT EXISTS veh_black_list_regn_idx ON veh_black_list (regn_no);

ALTER TABLE owner ADD COLUMN IF NOT EXISTS rcpt_no varchar(15);
ALTER TABLE owner_admin ADD COLUMN IF NOT EXISTS rcpt_no varchar(15);
