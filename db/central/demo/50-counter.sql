-- Counter odds and ends: a skipped card receipt number, printed forms
-- with stock and sales, and one daily collection statement.

INSERT INTO tpx_cardowner (card_rcpt_no, govt_rcpt_no, regn_no, usr, cat, amt, card_fees_dt,
                           cancel, remarks)
VALUES ('CB02 0040', NULL, NULL, 'CASHIER1', NULL, NULL, current_date - 1, 'S', 'SKIPPED');

INSERT INTO tpx_form_cd (form_no, rate) VALUES
    ('F20', 5.00), ('F29', 10.00), ('F30', 10.00), ('F46', 15.00);

INSERT INTO tpx_user_form_stock (deal_cd, form_no, cnt) VALUES
    ('CASHIER1', 'F20', 95), ('CASHIER1', 'F29', 0), ('CASHIER2', 'F30', 50);

INSERT INTO tpx_sale_form (deal_cd, form_no, cnt, amnt, status, receipt_dt) VALUES
    ('CASHIER1', 'F20', 5, 25.00, 'A', current_date),
    ('CASHIER1', 'F20', 2, 10.00, 'A', current_date),
    ('CASHIER1', 'F29', 1, 10.00, 'C', current_date),
    ('CASHIER1', 'F20', 3, 15.00, 'A', current_date - 1),
    ('CASHIER2', 'F30', 4, 40.00, 'A', current_date);

INSERT INTO daily_rep (srl_no, recp_dt_from, recp_dt_to, sec, deal_cd, fee_tax, fine, service_fee)
SELECT h, current_date - 7, current_date - 1, s, u, 100 * h, CASE WHEN h = 2 THEN 50 END, 40
FROM (VALUES (1, 'F', 'CASHIER1'), (2, 'F', 'CASHIER2'), (3, 'S', 'CASHIER1'),
             (6, 'T', 'CASHIER1'), (11, 'L', 'CASHIER2'), (14, 'M', 'CASHIER1')) AS r (h, s, u);
