-- Postal address stickers: what the sticker windows read of the vehicle and
-- licence systems beyond the letters' tables.
ALTER TABLE pelorin.ddlicense ADD COLUMN IF NOT EXISTS dltele varchar(15);
ALTER TABLE smart_card_update ADD COLUMN IF NOT EXISTS status numeric(1);
ALTER TABLE rc_ia_to_be ADD COLUMN IF NOT EXISTS status numeric(1);

CREATE INDEX IF NOT EXISTS tpx_postal_letter_ref_idx ON tpx_postal_letter (ref_no);
CREATE INDEX IF NOT EXISTS smart_card_update_rcpt_idx ON smart_card_update (rcpt_no);
CREATE INDEX IF NOT EXISTS goods_permit_regn_pmt_idx ON goods_permit (p_reg_no, pmt_no);
CREATE INDEX IF NOT EXISTS pelorin_ddlicense_inward_idx ON pelorin.ddlicense (dlinwardno);
