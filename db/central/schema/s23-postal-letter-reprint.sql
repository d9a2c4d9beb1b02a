-- Forwarding letters are reprinted by the number of the card or permit.
CREATE INDEX IF NOT EXISTS tpx_postal_letter_ref_idx ON tpx_postal_letter (ref_no);
