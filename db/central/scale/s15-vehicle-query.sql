-- Dynamic vehicle query and temporary registrations at scale, after generate.sql
-- (same vehicles and keyprefix): the vehicles gone on a certificate (the ones
-- s12 gives a noc row, or one in two hundred) copied into owner_noc, a
-- cancelled certificate for one in three hundred within the last year, a
-- re-assignment for one in two hundred and fifty, body types per class, and
-- a temporary registration for one in twenty, receipted over the last year by
-- ten users, each with its fee receipt and every third with dealer tax.

INSERT INTO bd_type_map (bd_code, vh_class)
SELECT b, c FROM (VALUES ('SAL', '3'), ('SAL', '9'), ('OPN', '7'), ('CLB', '7'), ('TNK', '7'),
                         ('BUS', '8'), ('SOL', '1'), ('SOL', '2')) AS v (b, c)
WHERE NOT EXISTS (SELECT 1 FROM bd_type_map m WHERE m.bd_code = v.b AND m.vh_class = v.c);

CREATE TEMP TABLE s15_gen AS
SELECT g.i,
       rpad(:'keyprefix' || 'K' || lpad(((g.i - 1) / 9999)::text, 3, '0'), 6)
           || lpad(((g.i - 1) % 9999 + 1)::text, 4, '0') AS regn
FROM generate_series(1, :vehicles) AS g (i);

INSERT INTO noc (regn_no, noc_dat)
SELECT regn, current_date - (i % 365) FROM s15_gen
WHERE i % 200 = 3 AND NOT EXISTS (SELECT 1 FROM noc n WHERE n.regn_no = s15_gen.regn);

INSERT INTO owner_noc (regn_no, regn_dt, o_name, add1, add2, city, pincode, vh_class, fuel,
                       norms, owner_cd, dealer_cd, maker, body_tp, regn_type, ld_wt, unld_wt,
                       seat_cap, stand_cap, cubic_cap, wheelbase, no_cyl, hp, ac_fitted,
                       audio_fitted, video_fitted, tax_opt, fit_dt)
SELECT o.regn_no, o.regn_dt, o.o_name, o.add1, o.add2, o.city, o.pincode, o.vh_class, o.fuel,
       o.norms, o.owner_cd, o.dealer_cd, o.maker, o.body_tp, o.regn_type, o.ld_wt, o.unld_wt,
       o.seat_cap, o.stand_cap, o.cubic_cap, o.wheelbase, o.no_cyl, o.hp, o.ac_fitted,
       o.audio_fitted, o.video_fitted, o.tax_opt, o.fit_dt
FROM owner o JOIN s15_gen g ON g.regn = o.regn_no
WHERE g.i % 200 = 3;

INSERT INTO noc_cancel (regn_no, deal_cd, cancel_dt)
SELECT regn, 'CLERK1', current_date - (i % 365) + interval '11 hours'
FROM s15_gen WHERE i % 300 = 4;

INSERT INTO re_assign (rcpt_no, new_regn_no, old_regn_no, deal_cd, op_dt)
SELECT :'keyprefix' || 'B' || lpad(i::text, 9, '0'), regn,
       :'keyprefix' || 'O' || lpad(i::text, 8, '0'), 'CLERK1',
       current_date - (i % 365) + interval '12 hours'
FROM s15_gen WHERE i % 250 = 11;

INSERT INTO rto.temp_registration (reg_no, reg_dt, reg_to_dt, owner_nm, fhm_nm, prm_addr1,
    prm_addr2, prm_addr3, receipt_no, receipt_dt, usr_cd, hp_name, to_rto, year_manu,
    chesis_no, engin_no, seats, ld_wt, un_wt, body_cd, col_cd, maker_cd, veh_cd, veh_class,
    tax_amnt, ptax_amnt, atax_amnt, patax_amnt, actax_amnt, pactax_amnt, service_fee)
SELECT :'keyprefix' || 'T' || lpad(i::text, 8, '0'), d, d + 30, 'TEMP OWNER ' || i,
       'TEMP FATHER ' || i, 'HOUSE ' || (i % 300), 'WARD ' || (i % 20), 'KELMORE',
       :'keyprefix' || 'TT' || lpad(i::text, 8, '0'), d + interval '10 hours' + (i % 400) * interval '1 minute',
       :'keyprefix' || 'TU' || (i % 10), CASE WHEN i % 4 = 0 THEN 'NORTHERN FINANCE LTD' END,
       'RTO RIVERSIDE', extract(year FROM d)::int, 'CHT' || i, 'ENT' || i, 5, 1500, 1000,
       'SAL', 'W', 'M01', 'Q1', '3', 1000 + i % 500, 100, 50, 0, 10, 0, 40
FROM (SELECT i, current_date - (i % 365) AS d FROM s15_gen WHERE i % 20 = 9) t;

INSERT INTO rto.reg_account (reg_no, receipt_no, log_dt, usr_cd, amnt, penalty, service_fee, ops_cd)
SELECT reg_no, replace(receipt_no, 'TT', 'TF'), receipt_dt + interval '1 hour', usr_cd, 200, 0, 40, 'NR'
FROM rto.temp_registration WHERE reg_no LIKE :'keyprefix' || 'T%';
INSERT INTO rto.dealer_tax (reg_no, receipt_no, dealer_tax)
SELECT reg_no, receipt_no, 300 FROM rto.temp_registration
WHERE reg_no LIKE :'keyprefix' || 'T%' AND right(reg_no, 1) IN ('3', '6', '9');

DROP TABLE s15_gen;
ANALYZE owner;
ANALYZE owner_noc;
ANALYZE noc;
ANALYZE noc_cancel;
ANALYZE re_assign;
ANALYZE rto.temp_registration;
ANALYZE rto.reg_account;
ANALYZE rto.dealer_tax;
