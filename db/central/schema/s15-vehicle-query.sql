-- Dynamic vehicle query, series-wise and cancellation reports, and the
-- temporary-registration reports: the measure columns of owner, the owner
-- table of vehicles gone on a no-objection certificate with owner's columns,
-- body types per class, cancelled certificates, and the rto tables the
-- temporary-registration list, certificate and collection reports read.

ALTER TABLE owner ADD COLUMN IF NOT EXISTS norms varchar(5);
ALTER TABLE owner_admin ADD COLUMN IF NOT EXISTS norms varchar(5);

-- owner_noc carries every column of owner, so a query over either table
-- reads the same columns.
CREATE TABLE IF NOT EXISTS owner_noc (regn_no varchar(10));
DO $$
DECLARE
    col record;
BEGIN
    FOR col IN
        SELECT o.column_name, format_type(a.atttypid, a.atttypmod) AS col_type
        FROM information_schema.columns o
        JOIN pg_attribute a ON a.attrelid = 'owner'::regclass AND a.attname = o.column_name
        WHERE o.table_schema = current_schema() AND o.table_name = 'owner'
        ORDER BY o.ordinal_position
    LOOP
        EXECUTE format('ALTER TABLE owner_noc ADD COLUMN IF NOT EXISTS %I %s',
                       col.column_name, col.col_type);
    END LOOP;
END
$$;

CREATE TABLE IF NOT EXISTS bd_type (code varchar(3));
ALTER TABLE bd_type ADD COLUMN IF NOT EXISTS bdesc varchar(50);
-- The body types offered for each vehicle class.
CREATE TABLE IF NOT EXISTS bd_type_map (bd_code varchar(3));
ALTER TABLE bd_type_map ADD COLUMN IF NOT EXISTS vh_class varchar(3);
CREATE INDEX IF NOT EXISTS bd_type_map_class_idx ON bd_type_map (vh_class);

CREATE TABLE IF NOT EXISTS owcode (code varchar(2));
ALTER TABLE owcode ADD COLUMN IF NOT EXISTS odesc varchar(50);
CREATE TABLE IF NOT EXISTS regn_type (code varchar(2));
ALTER TABLE regn_type ADD COLUMN IF NOT EXISTS regdesc varchar(50);
CREATE TABLE IF NOT EXISTS veh_norms (code varchar(5));
ALTER TABLE veh_norms ADD COLUMN IF NOT EXISTS description varchar(50);
CREATE TABLE IF NOT EXISTS dealer (dealer_cd varchar(10));
ALTER TABLE dealer ADD COLUMN IF NOT EXISTS dealer varchar(50);

-- The vehicle's history: certificates, cancellations, replacements.
CREATE TABLE IF NOT EXISTS noc (regn_no varchar(10));
ALTER TABLE noc ADD COLUMN IF NOT EXISTS noc_dat timestamp(0);
CREATE INDEX IF NOT EXISTS noc_regn_idx ON noc (regn_no);
CREATE TABLE IF NOT EXISTS rc_cancel (regn_no varchar(10));
ALTER TABLE rc_cancel ADD COLUMN IF NOT EXISTS cancel_dt timestamp(0);
CREATE INDEX IF NOT EXISTS rc_cancel_regn_idx ON rc_cancel (regn_no);
CREATE INDEX IF NOT EXISTS rc_cancel_dt_idx ON rc_cancel (cancel_dt);
CREATE TABLE IF NOT EXISTS veh_conversion (old_regn_no varchar(10));
ALTER TABLE veh_conversion ADD COLUMN IF NOT EXISTS old_regn_no varchar(10);
ALTER TABLE veh_conversion ADD COLUMN IF NOT EXISTS new_regn_no varchar(10);
CREATE INDEX IF NOT EXISTS veh_conversion_old_idx ON veh_conversion (old_regn_no);
CREATE INDEX IF NOT EXISTS veh_conversion_new_idx ON veh_conversion (new_regn_no);

-- Cancelled no-objection certificates.
CREATE TABLE IF NOT EXISTS noc_cancel (regn_no varchar(10));
ALTER TABLE noc_cancel ADD COLUMN IF NOT EXISTS deal_cd varchar(10);
ALTER TABLE noc_cancel ADD COLUMN IF NOT EXISTS cancel_dt timestamp(0);
CREATE INDEX IF NOT EXISTS noc_cancel_dt_idx ON noc_cancel (cancel_dt);

ALTER TABLE re_assign ADD COLUMN IF NOT EXISTS old_regn_no varchar(10);
ALTER TABLE re_assign ADD COLUMN IF NOT EXISTS deal_cd varchar(10);
ALTER TABLE re_assign ADD COLUMN IF NOT EXISTS op_dt timestamp(0);
CREATE INDEX IF NOT EXISTS re_assign_op_dt_idx ON re_assign (op_dt);

CREATE INDEX IF NOT EXISTS tax_clear_regn_to_idx ON tax_clear (regn_no, clear_to);
CREATE INDEX IF NOT EXISTS owner_regn_dt_idx ON owner (regn_dt);
CREATE INDEX IF NOT EXISTS verify_dtls_pur_on_idx ON verify_dtls (pur_cd, verified_on);

