SET client_min_messages = warning;

-- Cash and account reports: the collection tables they total, as far as the
-- other areas have not defined them. Tables several areas read are made
-- with IF NOT EXISTS and widened column by column.

-- Vehicle system: amounts of the fee lines, fitness fees, road tax,
-- additional-tax arrears, permit fees and their cancellations.
ALTER TABLE account ADD COLUMN IF NOT EXISTS fees numeric(10,2);
ALTER TABLE account ADD COLUMN IF NOT EXISTS fine numeric(10,2);
CREATE INDEX IF NOT EXISTS account_recp_dt_idx ON account (recp_dt);

CREATE TABLE IF NOT EXISTS fitness_fee (recp_no varchar(11));
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS recp_dt timestamp(0);
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS f_reg_no varchar(10);
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS fees numeric(10,2);
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS fine numeric(10,2);
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS deal_cd varchar(10);
CREATE INDEX IF NOT EXISTS fitness_fee_recp_dt_idx ON fitness_fee (recp_dt);

CREATE TABLE IF NOT EXISTS rd_tax (recp_no varchar(11));
ALTER TABLE rd_tax ADD COLUMN IF NOT EXISTS recp_dt timestamp(0);
ALTER TABLE rd_tax ADD COLUMN IF NOT EXISTS pur_cd numeric(3);
ALTER TABLE rd_tax ADD COLUMN IF NOT EXISTS tax_amt numeric(12,2);
ALTER TABLE rd_tax ADD COLUMN IF NOT EXISTS fine numeric(12,2);
ALTER TABLE rd_tax ADD COLUMN IF NOT EXISTS deal_cd varchar(10);
CREATE INDEX IF NOT EXISTS rd_tax_recp_dt_idx ON rd_tax (recp_dt);
CREATE INDEX IF NOT EXISTS rd_tax_recp_idx ON rd_tax (recp_no);

-- pur_cd is text here: cess is purpose '151'.
CREATE TABLE IF NOT EXISTS ard_tax (recp_no varchar(11));
ALTER TABLE ard_tax ADD COLUMN IF NOT EXISTS recp_dt timestamp(0);
ALTER TABLE ard_tax ADD COLUMN IF NOT EXISTS pur_cd varchar(5);
ALTER TABLE ard_tax ADD COLUMN IF NOT EXISTS tax_amt numeric(12,2);
ALTER TABLE ard_tax ADD COLUMN IF NOT EXISTS fine numeric(12,2);
ALTER TABLE ard_tax ADD COLUMN IF NOT EXISTS deal_cd varchar(10);
CREATE INDEX IF NOT EXISTS ard_tax_recp_dt_idx ON ard_tax (recp_dt);

CREATE TABLE IF NOT EXISTS pmtfee (recp_no varchar(11));
ALTER TABLE pmtfee ADD COLUMN IF NOT EXISTS recp_dt timestamp(0);
ALTER TABLE pmtfee ADD COLUMN IF NOT EXISTS veh_no varchar(10);
ALTER TABLE pmtfee ADD COLUMN IF NOT EXISTS fee_pur numeric(3);
ALTER TABLE pmtfee ADD COLUMN IF NOT EXISTS amount numeric(10,2);
ALTER TABLE pmtfee ADD COLUMN IF NOT EXISTS fine numeric(10,2);
ALTER TABLE pmtfee ADD COLUMN IF NOT EXISTS dl_cd varchar(10);
CREATE INDEX IF NOT EXISTS pmtfee_recp_dt_idx ON pmtfee (recp_dt);

CREATE TABLE IF NOT EXISTS rd_tax_cancel (recp_no varchar(11));
ALTER TABLE rd_tax_cancel ADD COLUMN IF NOT EXISTS cancel_dt timestamp(0);
CREATE TABLE IF NOT EXISTS account_cancel (recp_no varchar(11));
ALTER TABLE account_cancel ADD COLUMN IF NOT EXISTS can_dt timestamp(0);
CREATE TABLE IF NOT EXISTS pmt_print (veh_no varchar(10));
ALTER TABLE pmt_print ADD COLUMN IF NOT EXISTS prn_date timestamp(0);

-- Purpose names of the fee lines and of the permit fees.
CREATE TABLE IF NOT EXISTS action (a_code numeric(5));
ALTER TABLE action ADD COLUMN IF NOT EXISTS a_desc varchar(50);
CREATE TABLE IF NOT EXISTS paction (pur_cd numeric(5));
ALTER TABLE paction ADD COLUMN IF NOT EXISTS pdesc varchar(50);

