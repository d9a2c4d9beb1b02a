-- Tax reports and receipt checks: the refunds entered by the program and what
-- its reports read of the vehicle system's tax tables.

-- Refunds ordered by an authority; written only by the refund entry.
CREATE TABLE IF NOT EXISTS tpx_tax_refund (
    regn_no    varchar(10),
    tax_fr     timestamp(0),
    tax_to     timestamp(0),
    order_no   varchar(30),
    order_dt   timestamp(0),
    order_by   varchar(100),
    refund_amt numeric(12,2),
    user_cd    varchar(10),
    log_dt     timestamp(0)
);
CREATE INDEX IF NOT EXISTS tpx_tax_refund_regn_idx ON tpx_tax_refund (regn_no);
CREATE INDEX IF NOT EXISTS tpx_tax_refund_log_idx ON tpx_tax_refund (log_dt);

-- Road-tax receipt lines and their cancelled copies.
CREATE TABLE IF NOT EXISTS rd_tax (recp_no varchar(11));
ALTER TABLE rd_tax
    ADD COLUMN IF NOT EXISTS r_reg_no varchar(10),
    ADD COLUMN IF NOT EXISTS tax_amt  numeric(12,2),
    ADD COLUMN IF NOT EXISTS fine     numeric(12,2),
    ADD COLUMN IF NOT EXISTS recp_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_from timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_upto timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd  varchar(10);
CREATE INDEX IF NOT EXISTS rd_tax_regn_recp_dt_idx ON rd_tax (r_reg_no, recp_dt);

CREATE TABLE IF NOT EXISTS rd_tax_cancel (recp_no varchar(11));
ALTER TABLE rd_tax_cancel
    ADD COLUMN IF NOT EXISTS r_reg_no  varchar(10),
    ADD COLUMN IF NOT EXISTS tax_amt   numeric(12,2),
    ADD COLUMN IF NOT EXISTS fine      numeric(12,2),
    ADD COLUMN IF NOT EXISTS recp_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_from  timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_upto  timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd   varchar(10),
    ADD COLUMN IF NOT EXISTS reason    varchar(100),
    ADD COLUMN IF NOT EXISTS cancel_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS pur_cd    numeric(3);
CREATE INDEX IF NOT EXISTS rd_tax_cancel_dt_idx ON rd_tax_cancel (cancel_dt);

-- Cash paid on a road-tax receipt.
CREATE TABLE IF NOT EXISTS rd_taxpaid (recp_no varchar(15));
ALTER TABLE rd_taxpaid ADD COLUMN IF NOT EXISTS cash_amt numeric(12,2);
CREATE INDEX IF NOT EXISTS rd_taxpaid_recp_idx ON rd_taxpaid (recp_no);

-- Clearances with a remark, their issuing authority and receipt.
ALTER TABLE tax_clear
    ADD COLUMN IF NOT EXISTS op_dt    timestamp(0),
    ADD COLUMN IF NOT EXISTS remark   varchar(100),
    ADD COLUMN IF NOT EXISTS iss_auth varchar(30),
    ADD COLUMN IF NOT EXISTS tcr_no   varchar(15);
ALTER TABLE tax_clear ALTER COLUMN remark TYPE varchar(100);
CREATE INDEX IF NOT EXISTS tax_clear_regn_to_idx ON tax_clear (regn_no, clear_to);
CREATE INDEX IF NOT EXISTS tax_clear_op_idx ON tax_clear (op_dt);

-- Numbers that left the register: cancelled, gone on a certificate, given up.
CREATE TABLE IF NOT EXISTS rc_cancel (regn_no varchar(10));
CREATE TABLE IF NOT EXISTS noc (regn_no varchar(10));
ALTER TABLE re_assign ADD COLUMN IF NOT EXISTS old_regn_no varchar(10);
CREATE INDEX IF NOT EXISTS re_assign_old_idx ON re_assign (old_regn_no);
CREATE TABLE IF NOT EXISTS veh_conversion (old_regn_no varchar(10));
ALTER TABLE veh_conversion ADD COLUMN IF NOT EXISTS old_regn_no varchar(10);
CREATE INDEX IF NOT EXISTS veh_conversion_old_idx ON veh_conversion (old_regn_no);
