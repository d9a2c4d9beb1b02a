-- Postal address stickers: what the sticker windows read of the vehicle and
-- licence systems beyond the letters' tables.
ALTER TABLE pelorin.ddlicense ADD COLUMN IF NOT EXISTS dltele varchar(15);
ALTER TABLE smart_card_update ADD COLUMN IF NOT EXISTS status numeric(1);
ALTER TABLE rc_ia_to_be ADD COLUMN IF NOT EXISTS status numeric(1);

-- Stickers, returns and letter reprints find the log's rows by the card's number.
CREATE INDEX IF NOT EXISTS tpx_postal_letter_ref_idx ON tpx_postal_letter (ref_no);
CREATE INDEX IF NOT EXISTS smart_card_update_rcpt_idx ON smart_card_update (rcpt_no);
CREATE INDEX IF NOT EXISTS goods_permit_regn_pmt_idx ON goods_permit (p_reg_no, pmt_no);
CREATE INDEX IF NOT EXISTS pelorin_ddlicense_inward_idx ON pelorin.ddlicense (dlinwardno);

-- Cards the post brought back undelivered. One row per card and return day,
-- whichever workstation records it.
CREATE TABLE IF NOT EXISTS tpx_card_return (
    ref_no      varchar(20),
    reason      varchar(200),
    type        varchar(5),
    deal_cd     varchar(20),
    edate       date,
    return_date date
);
CREATE INDEX IF NOT EXISTS tpx_card_return_ref_date_idx
    ON tpx_card_return (ref_no, return_date);
CREATE INDEX IF NOT EXISTS tpx_card_return_type_date_idx ON tpx_card_return (type, return_date);

-- The dispatch trail of a receipt: the operator who activated a card, the user
-- who pushed an approved licence, and the record sequence of a pushed licence.
-- The repush copy of rc_ia_to_be keeps its column order.
ALTER TABLE rc_ia_to_be ADD COLUMN IF NOT EXISTS deal_cd varchar(20);
ALTER TABLE tpx_rc_ia_to_be_repush ADD COLUMN IF NOT EXISTS deal_cd varchar(20);
ALTER TABLE pelorin.apprdl_back ADD COLUMN IF NOT EXISTS ausid varchar(40);
ALTER TABLE pelorin.dl_info ADD COLUMN IF NOT EXISTS seqno numeric(10);
CREATE INDEX IF NOT EXISTS pelorin_wflow_inward_idx ON pelorin.wflow (wfinwardno);