-- Temporary registrations (schema rto): the registration, its code tables,
-- dealer tax and fee receipts, and the cancelled fee and tax receipts.
CREATE SCHEMA IF NOT EXISTS rto;
CREATE TABLE IF NOT EXISTS rto.temp_registration (reg_no varchar(12));
ALTER TABLE rto.temp_registration
    ADD COLUMN IF NOT EXISTS reg_no      varchar(12),
    ADD COLUMN IF NOT EXISTS reg_dt      timestamp(0),
    ADD COLUMN IF NOT EXISTS reg_to_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS owner_nm    varchar(50),
    ADD COLUMN IF NOT EXISTS fhm_nm      varchar(50),
    ADD COLUMN IF NOT EXISTS prm_addr1   varchar(50),
    ADD COLUMN IF NOT EXISTS prm_addr2   varchar(50),
    ADD COLUMN IF NOT EXISTS prm_addr3   varchar(50),
    ADD COLUMN IF NOT EXISTS receipt_no  varchar(15),
    ADD COLUMN IF NOT EXISTS receipt_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS usr_cd      varchar(10),
    ADD COLUMN IF NOT EXISTS hp_name     varchar(50),
    ADD COLUMN IF NOT EXISTS to_rto      varchar(50),
    ADD COLUMN IF NOT EXISTS year_manu   numeric(4),
    ADD COLUMN IF NOT EXISTS chesis_no   varchar(30),
    ADD COLUMN IF NOT EXISTS engin_no    varchar(30),
    ADD COLUMN IF NOT EXISTS seats       numeric(3),
    ADD COLUMN IF NOT EXISTS ld_wt       numeric(7),
    ADD COLUMN IF NOT EXISTS un_wt       numeric(7),
    ADD COLUMN IF NOT EXISTS body_cd     varchar(3),
    ADD COLUMN IF NOT EXISTS col_cd      varchar(3),
    ADD COLUMN IF NOT EXISTS maker_cd    varchar(5),
    ADD COLUMN IF NOT EXISTS veh_cd      varchar(5),
    ADD COLUMN IF NOT EXISTS veh_class   varchar(3),
    ADD COLUMN IF NOT EXISTS tax_amnt    numeric(10,2),
    ADD COLUMN IF NOT EXISTS ptax_amnt   numeric(10,2),
    ADD COLUMN IF NOT EXISTS atax_amnt   numeric(10,2),
    ADD COLUMN IF NOT EXISTS patax_amnt  numeric(10,2),
    ADD COLUMN IF NOT EXISTS actax_amnt  numeric(10,2),
    ADD COLUMN IF NOT EXISTS pactax_amnt numeric(10,2),
    ADD COLUMN IF NOT EXISTS service_fee numeric(10,2);
CREATE INDEX IF NOT EXISTS rto_temp_registration_receipt_dt_idx
    ON rto.temp_registration (receipt_dt);
CREATE INDEX IF NOT EXISTS rto_temp_registration_reg_no_idx ON rto.temp_registration (reg_no);
-- The listings by user over a period; made here, where the role still creates in the schema
-- (the scale data is written by the role, which may not index in it later).
CREATE INDEX IF NOT EXISTS rto_temp_registration_usr_receipt_idx
    ON rto.temp_registration (usr_cd, receipt_dt);

CREATE TABLE IF NOT EXISTS rto.body_cd (body_cd varchar(3));
ALTER TABLE rto.body_cd ADD COLUMN IF NOT EXISTS descr varchar(50);
CREATE TABLE IF NOT EXISTS rto.color_cd (col_cd varchar(3));
ALTER TABLE rto.color_cd ADD COLUMN IF NOT EXISTS color varchar(30);
CREATE TABLE IF NOT EXISTS rto.maker_cd (maker_cd varchar(5));
ALTER TABLE rto.maker_cd ADD COLUMN IF NOT EXISTS descr varchar(50);
CREATE TABLE IF NOT EXISTS rto.v_code (veh_cd varchar(5));
ALTER TABLE rto.v_code ADD COLUMN IF NOT EXISTS descr varchar(50);
CREATE TABLE IF NOT EXISTS rto.v_class_cd (veh_class varchar(3));
ALTER TABLE rto.v_class_cd ADD COLUMN IF NOT EXISTS descr varchar(50);

CREATE TABLE IF NOT EXISTS rto.dealer_tax (reg_no varchar(12));
ALTER TABLE rto.dealer_tax ADD COLUMN IF NOT EXISTS receipt_no varchar(15);
ALTER TABLE rto.dealer_tax ADD COLUMN IF NOT EXISTS dealer_tax numeric(10,2);
CREATE INDEX IF NOT EXISTS rto_dealer_tax_receipt_idx ON rto.dealer_tax (receipt_no);
CREATE INDEX IF NOT EXISTS rto_dealer_tax_reg_idx ON rto.dealer_tax (reg_no);

CREATE TABLE IF NOT EXISTS rto.reg_account (reg_no varchar(12));
ALTER TABLE rto.reg_account
    ADD COLUMN IF NOT EXISTS receipt_no  varchar(15),
    ADD COLUMN IF NOT EXISTS log_dt      timestamp(0),
    ADD COLUMN IF NOT EXISTS usr_cd      varchar(10),
    ADD COLUMN IF NOT EXISTS amnt        numeric(10,2),
    ADD COLUMN IF NOT EXISTS penalty     numeric(10,2),
    ADD COLUMN IF NOT EXISTS service_fee numeric(10,2),
    ADD COLUMN IF NOT EXISTS ops_cd      varchar(5);
CREATE INDEX IF NOT EXISTS rto_reg_account_reg_idx ON rto.reg_account (reg_no);
CREATE INDEX IF NOT EXISTS rto_reg_account_usr_log_idx ON rto.reg_account (usr_cd, log_dt);

CREATE TABLE IF NOT EXISTS rto.cancel_reg_account (receipt_no varchar(15));
ALTER TABLE rto.cancel_reg_account
    ADD COLUMN IF NOT EXISTS log_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS usr_cd varchar(10);
CREATE TABLE IF NOT EXISTS rto.cancl_tkn (receipt_no varchar(15));
ALTER TABLE rto.cancl_tkn
    ADD COLUMN IF NOT EXISTS receipt_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS usr_cd     varchar(10);
