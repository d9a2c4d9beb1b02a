-- Registration counter services: the code tables of the particulars
-- correction, inspection and print records, clearance periods, plate orders,
-- the block list, sale intimations and the picture store. Shared tables are
-- created if missing and widened column by column, so the order in which the
-- areas' files were written does not matter.

-- Body types; the code is what owner.body_tp holds.
CREATE TABLE IF NOT EXISTS bd_type (
    code  varchar(3),
    bdesc varchar(50)
);

-- The categories that belong to each vehicle class (several rows per class).
CREATE TABLE IF NOT EXISTS vehmap_tab (
    vh_class numeric(3),
    vh_catg  varchar(10)
);

-- 1: the transport classes.
ALTER TABLE vhclass_cd ADD COLUMN IF NOT EXISTS class_type numeric(1);

-- owner_admin keeps owner's columns in owner's order.
ALTER TABLE owner ADD COLUMN IF NOT EXISTS rto_cd numeric(3);
ALTER TABLE owner_admin ADD COLUMN IF NOT EXISTS rto_cd numeric(3);
-- The old-vehicle count reads the registration date, class, office and number
-- from the index alone.
CREATE INDEX IF NOT EXISTS owner_regn_dt_idx ON owner (regn_dt) INCLUDE (vh_class, rto_cd, regn_no);

-- Fitness fee receipts, one row per receipt line of a vehicle.
CREATE TABLE IF NOT EXISTS fitness_fee (
    f_reg_no varchar(10)
);
ALTER TABLE fitness_fee
    ADD COLUMN IF NOT EXISTS f_reg_no varchar(10),
    ADD COLUMN IF NOT EXISTS chasi_no varchar(30),
    ADD COLUMN IF NOT EXISTS eng_no   varchar(30),
    ADD COLUMN IF NOT EXISTS vh_class varchar(3),
    ADD COLUMN IF NOT EXISTS catg     varchar(10);
CREATE INDEX IF NOT EXISTS fitness_fee_regn_idx ON fitness_fee (f_reg_no);

ALTER TABLE fitness_info
    ADD COLUMN IF NOT EXISTS fee_rcpt_no  varchar(11),
    ADD COLUMN IF NOT EXISTS f_chasi_no   varchar(30),
    ADD COLUMN IF NOT EXISTS eng_no       varchar(30),
    ADD COLUMN IF NOT EXISTS vh_class     varchar(3),
    ADD COLUMN IF NOT EXISTS body_tp      varchar(20),
    ADD COLUMN IF NOT EXISTS ac_fitted    varchar(1),
    ADD COLUMN IF NOT EXISTS audio_fitted varchar(1),
    ADD COLUMN IF NOT EXISTS video_fitted varchar(1);
CREATE INDEX IF NOT EXISTS fitness_info_rcpt_idx ON fitness_info (fee_rcpt_no);
CREATE INDEX IF NOT EXISTS fitness_info_regn_idx ON fitness_info (f_reg_no);
CREATE INDEX IF NOT EXISTS fitness_info_chasi_idx ON fitness_info (f_chasi_no);

-- A row whose deal_cd is empty: the inspector has checked the vehicle.
ALTER TABLE pvt_mvi_chk ADD COLUMN IF NOT EXISTS chasi_no varchar(30);
CREATE INDEX IF NOT EXISTS pvt_mvi_chk_chasi_idx ON pvt_mvi_chk (chasi_no);

-- One row per RC book printed; a row blocks another print of its receipt.
CREATE TABLE IF NOT EXISTS rc_print (
    regn_no  varchar(10),
    recp_no  varchar(11),
    pur_cd   numeric(3),
    prn_date timestamp(0),
    deal_cd  varchar(10)
);
CREATE INDEX IF NOT EXISTS rc_print_regn_idx ON rc_print (regn_no, prn_date);
CREATE INDEX IF NOT EXISTS rc_print_recp_idx ON rc_print (recp_no);

