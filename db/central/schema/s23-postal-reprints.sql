-- Postal reprints of returned cards and the activation-date licence stickers.

-- The staging table of returned-card reprint runs: the sticker's running number,
-- then the log's twelve columns in their order. The program keeps its pending
-- stickers per workstation elsewhere; the reprint serials read this table when
-- the log gives no number.
CREATE TABLE IF NOT EXISTS tpx_postal_lettertemprepdl
    (no_rec numeric(10), LIKE tpx_postal_letter);
CREATE INDEX IF NOT EXISTS tpx_postal_lettertemprepdl_type_date_idx
    ON tpx_postal_lettertemprepdl (type, print_date);

-- Reprint rows of a type are looked up by their flag.
CREATE INDEX IF NOT EXISTS tpx_postal_letter_type_flag_idx ON tpx_postal_letter (type, flag);
CREATE INDEX IF NOT EXISTS tpx_card_return_ref_idx ON tpx_card_return (ref_no);

-- The manual licences' father's name and telephone, printed on a returned
-- licence's sticker.
ALTER TABLE pelorinkms.ddlicense
    ADD COLUMN IF NOT EXISTS dlswdof varchar(50),
    ADD COLUMN IF NOT EXISTS dltele  varchar(15);

-- What the activation-date licence stickers read of the licence system.
ALTER TABLE pelorin.dl_ia_to_be
    ADD COLUMN IF NOT EXISTS dlnumber  varchar(20),
    ADD COLUMN IF NOT EXISTS dlvaldate timestamp(0);
ALTER TABLE pelorin.ddlicense
    ADD COLUMN IF NOT EXISTS dlinwardno numeric(10),
    ADD COLUMN IF NOT EXISTS dlswdof    varchar(50),
    ADD COLUMN IF NOT EXISTS dltele     varchar(15);
ALTER TABLE pelorin.dl_info
    ADD COLUMN IF NOT EXISTS datepushed timestamp(0),
    ADD COLUMN IF NOT EXISTS dlimgseqno numeric(10);
ALTER TABLE pelorin.inward
    ADD COLUMN IF NOT EXISTS indt        timestamp(0),
    ADD COLUMN IF NOT EXISTS inscno      numeric(10),
    ADD COLUMN IF NOT EXISTS inchassisno varchar(20);
ALTER TABLE pelorin.payfees ADD COLUMN IF NOT EXISTS fetrcd numeric(5);
CREATE INDEX IF NOT EXISTS dl_info_dlno_pushed_idx ON pelorin.dl_info (dlnumber, datepushed);
