-- Printed forms: the master, the issues of stock to sellers, each seller's
-- count in hand and the sales. They exist before the program first connects.
-- The shared file 50-program-tables.sql already holds the columns the main
-- window's day reports read; the forms desks add the rest here.

CREATE TABLE IF NOT EXISTS tpx_form_cd (form_no varchar(10) PRIMARY KEY);
ALTER TABLE tpx_form_cd ADD COLUMN IF NOT EXISTS form_no varchar(10);
ALTER TABLE tpx_form_cd ADD COLUMN IF NOT EXISTS form_desc varchar(100);
ALTER TABLE tpx_form_cd ADD COLUMN IF NOT EXISTS rate numeric(10,2);

-- One row per issue. The table has no key: an issue is told by its values.
CREATE TABLE IF NOT EXISTS tpx_form_stock (
    form_no   varchar(10),
    issue_no  numeric(12),
    issued_to varchar(50),
    issued_on timestamp(0),
    issued_by varchar(50),
    status    varchar(1)
);
CREATE INDEX IF NOT EXISTS tpx_form_stock_by_idx ON tpx_form_stock (issued_by, issued_on);

-- Filled by INSERT without a column list: exactly these three columns, in this order.
CREATE TABLE IF NOT EXISTS tpx_user_form_stock (
    deal_cd varchar(50),
    form_no varchar(10),
    cnt     numeric(12)
);
ALTER TABLE tpx_user_form_stock ALTER COLUMN cnt TYPE numeric(12);
CREATE INDEX IF NOT EXISTS tpx_user_form_stock_idx ON tpx_user_form_stock (deal_cd, form_no);

CREATE TABLE IF NOT EXISTS tpx_sale_form (form_no varchar(10));
ALTER TABLE tpx_sale_form ADD COLUMN IF NOT EXISTS form_no varchar(10);
ALTER TABLE tpx_sale_form ADD COLUMN IF NOT EXISTS deal_cd varchar(50);
ALTER TABLE tpx_sale_form ADD COLUMN IF NOT EXISTS cnt numeric(12);
ALTER TABLE tpx_sale_form ADD COLUMN IF NOT EXISTS amnt numeric(14,2);
ALTER TABLE tpx_sale_form ADD COLUMN IF NOT EXISTS status varchar(1);
ALTER TABLE tpx_sale_form ADD COLUMN IF NOT EXISTS receipt_dt timestamp(0);
ALTER TABLE tpx_sale_form ADD COLUMN IF NOT EXISTS form_desc varchar(100);
ALTER TABLE tpx_sale_form ADD COLUMN IF NOT EXISTS rate numeric(10,2);
ALTER TABLE tpx_sale_form ADD COLUMN IF NOT EXISTS receipt_no varchar(20);
ALTER TABLE tpx_sale_form ALTER COLUMN cnt TYPE numeric(12);
ALTER TABLE tpx_sale_form ALTER COLUMN amnt TYPE numeric(14,2);
CREATE INDEX IF NOT EXISTS tpx_sale_form_dt_idx ON tpx_sale_form (receipt_dt);
CREATE INDEX IF NOT EXISTS tpx_sale_form_receipt_idx ON tpx_sale_form (receipt_no, form_no);
