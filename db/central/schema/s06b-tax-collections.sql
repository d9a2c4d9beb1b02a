-- Lifetime-difference, additional-arrear and miscellaneous desks: what the
-- first half's tables lack for them.

-- "LTT" marks a clearance of lifetime tax.
ALTER TABLE tax_clear ADD COLUMN IF NOT EXISTS remark varchar(10);

-- The cancellation finds a receipt and a blocked number trimmed on both sides.
CREATE INDEX IF NOT EXISTS tpx_arrear_tax_collection_rcpt_trim_idx
    ON tpx_arrear_tax_collection (btrim(arrear_rcpt_no));
CREATE INDEX IF NOT EXISTS tpx_rcpt_block_trim_idx ON tpx_rcpt_block (btrim(rcpt_no));
