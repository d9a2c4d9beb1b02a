-- Enforcement administration: officer codes, the cancelled cases, the other
-- offices' names, and the sources of the daily cash summary that the other
-- areas do not define (the conversion account, the temporary-registration
-- accounts and the licence cash columns). The program creates none of them.

-- Officer codes: the master gives the largest code plus one; rows written
-- before the master kept codes have none until the master's demo numbers them.
ALTER TABLE tpx_enf_officer ADD COLUMN IF NOT EXISTS enf_officer_cd numeric(5);
CREATE INDEX IF NOT EXISTS tpx_enf_officer_cd_idx ON tpx_enf_officer (enf_officer_cd);

-- One row per case cancelled before a receipt: the case row as it stood,
-- with the moment of the cancel and who cancelled it.
CREATE TABLE IF NOT EXISTS tpx_enfocancel (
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
    cancel_dt       timestamp(0),
    used            varchar(1),
    approved        varchar(1),
    enf_category    varchar(10),
    cancel_by       varchar(50),
    transaction_fee numeric(10,2)
);
CREATE INDEX IF NOT EXISTS tpx_enfocancel_enf_idx ON tpx_enfocancel (enf_no);

-- The offices where a vehicle's tax may have been paid (kept outside the program).
CREATE TABLE IF NOT EXISTS arto (arto varchar(50));

-- The daily cash summary's rows carry their head's caption.
ALTER TABLE daily_rep ADD COLUMN IF NOT EXISTS head varchar(50);

-- The vehicle system's converted (annexure) fee receipts.
CREATE SCHEMA IF NOT EXISTS dorumconv;
CREATE TABLE IF NOT EXISTS dorumconv.account (recp_no varchar(11));
ALTER TABLE dorumconv.account ADD COLUMN IF NOT EXISTS pur_cd numeric(3);
ALTER TABLE dorumconv.account ADD COLUMN IF NOT EXISTS recp_dt timestamp(0);
ALTER TABLE dorumconv.account ADD COLUMN IF NOT EXISTS deal_cd varchar(10);
ALTER TABLE dorumconv.account ADD COLUMN IF NOT EXISTS fees numeric(10,2);
ALTER TABLE dorumconv.account ADD COLUMN IF NOT EXISTS fine numeric(10,2);
CREATE INDEX IF NOT EXISTS dorumconv_account_recp_dt_idx ON dorumconv.account (recp_dt);

ALTER TABLE account ADD COLUMN IF NOT EXISTS fees numeric(10,2);

-- The temporary-registration system's fee and tax receipts.
CREATE SCHEMA IF NOT EXISTS rto;
CREATE TABLE IF NOT EXISTS rto.reg_account (usr_cd varchar(10));
ALTER TABLE rto.reg_account ADD COLUMN IF NOT EXISTS usr_cd varchar(10);
ALTER TABLE rto.reg_account ADD COLUMN IF NOT EXISTS amnt numeric(10,2);
ALTER TABLE rto.reg_account ADD COLUMN IF NOT EXISTS penalty numeric(10,2);
ALTER TABLE rto.reg_account ADD COLUMN IF NOT EXISTS service_fee numeric(10,2);
ALTER TABLE rto.reg_account ADD COLUMN IF NOT EXISTS log_dt timestamp(0);
ALTER TABLE rto.reg_account ADD COLUMN IF NOT EXISTS ops_cd varchar(5);
CREATE INDEX IF NOT EXISTS rto_reg_account_log_dt_idx ON rto.reg_account (log_dt);
CREATE TABLE IF NOT EXISTS rto.temp_registration (usr_cd varchar(10));
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS usr_cd varchar(10);
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS tax_amnt numeric(10,2);
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS atax_amnt numeric(10,2);
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS actax_amnt numeric(10,2);
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS ptax_amnt numeric(10,2);
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS patax_amnt numeric(10,2);
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS pactax_amnt numeric(10,2);
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS service_fee numeric(10,2);
ALTER TABLE rto.temp_registration ADD COLUMN IF NOT EXISTS receipt_dt timestamp(0);
CREATE INDEX IF NOT EXISTS rto_temp_registration_receipt_dt_idx
    ON rto.temp_registration (receipt_dt);

-- The licence system's cash columns of a payment.
ALTER TABLE pelorin.paymast ADD COLUMN IF NOT EXISTS pacashamt numeric(10,2);
ALTER TABLE pelorin.paymast ADD COLUMN IF NOT EXISTS paddamt numeric(10,2);
