-- Vehicle particulars printing, record checks, liens and the account statement: the vehicle
-- system's tables these read beside the ones other areas made, and the statement table.
--
-- Tables other areas created first are extended column by column.

-- Registration in another state before this one.
CREATE TABLE IF NOT EXISTS other_stat_veh (new_regn_no varchar(10));
ALTER TABLE other_stat_veh
    ADD COLUMN IF NOT EXISTS new_regn_no   varchar(10),
    ADD COLUMN IF NOT EXISTS old_state     varchar(30),
    ADD COLUMN IF NOT EXISTS old_regn_no   varchar(15),
    ADD COLUMN IF NOT EXISTS old_rgst_auth varchar(50);
CREATE INDEX IF NOT EXISTS other_stat_veh_regn_idx ON other_stat_veh (new_regn_no);

ALTER TABLE dealer
    ADD COLUMN IF NOT EXISTS add1 varchar(50),
    ADD COLUMN IF NOT EXISTS add2 varchar(50);

-- Insurance: cover note and insurance type.
ALTER TABLE vehins
    ADD COLUMN IF NOT EXISTS cn_no  varchar(30),
    ADD COLUMN IF NOT EXISTS ins_ty varchar(5);
CREATE TABLE IF NOT EXISTS instyp (code varchar(5));
ALTER TABLE instyp
    ADD COLUMN IF NOT EXISTS code  varchar(5),
    ADD COLUMN IF NOT EXISTS tdesc varchar(40);

-- Liens: current, terminated and continued.
ALTER TABLE hypth
    ADD COLUMN IF NOT EXISTS hp_type varchar(2),
    ADD COLUMN IF NOT EXISTS deal_cd varchar(10),
    ADD COLUMN IF NOT EXISTS op_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS rcpt_no varchar(15);
CREATE INDEX IF NOT EXISTS hypth_rcpt_idx ON hypth (rcpt_no);
CREATE TABLE IF NOT EXISTS hypth_past (h_reg_no varchar(10));
ALTER TABLE hypth_past
    ADD COLUMN IF NOT EXISTS h_reg_no varchar(10),
    ADD COLUMN IF NOT EXISTS hp_type  varchar(2),
    ADD COLUMN IF NOT EXISTS fncr_nm  varchar(50),
    ADD COLUMN IF NOT EXISTS fn_ad1   varchar(50),
    ADD COLUMN IF NOT EXISTS fn_ad2   varchar(50),
    ADD COLUMN IF NOT EXISTS fn_ad3   varchar(50),
    ADD COLUMN IF NOT EXISTS h_frdt   timestamp(0),
    ADD COLUMN IF NOT EXISTS h_todt   timestamp(0),
    ADD COLUMN IF NOT EXISTS ter_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd  varchar(10),
    ADD COLUMN IF NOT EXISTS op_dt    timestamp(0),
    ADD COLUMN IF NOT EXISTS hpa_deal varchar(10),
    ADD COLUMN IF NOT EXISTS hpa_opdt timestamp(0),
    ADD COLUMN IF NOT EXISTS rcpt_no  varchar(15);
CREATE INDEX IF NOT EXISTS hypth_past_regn_idx ON hypth_past (h_reg_no);
CREATE INDEX IF NOT EXISTS hypth_past_rcpt_idx ON hypth_past (rcpt_no);
CREATE TABLE IF NOT EXISTS hypth_cont (h_reg_no varchar(10));
ALTER TABLE hypth_cont
    ADD COLUMN IF NOT EXISTS h_reg_no varchar(10),
    ADD COLUMN IF NOT EXISTS recp_no  varchar(15),
    ADD COLUMN IF NOT EXISTS fncr_nm  varchar(50),
    ADD COLUMN IF NOT EXISTS cont_dt  timestamp(0);

ALTER TABLE verify_dtls ADD COLUMN IF NOT EXISTS reason_verify varchar(100);

-- Challans and their compounding fees; surrendered certificates.
CREATE TABLE IF NOT EXISTS challan (veh_no varchar(10));
ALTER TABLE challan
    ADD COLUMN IF NOT EXISTS veh_no     varchar(10),
    ADD COLUMN IF NOT EXISTS challan_no varchar(20),
    ADD COLUMN IF NOT EXISTS cont_trans varchar(20);
CREATE TABLE IF NOT EXISTS veh_cmpnd_fee (veh_no varchar(10));
ALTER TABLE veh_cmpnd_fee
    ADD COLUMN IF NOT EXISTS veh_no  varchar(10),
    ADD COLUMN IF NOT EXISTS amount  numeric(10,2),
    ADD COLUMN IF NOT EXISTS rcpt_dt timestamp(0);