-- Account heads: the purpose code is text, since the program's own
-- collections are looked up as '50' || head number and '60' || fee code.
CREATE TABLE IF NOT EXISTS action_head (pur_cd varchar(10));
ALTER TABLE action_head ADD COLUMN IF NOT EXISTS a_head varchar(60);

ALTER TABLE owner ADD COLUMN IF NOT EXISTS vh_class varchar(3);

-- Licence system: fee payments.
CREATE TABLE IF NOT EXISTS pelorin.payfees (scrutinyno numeric(10));
ALTER TABLE pelorin.payfees ADD COLUMN IF NOT EXISTS scrutinyslno numeric(5);
ALTER TABLE pelorin.payfees ADD COLUMN IF NOT EXISTS fetrcd numeric(5);
ALTER TABLE pelorin.payfees ADD COLUMN IF NOT EXISTS fearcd numeric(5);
ALTER TABLE pelorin.payfees ADD COLUMN IF NOT EXISTS fefeeamt numeric(10,2);
ALTER TABLE pelorin.payfees ADD COLUMN IF NOT EXISTS fecfamt numeric(10,2);
CREATE TABLE IF NOT EXISTS pelorin.trans (trcd numeric(5));
ALTER TABLE pelorin.trans ADD COLUMN IF NOT EXISTS trarcd numeric(5);
CREATE TABLE IF NOT EXISTS pelorin.paymast (scrutinyno numeric(10));
ALTER TABLE pelorin.paymast ADD COLUMN IF NOT EXISTS padate timestamp(0);
ALTER TABLE pelorin.paymast ADD COLUMN IF NOT EXISTS pauserid varchar(10);
CREATE TABLE IF NOT EXISTS pelorin.paych (scrutinyno numeric(10));
ALTER TABLE pelorin.paych ADD COLUMN IF NOT EXISTS scrutinyslno numeric(5);
ALTER TABLE pelorin.inward ADD COLUMN IF NOT EXISTS inchallanno varchar(15);
ALTER TABLE pelorin.inward ADD COLUMN IF NOT EXISTS infedt timestamp(0);

-- The program's own collection and cancellation tables.
CREATE TABLE IF NOT EXISTS tpx_arrear_tax_collection (arrear_rcpt_no varchar(15));
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS arrear_regn_no varchar(10);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS arrear_dt timestamp(0);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS arrear_user_cd varchar(10);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS headno numeric(5);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS head varchar(100);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS remarks varchar(100);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS arrear_amount numeric(12,2);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS feeamount numeric(12,2);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS fineamount numeric(12,2);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS sfeeamount numeric(12,2);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS cancel varchar(1);

CREATE TABLE IF NOT EXISTS tpx_misc_account (receipt_no varchar(15), usr_cd varchar(10));
ALTER TABLE tpx_misc_account ADD COLUMN IF NOT EXISTS reg_no varchar(10);
ALTER TABLE tpx_misc_account ADD COLUMN IF NOT EXISTS receipt_dt timestamp(0);
ALTER TABLE tpx_misc_account ADD COLUMN IF NOT EXISTS amnt numeric(12,2);
ALTER TABLE tpx_misc_account ADD COLUMN IF NOT EXISTS pnlty numeric(12,2);
ALTER TABLE tpx_misc_account ADD COLUMN IF NOT EXISTS service_fee numeric(12,2);
ALTER TABLE tpx_misc_account ADD COLUMN IF NOT EXISTS tax_mode varchar(1);

CREATE TABLE IF NOT EXISTS tpx_tax_arrear (receipt_no varchar(15));
ALTER TABLE tpx_tax_arrear ADD COLUMN IF NOT EXISTS reg_no varchar(10);
ALTER TABLE tpx_tax_arrear ADD COLUMN IF NOT EXISTS receipt_dt timestamp(0);
ALTER TABLE tpx_tax_arrear ADD COLUMN IF NOT EXISTS usr_cd varchar(10);
ALTER TABLE tpx_tax_arrear ADD COLUMN IF NOT EXISTS amount numeric(12,2);
ALTER TABLE tpx_tax_arrear ADD COLUMN IF NOT EXISTS penelty numeric(12,2);
ALTER TABLE tpx_tax_arrear ADD COLUMN IF NOT EXISTS service_fee numeric(12,2);

