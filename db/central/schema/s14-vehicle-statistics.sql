-- Vehicle statistics: the code tables the grouped counts describe vehicles
-- by, insurance, hypothecation and clearance dates, goods permits, printed
-- permits, the licence tables of the pending and BOT counts, and the
-- temporary-registration schema rto of the bulk certificates.

ALTER TABLE owner ADD COLUMN IF NOT EXISTS norms varchar(5);
ALTER TABLE owner_admin ADD COLUMN IF NOT EXISTS norms varchar(5);
CREATE INDEX IF NOT EXISTS owner_regn_dt_idx ON owner (regn_dt);

CREATE TABLE IF NOT EXISTS owcode (code varchar(2));
ALTER TABLE owcode ADD COLUMN IF NOT EXISTS odesc varchar(50);
CREATE TABLE IF NOT EXISTS regn_type (code varchar(2));
ALTER TABLE regn_type ADD COLUMN IF NOT EXISTS regdesc varchar(50);
CREATE TABLE IF NOT EXISTS veh_norms (code varchar(5));
ALTER TABLE veh_norms ADD COLUMN IF NOT EXISTS description varchar(50);
CREATE TABLE IF NOT EXISTS iccode (code varchar(10));
ALTER TABLE iccode ADD COLUMN IF NOT EXISTS cname varchar(60);

ALTER TABLE vehins ADD COLUMN IF NOT EXISTS co_cd varchar(10);
CREATE INDEX IF NOT EXISTS vehins_regn_to_idx ON vehins (regn_no, ins_to);
ALTER TABLE hypth ADD COLUMN IF NOT EXISTS h_frdt timestamp(0);
CREATE INDEX IF NOT EXISTS hypth_regn_fr_idx ON hypth (h_reg_no, h_frdt);
CREATE INDEX IF NOT EXISTS tax_clear_regn_to_idx ON tax_clear (regn_no, clear_to);
CREATE INDEX IF NOT EXISTS verify_dtls_regn_on_idx ON verify_dtls (regn_no, verified_on);
CREATE INDEX IF NOT EXISTS verify_dtls_on_idx ON verify_dtls (verified_on);

-- Goods permits by vehicle.
CREATE TABLE IF NOT EXISTS goods_permit (p_reg_no varchar(10));
ALTER TABLE goods_permit ADD COLUMN IF NOT EXISTS pmt_no varchar(20);
ALTER TABLE goods_permit ADD COLUMN IF NOT EXISTS val_to timestamp(0);
CREATE INDEX IF NOT EXISTS goods_permit_regn_idx ON goods_permit (p_reg_no);

-- Printed permits by the user who printed them.
ALTER TABLE pmt_print ADD COLUMN IF NOT EXISTS deal_cd varchar(10);
CREATE INDEX IF NOT EXISTS pmt_print_prn_date_idx ON pmt_print (prn_date);

-- A fee receipt with flag set is settled.
ALTER TABLE account ADD COLUMN IF NOT EXISTS flag varchar(1);
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS flag varchar(1);

-- Licence system: applications with their serial, transaction, scrutiny
-- number and date; open workflow steps per serial; paid scrutinies; names.
ALTER TABLE pelorin.inward ADD COLUMN IF NOT EXISTS inwardsl numeric(3);
ALTER TABLE pelorin.inward ADD COLUMN IF NOT EXISTS intrcd numeric(5);
ALTER TABLE pelorin.inward ADD COLUMN IF NOT EXISTS inscno numeric(10);
ALTER TABLE pelorin.inward ADD COLUMN IF NOT EXISTS indt timestamp(0);
ALTER TABLE pelorin.wflow ADD COLUMN IF NOT EXISTS wfinwardsl numeric(3);
CREATE TABLE IF NOT EXISTS pelorin.paychw (scrutinyno numeric(10));
ALTER TABLE pelorin.trans ADD COLUMN IF NOT EXISTS trname varchar(50);
CREATE TABLE IF NOT EXISTS pelorin.action (accd numeric(4));
ALTER TABLE pelorin.action ADD COLUMN IF NOT EXISTS acname varchar(50);

