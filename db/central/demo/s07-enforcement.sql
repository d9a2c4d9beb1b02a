-- Enforcement cases of an office that has used the program: the upkeep's
-- enforcement steps are already done (as the program does them at connect),
-- so the cases carry their category and approval.
ALTER TABLE tpx_enf_officer ADD COLUMN IF NOT EXISTS present char(1) DEFAULT 'Y' NOT NULL;
ALTER TABLE tpx_enforcement_trans ADD COLUMN IF NOT EXISTS enf_category varchar(10),
    ADD COLUMN IF NOT EXISTS approved varchar(1);
ALTER TABLE tpx_enforcement_receipt_cancel ADD COLUMN IF NOT EXISTS enf_category varchar(10),
    ADD COLUMN IF NOT EXISTS approved varchar(1),
    ALTER COLUMN cancel_dt DROP NOT NULL, ALTER COLUMN cancel_by DROP NOT NULL,
    ALTER COLUMN reason DROP NOT NULL;
CREATE TABLE IF NOT EXISTS tpx_enf_oth_rto_tax (
    rtoname varchar(50) NOT NULL, token_no varchar(11) NOT NULL,
    token_dt timestamp(0) NOT NULL, tax_to timestamp(0) NOT NULL,
    tax_fr timestamp(0) NOT NULL, amnt numeric(10,2) DEFAULT 0,
    prvdiffamt numeric(10,2) DEFAULT 0, exmp numeric(10,2) DEFAULT 0,
    taxrebet numeric(10,2) DEFAULT 0, taxsrchrg numeric(10,2) DEFAULT 0,
    taxpen numeric(10,2) DEFAULT 0, taxtype char(3), sizr_lst_no varchar(10) NOT NULL,
    op_date timestamp(0) NOT NULL);
CREATE INDEX IF NOT EXISTS tpx_enf_oth_rto_tax_slno_idx ON tpx_enf_oth_rto_tax (sizr_lst_no);

-- The last suo-moto number given was E3.
INSERT INTO tpx_enf_slno (alpha, slno) VALUES ('E', 3);

INSERT INTO tpx_enf_arto (arto) VALUES
    ('ARTO BELTOLA'), ('ARTO DARANG'), ('DTO NORTH GATE'), ('RTO RIVERSIDE');

-- In service or not; one without a category, one row without a name.
INSERT INTO tpx_enf_officer (enf_officer_name, enf_catagory, present) VALUES
    ('R. DAS', 'MVI', 'Y'),
    ('P. BORA', 'POLICE', 'Y'),
    ('K. NATH', NULL, 'Y'),
    ('H. GOGOI', 'MVI', 'N'),
    (NULL, 'MVI', 'Y');

INSERT INTO tpx_mvimaster (slno, mvi_name, mvi_desg, status, mvi_usr_id, op_dt) VALUES
    ('1', 'RANJIT DAS', 'MVI', 'ACTIVE', 'ADMIN', current_date - 200),
    ('2', 'PRANAB BORA', 'AMVI', 'ACTIVE', 'ADMIN', current_date - 150),
    ('3', 'HIREN GOGOI', 'MVI', 'PASSIVE', 'ADMIN', current_date - 100);

INSERT INTO tpx_enf_trans (enf_job_name) VALUES
    ('OVERLOADING'), ('WITHOUT PERMIT'), ('WITHOUT FITNESS'), ('TAX DEFAULT');

-- DK000 0041 has a complaint dealt with and an open one; DK000 0042 an open one.
INSERT INTO veh_black_list (regn_no, complain, action_taken) VALUES
    ('DK000 0041', 'SEIZED FOR OVERLOADING', 'FINE PAID, RELEASED'),
    ('DK000 0041', 'RC NOT PRODUCED', NULL),
    ('DK000 0042', 'TAX DEFAULT', NULL);

-- The owner's receipt number of the demo vehicles.
UPDATE owner SET rcpt_no = 'D' || lpad(right(regn_no, 4), 8, '0')
WHERE regn_no LIKE 'DK000 %';

-- Cases in every state. CASHIER1 collected SL104, SL105 and a cancelled
-- receipt today, E2 yesterday; AS01  4321 is not on the register.
INSERT INTO tpx_enforcement_trans (enf_no, regn_no, tax_amnt, penalty, tax_fr, tax_to,
    fee_amnt, fees_head, fees_from, fees_to, fine, service_fee, sl_date, payment_stat,
    receipt_no, enf_officer, user_cd, receipt_dt, cashier_cd, used, enf_category, approved)