-- Periods paid for by a fee receipt line (audio 81, video 82).
CREATE TABLE IF NOT EXISTS account_fee_period (
    recp_no   varchar(11),
    pur_cd    numeric(3),
    from_date timestamp(0),
    to_date   timestamp(0),
    regn_no   varchar(10),
    state_cd  varchar(2),
    rto_cd    numeric(3)
);
CREATE INDEX IF NOT EXISTS account_fee_period_recp_idx ON account_fee_period (recp_no);
CREATE INDEX IF NOT EXISTS account_fee_period_regn_idx
    ON account_fee_period (regn_no, pur_cd, from_date);

-- Plate orders: one row per order sent to the plate vendor; the four plate
-- columns are filled once the plates are fitted.
ALTER TABLE vt_owner_hsrp
    ADD COLUMN IF NOT EXISTS rcpt_no     varchar(11),
    ADD COLUMN IF NOT EXISTS flat_file   varchar(50),
    ADD COLUMN IF NOT EXISTS op_dt       timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd     varchar(10),
    ADD COLUMN IF NOT EXISTS hsrp_fix_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS hsrp_op_dt  timestamp(0);
-- A vehicle may have several orders (a fitted one beside a newer one).
ALTER TABLE vt_owner_hsrp DROP CONSTRAINT IF EXISTS vt_owner_hsrp_pkey;
CREATE INDEX IF NOT EXISTS vt_owner_hsrp_regn_idx ON vt_owner_hsrp (regn_no);

-- Complaints that block a vehicle, in force while the action columns are
-- empty. Other areas insert without a column list: all eleven columns, in
-- this order. Each column is added when missing as well, so the statements
-- here that name their columns work whichever area's file made the table.
CREATE TABLE IF NOT EXISTS veh_black_list (
    state_cd       varchar(2),
    rto_cd         numeric(4),
    regn_no        varchar(10),
    complain_type  numeric(3),
    complain       varchar(100),
    complain_dt    timestamp(0),
    deal_cd        varchar(10),
    action_taken   varchar(100),
    action_dt      timestamp(0),
    action_deal_cd varchar(10),
    op_dt          timestamp(0)
);
ALTER TABLE veh_black_list
    ADD COLUMN IF NOT EXISTS state_cd       varchar(2),
    ADD COLUMN IF NOT EXISTS rto_cd         numeric(4),
    ADD COLUMN IF NOT EXISTS regn_no        varchar(10),
    ADD COLUMN IF NOT EXISTS complain_type  numeric(3),
    ADD COLUMN IF NOT EXISTS complain       varchar(100),
    ADD COLUMN IF NOT EXISTS complain_dt    timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd        varchar(10),
    ADD COLUMN IF NOT EXISTS action_taken   varchar(100),
    ADD COLUMN IF NOT EXISTS action_dt      timestamp(0),
    ADD COLUMN IF NOT EXISTS action_deal_cd varchar(10),
    ADD COLUMN IF NOT EXISTS op_dt          timestamp(0);
CREATE INDEX IF NOT EXISTS veh_black_list_regn_idx ON veh_black_list (regn_no, complain_type);

-- The program's sale intimations; the program expects the table to exist.
CREATE TABLE IF NOT EXISTS tpx_sale_intimation (
    regn_no      varchar(10),
    owner_name   varchar(50),
    sale_to_name varchar(50),
    sale_dt      timestamp(0),
    duf_dt       timestamp(0),
    deal_cd      varchar(50),
    op_dt        timestamp(0)
);
CREATE INDEX IF NOT EXISTS tpx_sale_intimation_regn_idx ON tpx_sale_intimation (regn_no);

-- Pictures by id: the id, the picture's bytes and their count, in this order.
CREATE TABLE IF NOT EXISTS aimgae (
    imgid   smallint PRIMARY KEY,
    picture bytea,
    filelen integer
);