-- Temporary registrations.
CREATE SCHEMA IF NOT EXISTS rto;
CREATE TABLE IF NOT EXISTS rto.temp_registration (reg_no varchar(12));
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS reg_no varchar(12);
ALTER TABLE rto.temp_registration
    ADD COLUMN IF NOT EXISTS reg_dt      timestamp(0),
    ADD COLUMN IF NOT EXISTS reg_to_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS owner_nm    varchar(50),
    ADD COLUMN IF NOT EXISTS fhm_nm      varchar(50),
    ADD COLUMN IF NOT EXISTS prm_addr1   varchar(50),
    ADD COLUMN IF NOT EXISTS prm_addr2   varchar(50),
    ADD COLUMN IF NOT EXISTS prm_addr3   varchar(50),
    ADD COLUMN IF NOT EXISTS seats       numeric(3),
    ADD COLUMN IF NOT EXISTS year_manu   numeric(4),
    ADD COLUMN IF NOT EXISTS chesis_no   varchar(30),
    ADD COLUMN IF NOT EXISTS engin_no    varchar(30),
    ADD COLUMN IF NOT EXISTS ld_wt       numeric(7),
    ADD COLUMN IF NOT EXISTS un_wt       numeric(7),
    ADD COLUMN IF NOT EXISTS hp_name     varchar(50),
    ADD COLUMN IF NOT EXISTS tax_to      timestamp(0),
    ADD COLUMN IF NOT EXISTS receipt_no  varchar(15),
    ADD COLUMN IF NOT EXISTS receipt_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS veh_class   varchar(3),
    ADD COLUMN IF NOT EXISTS maker_cd    varchar(5),
    ADD COLUMN IF NOT EXISTS body_cd     varchar(3),
    ADD COLUMN IF NOT EXISTS col_cd      varchar(3),
    ADD COLUMN IF NOT EXISTS atax_amnt   numeric(10,2),
    ADD COLUMN IF NOT EXISTS tax_amnt    numeric(10,2),
    ADD COLUMN IF NOT EXISTS ptax_amnt   numeric(10,2),
    ADD COLUMN IF NOT EXISTS patax_amnt  numeric(10,2),
    ADD COLUMN IF NOT EXISTS actax_amnt  numeric(10,2),
    ADD COLUMN IF NOT EXISTS pactax_amnt numeric(10,2),
    ADD COLUMN IF NOT EXISTS service_fee numeric(10,2);
CREATE INDEX IF NOT EXISTS temp_registration_reg_dt_idx ON rto.temp_registration (reg_dt);
CREATE TABLE IF NOT EXISTS rto.v_class_cd (veh_class varchar(3));
ALTER TABLE rto.v_class_cd ADD COLUMN IF NOT EXISTS descr varchar(50);
CREATE TABLE IF NOT EXISTS rto.color_cd (col_cd varchar(3));
ALTER TABLE rto.color_cd ADD COLUMN IF NOT EXISTS color varchar(30);
CREATE TABLE IF NOT EXISTS rto.dealer_tax (reg_no varchar(12));
ALTER TABLE rto.dealer_tax ADD COLUMN IF NOT EXISTS dealer_tax numeric(10,2);
CREATE TABLE IF NOT EXISTS rto.reg_account (reg_no varchar(12));
ALTER TABLE rto.reg_account ADD COLUMN IF NOT EXISTS reg_no varchar(12);
ALTER TABLE rto.reg_account
    ADD COLUMN IF NOT EXISTS amnt        numeric(10,2),
    ADD COLUMN IF NOT EXISTS service_fee numeric(10,2),
    ADD COLUMN IF NOT EXISTS receipt_no  varchar(15),
    ADD COLUMN IF NOT EXISTS log_dt      timestamp(0);
CREATE TABLE IF NOT EXISTS rto.maker_cd (maker_cd varchar(5));
ALTER TABLE rto.maker_cd ADD COLUMN IF NOT EXISTS descr varchar(50);
CREATE TABLE IF NOT EXISTS rto.body_cd (body_cd varchar(3));
ALTER TABLE rto.body_cd ADD COLUMN IF NOT EXISTS descr varchar(50);
