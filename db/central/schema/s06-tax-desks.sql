-- Tax and miscellaneous collection desks: the cases, rates and receipts of
-- the arrear, lifetime-difference, additional-arrear and miscellaneous desks,
-- and the vehicle system's complaint list they clear and reopen. All of them
-- exist before the program first connects (the program creates none).

-- Arrear-tax cases, one per listed vehicle; switch 'P' once paid.
CREATE TABLE IF NOT EXISTS tpx_tax_arrear (
    reg_no      varchar(10),
    veh_cd      varchar(10),
    tax_fr      timestamp(0),
    tax_to      timestamp(0),
    receipt_no  varchar(15),
    receipt_dt  timestamp(0),
    amount      numeric(12,2),
    penelty     numeric(12,2),
    service_fee numeric(12,2),
    usr_cd      varchar(50),
    switch      varchar(1)
);
CREATE INDEX IF NOT EXISTS tpx_tax_arrear_reg_idx ON tpx_tax_arrear (reg_no);
CREATE INDEX IF NOT EXISTS tpx_tax_arrear_rcpt_idx ON tpx_tax_arrear (receipt_no);
CREATE INDEX IF NOT EXISTS tpx_tax_arrear_usr_dt_idx ON tpx_tax_arrear (usr_cd, receipt_dt);
CREATE INDEX IF NOT EXISTS tpx_tax_arrear_dt_idx ON tpx_tax_arrear (receipt_dt);

-- Weekly arrear rates. The limits are texts: numbers for the bases C, S, U
-- and L (compared as numbers), fuel codes for the basis F.
CREATE TABLE IF NOT EXISTS tpx_tax_arrear_rate (
    veh_cd  varchar(10),
    basis   varchar(1),
    ac_rate varchar(1),
    llimit  varchar(20),
    ulimit  varchar(20),
    rate    numeric(12,2)
);
CREATE INDEX IF NOT EXISTS tpx_tax_arrear_rate_veh_idx ON tpx_tax_arrear_rate (veh_cd, ac_rate);

CREATE TABLE IF NOT EXISTS tpx_v_code (
    veh_cd varchar(10),
    descr  varchar(50)
);
CREATE INDEX IF NOT EXISTS tpx_v_code_veh_idx ON tpx_v_code (veh_cd);

-- Cancelled receipts of the arrear and lifetime desks. Filled by INSERT
-- without a column list: exactly these nine columns, in this order.
CREATE TABLE IF NOT EXISTS tpx_can_tax_arrear (
    reg_no      varchar(15),
    receipt_no  varchar(15),
    receipt_dt  timestamp(0),
    amount      numeric(12,2),
    penelty     numeric(12,2),
    usr_cd      varchar(50),
    service_fee numeric(12,2),
    cancel_by   varchar(50),
    cancel_on   timestamp(0)
);
CREATE INDEX IF NOT EXISTS tpx_can_tax_arrear_rcpt_idx ON tpx_can_tax_arrear (receipt_no);
CREATE INDEX IF NOT EXISTS tpx_can_tax_arrear_usr_dt_idx
    ON tpx_can_tax_arrear (usr_cd, receipt_dt);

-- Tax payments from before the program, read by the history.
CREATE TABLE IF NOT EXISTS tpx_taxold (
    reg_no      varchar(10),
    receipt_no  varchar(15),
    receipt_dt  timestamp(0),
    tax_fr      timestamp(0),
    tax_to      timestamp(0),
    tax_amnt    numeric(12,2),
    atax_amnt   numeric(12,2),
    ptax_amnt   numeric(12,2),
    patax_amnt  numeric(12,2),
    actax_amnt  numeric(12,2),
    pactax_amnt numeric(12,2)
);
CREATE INDEX IF NOT EXISTS tpx_taxold_reg_idx ON tpx_taxold (reg_no, receipt_dt);

-- Receipts of the lifetime-difference (mode L) and additional-arrear (mode A)
-- desks.
CREATE TABLE IF NOT EXISTS tpx_misc_account (
    receipt_no varchar(15),
    usr_cd     varchar(10)
);
ALTER TABLE tpx_misc_account
    ADD COLUMN IF NOT EXISTS reg_no      varchar(10),
    ADD COLUMN IF NOT EXISTS name        varchar(50),
    ADD COLUMN IF NOT EXISTS receipt_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS prd_fr      timestamp(0),
    ADD COLUMN IF NOT EXISTS prd_to      timestamp(0),
    ADD COLUMN IF NOT EXISTS amnt        numeric(12,2),
    ADD COLUMN IF NOT EXISTS pnlty       numeric(12,2),
    ADD COLUMN IF NOT EXISTS service_fee numeric(12,2),
    ADD COLUMN IF NOT EXISTS tax_mode    varchar(1);
