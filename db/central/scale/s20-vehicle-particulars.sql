-- Vehicle particulars and the account statement at scale: the generated road and additional
-- tax receipts get their vehicle, their payment mode and their breakdown rows, one in ten paid
-- by two instruments, so the statement's tax pass has its whole work to do.
SET client_min_messages = warning;

CREATE TEMP TABLE s20_tax AS
SELECT row_number() OVER (ORDER BY kind, recp_no, pur_cd) AS n, u.* FROM (
SELECT t.recp_no, t.pur_cd::text AS pur_cd, t.tax_amt, t.fine,
       substr(t.recp_no, length(:'keyprefix') + 1)::bigint AS i, 'rd' AS kind
FROM rd_tax t WHERE t.recp_no ~ ('^' || :'keyprefix' || '[0-9]{8}$') AND t.draft_cash IS NULL
UNION ALL
SELECT t.recp_no, t.pur_cd, t.tax_amt, t.fine,
       substr(t.recp_no, length(:'keyprefix') + 1)::bigint, 'ard'
FROM ard_tax t WHERE t.recp_no ~ ('^' || :'keyprefix' || '[0-9]{8}$') AND t.draft_cash IS NULL) u;

UPDATE rd_tax t SET r_reg_no = a.a_reg_no,
                    draft_cash = CASE WHEN s.n % 10 = 0 THEN 'D' ELSE 'C' END,
                    tax_from = date_trunc('month', t.recp_dt), tax_upto = date_trunc('month', t.recp_dt) + interval '3 months - 1 day'
FROM s20_tax s, (SELECT recp_no, min(a_reg_no) AS a_reg_no FROM account GROUP BY recp_no) a
WHERE s.kind = 'rd' AND s.recp_no = t.recp_no AND a.recp_no = t.recp_no;
UPDATE ard_tax t SET r_reg_no = a.a_reg_no, draft_cash = 'C',
                     tax_from = date_trunc('month', t.recp_dt), tax_upto = date_trunc('month', t.recp_dt) + interval '1 year - 1 day'
FROM s20_tax s, (SELECT recp_no, min(a_reg_no) AS a_reg_no FROM account GROUP BY recp_no) a
WHERE s.kind = 'ard' AND s.recp_no = t.recp_no AND a.recp_no = t.recp_no;

-- Two instruments for each receipt paid by draft, numbered apart from the desks' counter.
INSERT INTO tax_draft (draft_cd, flag, draft_num, dated, amount, bank_code, branch_name,
                       received_dt, deal_cd)
SELECT 800000000 + s.n * 2 + k, CASE k WHEN 0 THEN 'D' ELSE 'Q' END, 'PS' || s.n || '-' || k,
       t.recp_dt - interval '2 days', s.tax_amt / 2, 'SB01', 'KELMORE', t.recp_dt, t.deal_cd
FROM s20_tax s JOIN rd_tax t ON t.recp_no = s.recp_no AND t.pur_cd::text = s.pur_cd,
     generate_series(0, 1) AS k
WHERE s.kind = 'rd' AND s.n % 10 = 0;

INSERT INTO rd_taxpaid (recp_no, cash_amt, tax, surcharge, penalty, draft_cd, pur_cd)
SELECT s.recp_no, CASE WHEN s.n % 10 = 0 THEN 0 ELSE s.tax_amt END, s.tax_amt, 0, s.fine,
       CASE WHEN s.n % 10 = 0
            THEN ',' || (800000000 + s.n * 2) || ',' || (800000000 + s.n * 2 + 1) || ',' END,
       s.pur_cd
FROM s20_tax s WHERE s.kind = 'rd';
INSERT INTO ard_taxpaid (recp_no, cash_amt, tax, surcharge, penalty, pur_cd)
SELECT s.recp_no, s.tax_amt, s.tax_amt, 0, s.fine, s.pur_cd FROM s20_tax s WHERE s.kind = 'ard';

CREATE INDEX IF NOT EXISTS rd_taxpaid_recp_idx ON rd_taxpaid (recp_no);
CREATE INDEX IF NOT EXISTS ard_taxpaid_recp_idx ON ard_taxpaid (recp_no);
CREATE INDEX IF NOT EXISTS fitness_fee_recp_dt_idx ON fitness_fee (recp_dt);
CREATE INDEX IF NOT EXISTS account_recp_dt_idx ON account (recp_dt);
ANALYZE rd_tax, ard_tax, rd_taxpaid, ard_taxpaid, tax_draft;
