-- Postal dispatch: the letter and sticker log (created whole, in its column
-- order, with the licence reports' tables), its history and the sticker runs'
-- staging table. Rows are copied between them by position, so each keeps the
-- log's column order. The program's connect makes the table where its sticker
-- runs keep their unprinted stickers.
CREATE INDEX IF NOT EXISTS tpx_postal_letter_type_date_idx
    ON tpx_postal_letter (type, print_date);
CREATE INDEX IF NOT EXISTS tpx_postal_letter_memo_idx ON tpx_postal_letter (memo_no);

CREATE INDEX IF NOT EXISTS tpx_postal_letter_slno_idx ON tpx_postal_letter (slno);

CREATE TABLE IF NOT EXISTS tpx_postal_letter_hist (LIKE tpx_postal_letter);
CREATE INDEX IF NOT EXISTS tpx_postal_letter_hist_memo_idx ON tpx_postal_letter_hist (memo_no);
CREATE INDEX IF NOT EXISTS tpx_postal_letter_hist_slno_idx ON tpx_postal_letter_hist (slno);

-- The log of reprinted stickers of returned RC cards (RC/REP/YY/n), in the
-- log's column order.
CREATE TABLE IF NOT EXISTS tpx_postal_letter_reprint (LIKE tpx_postal_letter);
CREATE INDEX IF NOT EXISTS tpx_postal_letter_reprint_type_date_idx
    ON tpx_postal_letter_reprint (type, print_date);
CREATE INDEX IF NOT EXISTS tpx_postal_letter_reprint_slno_idx
    ON tpx_postal_letter_reprint (slno);

-- The sticker's running number in its run, then the log's twelve columns.
CREATE TABLE IF NOT EXISTS tpx_postal_lettertemp (no_rec numeric(10), LIKE tpx_postal_letter);
CREATE INDEX IF NOT EXISTS tpx_postal_lettertemp_type_date_idx
    ON tpx_postal_lettertemp (type, print_date);

-- What the letters read of the vehicle and licence systems.
ALTER TABLE rc_ia_to_be ADD COLUMN IF NOT EXISTS status numeric(1);
ALTER TABLE pelorin.dl_ia_to_be ADD COLUMN IF NOT EXISTS dlnumber varchar(20);
ALTER TABLE pelorin.dl_info ADD COLUMN IF NOT EXISTS dlimgseqno numeric(10);
ALTER TABLE pelorin.dl_info ADD COLUMN IF NOT EXISTS datepushed timestamp(0);
ALTER TABLE pelorin.inward ADD COLUMN IF NOT EXISTS inscno numeric(10);
ALTER TABLE pelorin.inward ADD COLUMN IF NOT EXISTS indt timestamp(0);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS headno numeric(3);
ALTER TABLE tpx_arrear_tax_collection ADD COLUMN IF NOT EXISTS remarks varchar(100);
CREATE INDEX IF NOT EXISTS pelorin_payfees_scrutiny_idx ON pelorin.payfees (scrutinyno);
CREATE INDEX IF NOT EXISTS pmtfee_recp_idx ON pmtfee (recp_no);

CREATE INDEX IF NOT EXISTS verify_dtls_verified_on_idx ON verify_dtls (verified_on);
CREATE INDEX IF NOT EXISTS tpx_cumm_print_print_dt_idx ON tpx_cumm_print (print_dt);

-- The licences of manually issued licences, kept apart from the licence
-- system's own schema.
CREATE SCHEMA IF NOT EXISTS pelorinkms;
CREATE TABLE IF NOT EXISTS pelorinkms.ddlicense (
    dlno     varchar(20) PRIMARY KEY,
    dlname   varchar(50),
    dlpadd1  varchar(50),
    dlpadd2  varchar(50),
    dlpadd3  varchar(50),
    dlppincd varchar(6)
);