CREATE INDEX IF NOT EXISTS tpx_misc_account_rcpt_idx ON tpx_misc_account (receipt_no);
CREATE INDEX IF NOT EXISTS tpx_misc_account_reg_idx ON tpx_misc_account (reg_no);
CREATE INDEX IF NOT EXISTS tpx_misc_account_usr_dt_idx
    ON tpx_misc_account (usr_cd, receipt_dt, tax_mode);

-- Additional-tax differences listed from outside; paid rows carry the receipt.
CREATE TABLE IF NOT EXISTS tpx_atax_difference (
    reg_no      varchar(10),
    atax_amnt   numeric(12,2),
    receipt_no  varchar(15),
    receipt_dt  timestamp(0),
    arrear_paid numeric(12,2),
    usr_cd      varchar(50),
    log_dt      timestamp(0)
);
CREATE INDEX IF NOT EXISTS tpx_atax_difference_reg_idx ON tpx_atax_difference (reg_no);
CREATE INDEX IF NOT EXISTS tpx_atax_difference_rcpt_idx ON tpx_atax_difference (receipt_no);

-- Lifetime-tax differences by class, engine size and age in years.
CREATE TABLE IF NOT EXISTS tpx_lifetime_tax (
    veh_cd varchar(3),
    lowcc  numeric(7,2),
    upcc   numeric(7,2),
    lyear  numeric(5,2),
    uyear  numeric(5,2),
    rate   numeric(12,2)
);
CREATE INDEX IF NOT EXISTS tpx_lifetime_tax_veh_idx ON tpx_lifetime_tax (veh_cd);

-- Miscellaneous collection receipts (pfeeamount is added by the program).
CREATE TABLE IF NOT EXISTS tpx_arrear_tax_collection (
    arrear_rcpt_no varchar(15)
);
ALTER TABLE tpx_arrear_tax_collection
    ADD COLUMN IF NOT EXISTS arrear_regn_no varchar(10),
    ADD COLUMN IF NOT EXISTS arrear_user_cd varchar(50),
    ADD COLUMN IF NOT EXISTS arrear_dt      timestamp(0),
    ADD COLUMN IF NOT EXISTS headno         numeric(3),
    ADD COLUMN IF NOT EXISTS head           varchar(50),
    ADD COLUMN IF NOT EXISTS dept_cd        varchar(10),
    ADD COLUMN IF NOT EXISTS feeamount      numeric(12,2),
    ADD COLUMN IF NOT EXISTS fineamount     numeric(12,2),
    ADD COLUMN IF NOT EXISTS sfeeamount     numeric(12,2),
    ADD COLUMN IF NOT EXISTS arrear_amount  numeric(12,2),
    ADD COLUMN IF NOT EXISTS frd            timestamp(0),
    ADD COLUMN IF NOT EXISTS tod            timestamp(0),
    ADD COLUMN IF NOT EXISTS remarks        varchar(100),
    ADD COLUMN IF NOT EXISTS cancel         varchar(1);
CREATE INDEX IF NOT EXISTS tpx_arrear_tax_collection_rcpt_idx
    ON tpx_arrear_tax_collection (arrear_rcpt_no);
CREATE INDEX IF NOT EXISTS tpx_arrear_tax_collection_regn_idx
    ON tpx_arrear_tax_collection (arrear_regn_no);
CREATE INDEX IF NOT EXISTS tpx_arrear_tax_collection_usr_dt_idx
    ON tpx_arrear_tax_collection (arrear_user_cd, arrear_dt);

-- Receipt numbers that may not be cancelled.
CREATE TABLE IF NOT EXISTS tpx_rcpt_block (
    rcpt_no varchar(15)
);

-- Vehicle system: complaints that block a vehicle, in force while the action
-- columns are empty. Other areas insert without a column list: all eleven
-- columns, in this order.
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
CREATE INDEX IF NOT EXISTS veh_black_list_regn_idx ON veh_black_list (regn_no, complain_type);
