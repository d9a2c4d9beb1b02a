-- Printed forms: descriptions of the shared demo forms, issues of stock,
-- counts in hand and sales with their receipt numbers.

UPDATE tpx_form_cd SET form_desc = d.form_desc
FROM (VALUES ('F20', 'FORM 20 APPLICATION FOR REGISTRATION'),
             ('F29', 'FORM 29 NOTICE OF TRANSFER OF OWNERSHIP'),
             ('F30', 'FORM 30 REPORT OF TRANSFER OF OWNERSHIP'),
             ('F46', 'FORM 46 APPLICATION FOR TOURIST PERMIT')) AS d (form_no, form_desc)
WHERE tpx_form_cd.form_no = d.form_no AND tpx_form_cd.form_desc IS NULL;
INSERT INTO tpx_form_cd (form_no, form_desc, rate) VALUES
    ('F35', 'FORM 35 NOTICE OF TERMINATION OF HIRE PURCHASE', 10);

-- Issues: stock handed out by ADMIN earlier and today, and by CASHIER1 today
-- (two identical issues to CASHIER2, one already cancelled) and yesterday.
INSERT INTO tpx_form_stock (form_no, issue_no, issued_to, issued_on, issued_by, status) VALUES
    ('F20', 100, 'CASHIER1', current_date - 20, 'ADMIN', 'A'),
    ('F30', 50, 'CASHIER2', current_date - 20, 'ADMIN', 'A'),
    ('F30', 40, 'CASHIER1', current_date, 'ADMIN', 'A'),
    ('F35', 25, 'CASHIER1', current_date, 'ADMIN', 'A'),
    ('F46', 10, 'CASHIER2', current_date, 'CASHIER1', 'A'),
    ('F46', 10, 'CASHIER2', current_date, 'CASHIER1', 'A'),
    ('F30', 5, 'CASHIER2', current_date, 'CASHIER1', 'C'),
    ('F46', 10, 'CASHIER2', current_date - 1, 'CASHIER1', 'A');

INSERT INTO tpx_user_form_stock VALUES
    ('CASHIER1', 'F30', 40),
    ('CASHIER1', 'F35', 25),
    ('CASHIER2', 'F46', 27);

-- The shared sale rows get their receipt numbers, descriptions and unit prices.
UPDATE tpx_sale_form s SET receipt_no = n.receipt_no, form_desc = f.form_desc, rate = f.rate
FROM (VALUES ('CASHIER1', 'F20', 5, 0, 'CB010090'), ('CASHIER1', 'F20', 2, 0, 'CB010091'),
             ('CASHIER1', 'F29', 1, 0, 'CB010092'), ('CASHIER1', 'F20', 3, 1, 'CB010093'),
             ('CASHIER2', 'F30', 4, 0, 'CB030040'))
         AS n (deal_cd, form_no, cnt, days_ago, receipt_no),
     tpx_form_cd f
WHERE s.receipt_no IS NULL AND s.deal_cd = n.deal_cd AND s.form_no = n.form_no
  AND s.cnt = n.cnt AND s.receipt_dt = current_date - n.days_ago AND f.form_no = s.form_no;

-- A receipt of three forms sold by CASHIER2 two days ago.
INSERT INTO tpx_sale_form (form_no, form_desc, cnt, rate, amnt, receipt_no, receipt_dt, deal_cd,
                           status) VALUES
    ('F30', 'FORM 30 REPORT OF TRANSFER OF OWNERSHIP', 2, 10, 20, 'CB030041', current_date - 2,
     'CASHIER2', 'A'),
    ('F46', 'FORM 46 APPLICATION FOR TOURIST PERMIT', 3, 15, 45, 'CB030041', current_date - 2,
     'CASHIER2', 'A'),
    ('F20', 'FORM 20 APPLICATION FOR REGISTRATION', 1, 5, 5, 'CB030041', current_date - 2,
     'CASHIER2', 'C');
