-- Enforcement administration: the officers of the enforcement demo get their
-- codes 1 to 5 in the order they were written, the other offices are named,
-- and the sources of the daily cash summary that no other area fills hold a
-- day's receipts (today) and one of ten days ago.
UPDATE tpx_enf_officer o SET enf_officer_cd = n.code
FROM (SELECT ctid AS row_id, row_number() OVER (ORDER BY ctid) AS code
      FROM tpx_enf_officer WHERE enf_officer_cd IS NULL) n
WHERE o.ctid = n.row_id;

INSERT INTO arto (arto) VALUES
    ('ARTO BELTOLA'), ('ARTO DARANG'), ('DTO NORTH GATE'), ('RTO RIVERSIDE');

-- Converted receipts: a registration fee with its service fee (purpose 99).
INSERT INTO dorumconv.account (recp_no, pur_cd, recp_dt, deal_cd, fees, fine) VALUES
    ('C00000001', 20, current_date, 'CASHIER1', 300, 50),
    ('C00000001', 99, current_date, 'CASHIER1', 40, 0),
    ('C00000002', 20, current_date - 10, 'CASHIER2', 300, 0);

-- Temporary registrations: a fee receipt (new registration) and its tax.
INSERT INTO rto.reg_account (usr_cd, amnt, penalty, service_fee, log_dt, ops_cd) VALUES
    ('CASHIER1', 200, 0, 40, current_date, 'NR'),
    ('CASHIER1', 100, 0, 40, current_date, 'RN');
INSERT INTO rto.temp_registration (usr_cd, tax_amnt, atax_amnt, actax_amnt, ptax_amnt,
    patax_amnt, pactax_amnt, service_fee, receipt_dt) VALUES
    ('CASHIER1', 1500, 300, NULL, 50, NULL, NULL, 40, current_date);

-- The certificate counter as the program's upkeep leaves it on a first
-- connect: one row, the next certificate ENF/RCPT/CER/1.
CREATE TABLE IF NOT EXISTS tpx_receipt_cert_slno (
    prefix varchar(20) NOT NULL, curr_no numeric(10) NOT NULL);
INSERT INTO tpx_receipt_cert_slno (prefix, curr_no) VALUES ('ENF/RCPT/CER/', 1);
