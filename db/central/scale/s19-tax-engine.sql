-- Road-tax engine at scale, after generate.sql (same vehicles and keyprefix): rates for the
-- generated classes the demo's masters leave out (two-wheelers and e-rickshaws by engine size,
-- cabs by seats in calendar quarters), and a two-year tax exemption for one vehicle in fifty.

INSERT INTO tax_slab_vch_parm (vch_class, eff_fm, eff_upto, vch_series, chkcalendarmonth,
                               chkcalendarqtr, chkcc, chkseat)
SELECT c, DATE '2000-04-01', DATE '2099-03-31', NULL, 'N', q, cc, seat
FROM (VALUES (1, 'N', 'Y', 'N'), (2, 'N', 'Y', 'N'), (119, 'N', 'Y', 'N'), (9, 'Y', 'N', 'Y'))
     AS v (c, q, cc, seat)
WHERE NOT EXISTS (SELECT 1 FROM tax_slab_vch_parm p WHERE p.vch_class = v.c);

INSERT INTO tax_slab (vch_type, slab_code, tax_type, tax_mode, pvt_comm, other_criteria,
                      l_seat, u_seat, seat_deduct, l_cc, u_cc, sale_percent, percent_upto,
                      flat_rate, unit_on, unit_no, min_tax, max_tax, surcharge1, sur_type1,
                      surcharge2, sur_type2, rebate, tax_on_vch, deal_cd, date_from, date_to)
VALUES
    ('TWO', 1, 58, 'Y', 'P', 0, 0, 0, 0, 0, 125, 0, 0, 300, 0, 0, 0, 0, 0, 'Rs.', 0, 'Rs.', 0,
     ',1,2,119,', 'ADMIN', DATE '2000-04-01', DATE '2099-03-31'),
    ('TWO', 2, 58, 'Y', 'P', 0, 0, 0, 0, 125.01, 99999, 0, 0, 600, 0, 0, 0, 0, 0, 'Rs.', 0, 'Rs.',
     0, ',1,2,119,', 'ADMIN', DATE '2000-04-01', DATE '2099-03-31'),
    ('CAB', 1, 58, 'Q', 'C', 0, 1, 99, 1, 0, 0, 0, 0, 150, 0, 1, 450, 0, 0, 'Rs.', 0, 'Rs.', 0,
     ',9,', 'ADMIN', DATE '2000-04-01', DATE '2099-03-31');

INSERT INTO tax_exem (regn_no, exem_fr, exem_to, exem_by, perm_no, remark, deal_cd, op_dt)
SELECT rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0'),
       date_trunc('month', current_date - (g.i % 3000))::date,
       date_trunc('month', current_date - (g.i % 3000))::date + 730,
       'DTO', 'EX/' || g.i, 'OFF ROAD', 'CLERK1', current_date - (g.i % 3000)
FROM generate_series(50, :vehicles, 50) AS g (i);

ANALYZE tax_slab, tax_slab_vch_parm, tax_exem;