VALUES
    -- booked, waiting for approval
    ('SL101', 'DK000 0031', NULL, 500, NULL, NULL, NULL, NULL, NULL, NULL, 200, 40,
     current_date - 3, 'N', NULL, 'R. DAS', 'ADMIN', NULL, NULL, NULL, 'MVI', 'N'),
    -- approved, ready for collection
    ('SL102', 'DK000 0032', NULL, 0, NULL, NULL, 300, 'Special Fees', current_date - 90,
     current_date - 1, 100, 40, current_date - 2, 'N', NULL, 'P. BORA', 'ADMIN', NULL, NULL,
     NULL, 'POLICE', 'Y'),
    ('SL103', 'AS01  4321', 1200, 300, current_date - 365, current_date - 1, NULL, NULL, NULL,
     NULL, NULL, 40, current_date - 2, 'N', NULL, 'K. NATH', 'ADMIN', NULL, NULL, NULL, 'NG',
     'Y'),
    ('E1', 'DK000 0033', NULL, 1000, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 40,
     current_date - 1, 'N', NULL, 'R. DAS', 'ADMIN', NULL, NULL, NULL, 'MVI', 'Y'),
    -- paid
    ('SL104', 'DK000 0035', NULL, 500, NULL, NULL, NULL, NULL, NULL, NULL, 250, 40,
     current_date - 4, 'Y', 'CB0236', 'R. DAS', 'ADMIN', current_date, 'CASHIER1', NULL,
     'MVI', 'Y'),
    ('SL105', 'DK000 0036', NULL, 0, NULL, NULL, 150, 'Audio Fees', current_date - 30,
     current_date - 1, 0, 40, current_date - 5, 'Y', 'CB0237', 'P. BORA', 'ADMIN',
     current_date, 'CASHIER1', NULL, 'POLICE', 'Y'),
    ('E2', 'DK000 0037', NULL, 700, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 40,
     current_date - 6, 'Y', 'CB0230', 'R. DAS', 'ADMIN', current_date - 1, 'CASHIER1', NULL,
     'MVI', 'Y'),
    -- disposed
    ('SL106', 'DK000 0038', NULL, 400, NULL, NULL, NULL, NULL, NULL, NULL, 100, 40,
     current_date - 20, 'Y', 'CB0345', 'P. BORA', 'ADMIN', current_date - 15, 'CASHIER2', 'Y',
     'POLICE', 'Y'),
    ('E3', 'DK000 0039', NULL, 600, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 40,
     current_date - 25, 'Y', 'CB0346', 'R. DAS', 'ADMIN', current_date - 20, 'CASHIER2', 'Y',
     'MVI', 'Y'),
    -- its receipt CB0235 of today was cancelled: approved and unpaid again
    ('SL107', 'DK000 0040', NULL, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 40,
     current_date - 7, 'N', NULL, 'P. BORA', 'ADMIN', NULL, NULL, NULL, 'POLICE', 'Y'),
    -- older than the approval column: neither approved nor collectable
    ('SL099', 'DK000 0043', NULL, 300, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 40,
     current_date - 400, 'N', NULL, 'H. GOGOI', 'ADMIN', NULL, NULL, NULL, NULL, NULL);

INSERT INTO tpx_enforcement_receipt_cancel (enf_no, regn_no, tax_amnt, penalty, tax_fr, tax_to,
    fee_amnt, fees_head, fees_from, fees_to, fine, service_fee, sl_date, payment_stat,
    receipt_no, enf_officer, user_cd, receipt_dt, cashier_cd, used, cancel_dt, cancel_by,
    reason, enf_category, approved)
VALUES
    ('SL107', 'DK000 0040', NULL, 800, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 40,
     current_date - 7, 'Y', 'CB0235', 'P. BORA', 'ADMIN', current_date, 'CASHIER1', 'U',
     current_date, 'CASHIER1', 'WRONG AMOUNT COLLECTED', 'NA', 'Y');

-- SL103's owner showed road tax and additional tax paid at another office,
-- and the service fee at a second one.
INSERT INTO tpx_enf_oth_rto_tax (rtoname, token_no, token_dt, tax_fr, tax_to, amnt, taxpen,
    taxtype, sizr_lst_no, op_date)
VALUES
    ('ARTO BELTOLA', 'TK1001', current_date - 400, current_date - 730, current_date - 366,
     1500, 200, 'RDT', 'SL103', current_date - 2),
    ('ARTO BELTOLA', 'TK1001', current_date - 400, current_date - 730, current_date - 366,
     600, 0, 'ADT', 'SL103', current_date - 2),
    ('DTO NORTH GATE', 'TK2002', current_date - 380, current_date - 730, current_date - 366,
     40, 0, 'SRF', 'SL103', current_date - 2);