CREATE TABLE IF NOT EXISTS rc_surr (regn_no varchar(10));
ALTER TABLE rc_surr
    ADD COLUMN IF NOT EXISTS regn_no varchar(10),
    ADD COLUMN IF NOT EXISTS surr_dt timestamp(0);

-- Fitness and permit fees as the statement and the checks read them.
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS appl_name varchar(50);
CREATE TABLE IF NOT EXISTS fitness_fee_cancel (recp_no varchar(15));
ALTER TABLE fitness_fee_cancel
    ADD COLUMN IF NOT EXISTS recp_no varchar(15),
    ADD COLUMN IF NOT EXISTS recp_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd varchar(10),
    ADD COLUMN IF NOT EXISTS can_dt  timestamp(0);
ALTER TABLE pmtfee
    ADD COLUMN IF NOT EXISTS used    varchar(1),
    ADD COLUMN IF NOT EXISTS paction varchar(5);
-- The cancelled permit fees: pmtfee's columns in its order, then the reason and the cancel
-- day, as the receipt cancel copies them.
CREATE TABLE IF NOT EXISTS pmtfee_cancel (LIKE pmtfee);
ALTER TABLE pmtfee_cancel
    ADD COLUMN IF NOT EXISTS reason varchar(100),
    ADD COLUMN IF NOT EXISTS can_dt timestamp(0);
CREATE TABLE IF NOT EXISTS pmtfee_adv (recp_no varchar(11));
ALTER TABLE pmtfee_adv
    ADD COLUMN IF NOT EXISTS recp_no   varchar(11),
    ADD COLUMN IF NOT EXISTS appl_name varchar(50),
    ADD COLUMN IF NOT EXISTS vh_class  varchar(5);
CREATE TABLE IF NOT EXISTS goods_pmtfee (veh_no varchar(10));
ALTER TABLE goods_pmtfee
    ADD COLUMN IF NOT EXISTS recp_no varchar(11),
    ADD COLUMN IF NOT EXISTS veh_no  varchar(10),
    ADD COLUMN IF NOT EXISTS amount  numeric(10,2),
    ADD COLUMN IF NOT EXISTS used    varchar(1),
    ADD COLUMN IF NOT EXISTS paction varchar(5);

-- Applicants and vehicles known only to the temporary registers; licence look-ups.
CREATE TABLE IF NOT EXISTS temp_owner_fee (regn_no varchar(10));
ALTER TABLE temp_owner_fee
    ADD COLUMN IF NOT EXISTS regn_no   varchar(10),
    ADD COLUMN IF NOT EXISTS appl_name varchar(50),
    ADD COLUMN IF NOT EXISTS chasi_no  varchar(30),
    ADD COLUMN IF NOT EXISTS vh_class  varchar(5);
CREATE TABLE IF NOT EXISTS temp_owner (tmp_regn_no varchar(15));
ALTER TABLE temp_owner
    ADD COLUMN IF NOT EXISTS tmp_regn_no varchar(15),
    ADD COLUMN IF NOT EXISTS rcpt_no     varchar(15),
    ADD COLUMN IF NOT EXISTS o_name      varchar(50),
    ADD COLUMN IF NOT EXISTS chasi_no    varchar(30),
    ADD COLUMN IF NOT EXISTS vh_class    varchar(5);
CREATE TABLE IF NOT EXISTS dl_temp (recp_no varchar(15));
ALTER TABLE dl_temp
    ADD COLUMN IF NOT EXISTS recp_no   varchar(15),
    ADD COLUMN IF NOT EXISTS namefirst varchar(50);
CREATE TABLE IF NOT EXISTS trans (trcd numeric(5));
ALTER TABLE trans
    ADD COLUMN IF NOT EXISTS trcd    numeric(5),
    ADD COLUMN IF NOT EXISTS trabbrv varchar(20);
CREATE TABLE IF NOT EXISTS dl_vhclass_mast (cl_code numeric(5));
ALTER TABLE dl_vhclass_mast
    ADD COLUMN IF NOT EXISTS cl_code  numeric(5),
    ADD COLUMN IF NOT EXISTS cl_abbrv varchar(20);
CREATE TABLE IF NOT EXISTS dl_fee_data (recp_no varchar(15));
ALTER TABLE dl_fee_data
    ADD COLUMN IF NOT EXISTS recp_no varchar(15),
    ADD COLUMN IF NOT EXISTS deal_cd varchar(10),
    ADD COLUMN IF NOT EXISTS recp_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS amount  numeric(10,2);

-- Account heads: the kind of each head, and the heads with their descriptions.
ALTER TABLE action_head ADD COLUMN IF NOT EXISTS acct_type varchar(1);
CREATE TABLE IF NOT EXISTS action_head_desc (head_code varchar(60));
ALTER TABLE action_head_desc
    ADD COLUMN IF NOT EXISTS head_code varchar(60),
    ADD COLUMN IF NOT EXISTS head_desc varchar(60);