CREATE TABLE IF NOT EXISTS tpx_can_tax_arrear (receipt_no varchar(15));
ALTER TABLE tpx_can_tax_arrear ADD COLUMN IF NOT EXISTS reg_no varchar(10);
ALTER TABLE tpx_can_tax_arrear ADD COLUMN IF NOT EXISTS amount numeric(12,2);
ALTER TABLE tpx_can_tax_arrear ADD COLUMN IF NOT EXISTS penelty numeric(12,2);
ALTER TABLE tpx_can_tax_arrear ADD COLUMN IF NOT EXISTS cancel_on timestamp(0);
ALTER TABLE tpx_can_tax_arrear ADD COLUMN IF NOT EXISTS cancel_by varchar(10);

CREATE TABLE IF NOT EXISTS tpx_atax_difference (receipt_no varchar(15));
ALTER TABLE tpx_atax_difference ADD COLUMN IF NOT EXISTS reg_no varchar(10);
ALTER TABLE tpx_atax_difference ADD COLUMN IF NOT EXISTS atax_amnt numeric(12,2);
ALTER TABLE tpx_atax_difference ADD COLUMN IF NOT EXISTS arrear_paid numeric(12,2);
ALTER TABLE tpx_atax_difference ADD COLUMN IF NOT EXISTS receipt_dt timestamp(0);
ALTER TABLE tpx_atax_difference ADD COLUMN IF NOT EXISTS usr_cd varchar(10);

-- Registration tax arrears on record; no desk of the program writes them.
CREATE TABLE IF NOT EXISTS tpx_reg_tax_arrear (receipt_no varchar(15));
ALTER TABLE tpx_reg_tax_arrear ADD COLUMN IF NOT EXISTS reg_no varchar(10);
ALTER TABLE tpx_reg_tax_arrear ADD COLUMN IF NOT EXISTS receipt_dt timestamp(0);

CREATE TABLE IF NOT EXISTS tpx_enforcement_trans (enf_no varchar(15));
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS regn_no varchar(10);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS receipt_no varchar(15);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS receipt_dt timestamp(0);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS cashier_cd varchar(10);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS fee_amnt numeric(12,2);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS fine numeric(12,2);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS tax_amnt numeric(12,2);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS penalty numeric(12,2);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS service_fee numeric(12,2);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS transaction_fee numeric(12,2);
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS payment_stat varchar(1);

ALTER TABLE tpx_enforcement_receipt_cancel ADD COLUMN IF NOT EXISTS tax_amnt numeric(12,2);
ALTER TABLE tpx_enforcement_receipt_cancel ADD COLUMN IF NOT EXISTS fee_amnt numeric(12,2);
ALTER TABLE tpx_enforcement_receipt_cancel ADD COLUMN IF NOT EXISTS fine numeric(12,2);
ALTER TABLE tpx_enforcement_receipt_cancel ADD COLUMN IF NOT EXISTS service_fee numeric(12,2);

-- The temporary-registration copy of the vehicle system's collection tables.
CREATE SCHEMA IF NOT EXISTS tempreg;
CREATE TABLE IF NOT EXISTS tempreg.account
    (recp_no varchar(11), a_reg_no varchar(10), pur_cd numeric(3), recp_dt timestamp(0),
     deal_cd varchar(10), fees numeric(10,2), fine numeric(10,2));
CREATE TABLE IF NOT EXISTS tempreg.fitness_fee
    (recp_no varchar(11), recp_dt timestamp(0), f_reg_no varchar(10), fees numeric(10,2),
     fine numeric(10,2), deal_cd varchar(10));
CREATE TABLE IF NOT EXISTS tempreg.rd_tax
    (recp_no varchar(11), recp_dt timestamp(0), pur_cd numeric(3), tax_amt numeric(12,2),
     fine numeric(12,2), deal_cd varchar(10));
CREATE TABLE IF NOT EXISTS tempreg.ard_tax
    (recp_no varchar(11), recp_dt timestamp(0), pur_cd varchar(5), tax_amt numeric(12,2),
     fine numeric(12,2), deal_cd varchar(10));
CREATE TABLE IF NOT EXISTS tempreg.pmtfee
    (recp_no varchar(11), recp_dt timestamp(0), veh_no varchar(10), fee_pur numeric(3),
     amount numeric(10,2), fine numeric(10,2), dl_cd varchar(10));
CREATE TABLE IF NOT EXISTS tempreg.action_head (pur_cd varchar(10), a_head varchar(60));
CREATE TABLE IF NOT EXISTS tempreg.tax_parameter
    (param_cd numeric(5) PRIMARY KEY, amt_type varchar(20), amount numeric(12,2));

