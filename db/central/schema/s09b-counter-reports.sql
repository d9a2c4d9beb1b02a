-- Registration counter look-ups and reports: dealers, fitness inspectors, the
-- old plate-order tables and the columns the reports read. Shared tables are
-- created if missing and widened column by column.

CREATE TABLE IF NOT EXISTS dealer (
    dealer_cd varchar(10)
);
ALTER TABLE dealer ADD COLUMN IF NOT EXISTS dealer varchar(50);
CREATE INDEX IF NOT EXISTS dealer_cd_idx ON dealer (dealer_cd);

-- Fitness inspectors; fitness_info.off1_cd holds the code as text.
CREATE TABLE IF NOT EXISTS fit_officer (
    code numeric(5)
);
ALTER TABLE fit_officer ADD COLUMN IF NOT EXISTS odesc varchar(50);

ALTER TABLE fitness_info
    ADD COLUMN IF NOT EXISTS fee_rcpt_no  varchar(11),
    ADD COLUMN IF NOT EXISTS fit_valid_to timestamp(0),
    ADD COLUMN IF NOT EXISTS off1_cd      varchar(10);
CREATE INDEX IF NOT EXISTS fitness_info_op_dt_idx ON fitness_info (op_dt);
CREATE INDEX IF NOT EXISTS fitness_info_regn_idx ON fitness_info (f_reg_no);

CREATE INDEX IF NOT EXISTS pvt_mvi_chk_regn_idx ON pvt_mvi_chk (regn_no);
-- The day-wise approval reports read one day of approvals.
CREATE INDEX IF NOT EXISTS verify_dtls_on_idx ON verify_dtls (verified_on);

-- New-registration receipts name their vehicle through owner.rcpt_no.
ALTER TABLE owner ADD COLUMN IF NOT EXISTS rcpt_no varchar(11);
ALTER TABLE owner_admin ADD COLUMN IF NOT EXISTS rcpt_no varchar(11);
CREATE INDEX IF NOT EXISTS owner_rcpt_idx ON owner (rcpt_no);

-- Road-tax receipt lines by vehicle.
ALTER TABLE rd_tax
    ADD COLUMN IF NOT EXISTS r_reg_no varchar(10),
    ADD COLUMN IF NOT EXISTS tax_mode varchar(1);
CREATE INDEX IF NOT EXISTS rd_tax_regn_idx ON rd_tax (r_reg_no);

ALTER TABLE account ADD COLUMN IF NOT EXISTS fees numeric(10,2);

-- The day a number was re-assigned counts as its approval.
ALTER TABLE re_assign ADD COLUMN IF NOT EXISTS op_dt timestamp(0);

-- Plate orders: the new system's flag, and the old system's orders
-- (file_dt is a text 'yyyy/mm/dd') with their fitted plates.
ALTER TABLE vt_owner_hsrp
    ADD COLUMN IF NOT EXISTS rcpt_no   varchar(11),
    ADD COLUMN IF NOT EXISTS op_dt     timestamp(0),
    ADD COLUMN IF NOT EXISTS hsrp_flag varchar(1);
CREATE INDEX IF NOT EXISTS vt_owner_hsrp_rcpt_idx ON vt_owner_hsrp (rcpt_no);
CREATE INDEX IF NOT EXISTS vt_owner_hsrp_rcpt_trim_idx ON vt_owner_hsrp (btrim(rcpt_no));

CREATE TABLE IF NOT EXISTS hsrp_upload (
    regn_no varchar(10)
);
ALTER TABLE hsrp_upload
    ADD COLUMN IF NOT EXISTS regn_no varchar(10),
    ADD COLUMN IF NOT EXISTS rcpt_no varchar(11),
    ADD COLUMN IF NOT EXISTS file_no varchar(50),
    ADD COLUMN IF NOT EXISTS file_dt varchar(10),
    ADD COLUMN IF NOT EXISTS flag    varchar(1);
CREATE INDEX IF NOT EXISTS hsrp_upload_rcpt_trim_idx ON hsrp_upload (btrim(rcpt_no));

CREATE TABLE IF NOT EXISTS hsrp (
    rcpt_no varchar(11)
);
ALTER TABLE hsrp
    ADD COLUMN IF NOT EXISTS f_plate_no varchar(20),
    ADD COLUMN IF NOT EXISTS fit_dt     timestamp(0);
CREATE INDEX IF NOT EXISTS hsrp_rcpt_trim_idx ON hsrp (btrim(rcpt_no));
