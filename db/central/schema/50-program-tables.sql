-- Tables of this program that exist before it first connects. The program's
-- own upkeep at connect creates the others, adds columns to tpx_daily_rep,
-- tpx_arrear_tax_collection, tpx_enf_officer, tpx_enforcement_trans and
-- tpx_enforcement_receipt_cancel, and keeps the rows of tpx_misc_cd,
-- tpx_menu_master and the card fee. User columns are wide (50) because they
-- hold the program's user ids as well as the licence system's names.

-- Newest program version that has run against this database (one row).
CREATE TABLE tpx_kord_version (
    ver          numeric(14),
    ver_start_dt timestamp(0)
);

-- Menu catalogue: slno is the identity of a menu function.
CREATE TABLE tpx_menu_master (
    slno   numeric(5) PRIMARY KEY,
    module varchar(100),
    "desc" varchar(50)
);

-- Menu rights: one row per user and granted serial. No key: a revoke
-- deletes by user and re-inserts.
CREATE TABLE tpx_carduser_master (
    usr    varchar(50),
    module varchar(100),
    slno   numeric(5),
    usr_id varchar(50)
);
CREATE INDEX tpx_carduser_master_usr_idx ON tpx_carduser_master (usr);

-- Receipt books: digit texts; current_no is the next number; status R/C.
CREATE TABLE tpx_carduserreceipt (
    slno       numeric(10),
    usr        varchar(50),
    book_no    varchar(10),
    start_no   varchar(10),
    end_no     varchar(10),
    current_no varchar(10),
    status     varchar(1),
    issue_dt   timestamp(0),
    usr_id     varchar(50)
);
CREATE INDEX tpx_carduserreceipt_usr_idx ON tpx_carduserreceipt (usr, status);

CREATE TABLE tpx_cardfeesmaster (
    slno      numeric(3),
    fees_desc varchar(50),
    fees_amt  numeric(10),
    amt_word  varchar(50),
    status    varchar(10),
    usr_id    varchar(50),
    usr_dt    timestamp(0)
);

-- Fee and tax heads of the miscellaneous desk (rows rewritten at connect).
CREATE TABLE tpx_misc_cd (
    misc_cd   numeric(3) PRIMARY KEY,
    misc_desc varchar(50),
    dept_cd   varchar(10)
);

-- Card fee receipts: cancel NULL valid, 'C' cancelled, 'S' skipped number.
CREATE TABLE tpx_cardowner (
    card_rcpt_no varchar(15),
    govt_rcpt_no varchar(15),
    regn_no      varchar(10),
    usr          varchar(50),
    cat          varchar(5),
    amt          numeric(10,2),
    card_fees_dt timestamp(0),
    cancel       varchar(1),
    remarks      varchar(100)
);
CREATE INDEX tpx_cardowner_rcpt_idx ON tpx_cardowner (card_rcpt_no);
CREATE INDEX tpx_cardowner_rcpt_trim_idx ON tpx_cardowner (btrim(card_rcpt_no));
CREATE INDEX tpx_cardowner_govt_trim_idx ON tpx_cardowner (btrim(govt_rcpt_no));
CREATE INDEX tpx_cardowner_usr_dt_idx ON tpx_cardowner (usr, card_fees_dt);

-- Card print queue: a copy of the vehicle record per paid card.
-- tpx_cumm_print below must keep exactly these columns in this order.
CREATE TABLE tpx_cardprint (
    regn_no       varchar(10),
    regn_dt       timestamp(0),
    o_name        varchar(50),
    f_name        varchar(50),
    add1          varchar(50),
    add2          varchar(50),
    city          varchar(30),
    pincode       varchar(6),
    padd1         varchar(50),
    padd2         varchar(50),
    pcity         varchar(30),
    ppincode      varchar(6),
    owner_cd      varchar(2),
    owner_sr      numeric(3),
    regn_type     varchar(2),
    vh_class      varchar(3),
    maker         varchar(5),
    maker_model   varchar(30),
    no_cyl        numeric(2),
    hp            numeric(8,2),
    seat_cap      numeric(3),
    stand_cap     numeric(3),
    unld_wt       numeric(7),
    ld_wt         numeric(7),
    fuel          varchar(2),
    fuel_nm       varchar(30),
    chasi_no      varchar(30),
    eng_no        varchar(30),
    body_tp       varchar(20),
    color         varchar(20),
    manu_mon      numeric(2),
    manu_yr       numeric(4),
    fit_dt        timestamp(0),
    dealer_cd     varchar(10),
    hypo_cd       varchar(1),
    tax_opt       varchar(1),
    atax_opt      varchar(1),
    pvt_com       varchar(2),
    pan_no        varchar(10),
    sale_amt      numeric(12,2),
    laser_code    varchar(20),
    deal_cd       varchar(10),
    op_dt         timestamp(0),
    arto          varchar(10),
    purchase_dt   timestamp(0),
    wheelbase     numeric(6),
    cubic_cap     numeric(7,2),
    rcpt_no       varchar(15),
    floor_area    numeric(7,2),
    height        numeric(6),
    length        numeric(6),
    width         numeric(6),
    ac_fitted     varchar(1),
    audio_fitted  varchar(1),
    video_fitted  varchar(1),
    vch_catg      varchar(10),
    garage_add    varchar(100),
    cl_desc       varchar(50),
    m_name        varchar(50),
    clear_to      timestamp(0),
    card_recpt_no varchar(15),
    card_usr_cd   varchar(50),
    card_fee_dt   timestamp(0),
    type          varchar(200),
    sanction      varchar(10),
    fncr_nm       varchar(50),
    fn_ad1        varchar(50),
    fn_ad2        varchar(50),
    fn_ad3        varchar(50),
    atyre_faxle   varchar(20),
    atyre_raxle   varchar(20),
    atyre_oaxle   varchar(20),
    atyre_taxle   varchar(20),
    weight_faxle  numeric(7),
    weight_raxle  numeric(7),
    weight_oaxle  numeric(7),
    weight_taxle  numeric(7),
    print_dt      timestamp(0)
);

-- Printed and collected cards, rows copied whole from and to tpx_cardprint.
CREATE TABLE tpx_cumm_print (LIKE tpx_cardprint);

CREATE INDEX tpx_cardprint_rcpt_trim_idx ON tpx_cardprint (btrim(rcpt_no));
CREATE INDEX tpx_cardprint_card_idx ON tpx_cardprint (card_recpt_no);
CREATE INDEX tpx_cardprint_card_trim_idx ON tpx_cardprint (btrim(card_recpt_no));
CREATE INDEX tpx_cumm_print_rcpt_trim_idx ON tpx_cumm_print (btrim(rcpt_no));
CREATE INDEX tpx_cumm_print_card_idx ON tpx_cumm_print (card_recpt_no);

-- Cards printed by the vendor, written by the vendor's side.
CREATE TABLE tpx_print_owner (
    print_rcpt_no  varchar(15),
    print_regn_no  varchar(10),
    print_batch_no varchar(15),
    print_date     timestamp(0)
);
CREATE INDEX tpx_print_owner_batch_idx ON tpx_print_owner (print_batch_no, print_date);
CREATE INDEX tpx_print_owner_rcpt_idx ON tpx_print_owner (print_rcpt_no);

-- Cards handed over, one row per registration number.
CREATE TABLE tpx_rc_delivery (
    regn_no varchar(10),
    deal_cd varchar(50),
    del_dt  timestamp(0),
    del_to  varchar(99)
);
CREATE INDEX tpx_rc_delivery_regn_idx ON tpx_rc_delivery (regn_no);

-- Staging rows cleared for a repush: copies of the staging tables, same
-- columns in the same order, and the log of each clearing.
CREATE TABLE tpx_smart_card_repush (LIKE smart_card);
CREATE TABLE tpx_rc_be_to_bo_repush (LIKE rc_be_to_bo);
CREATE TABLE tpx_rc_ia_to_be_repush (LIKE rc_ia_to_be);
CREATE TABLE tpx_sc_repush (
    vehregno   varchar(10),
    reason     varchar(50),
    receipt_no varchar(50),
    deal_cd    varchar(50),
    op_dt      timestamp(0)
);

-- Printed forms: master, users' stock in hand and sales.
CREATE TABLE tpx_form_cd (
    form_no varchar(10) PRIMARY KEY,
    rate    numeric(10,2)
);
CREATE TABLE tpx_user_form_stock (
    deal_cd varchar(50),
    form_no varchar(10),
    cnt     numeric(6)
);
CREATE TABLE tpx_sale_form (
    deal_cd    varchar(50),
    form_no    varchar(10),
    cnt        numeric(6),
    amnt       numeric(10,2),
    status     varchar(1),
    receipt_dt timestamp(0)
);
CREATE INDEX tpx_sale_form_deal_dt_idx ON tpx_sale_form (deal_cd, receipt_dt);

-- Tables of the tax and cash-report desks that the upkeep at connect widens
-- or adds columns to. Only the columns known so far; the upkeep adds
-- transaction_fee, cess, postal_fee (tpx_daily_rep) and pfeeamount
-- (tpx_arrear_tax_collection). The enforcement tables are in
-- s07-enforcement.sql.
CREATE TABLE tpx_misc_account (
    receipt_no varchar(15),
    usr_cd     varchar(10)
);

-- Filled by INSERT without a column list: keep this order.
CREATE TABLE tpx_daily_rep (
    deal_cd      varchar(50),
    fee_tax      numeric(14,2),
    fine         numeric(14,2),
    service_fee  numeric(14,2),
    recp_dt_from timestamp(0),
    recp_dt_to   timestamp(0),
    sec          varchar(2)
);

CREATE TABLE tpx_arrear_tax_collection (
    arrear_rcpt_no varchar(15)
);

-- Licence-side tables of this program that exist before it runs (the
-- upkeep creates the licence receipt books, fee rows and fee master).

-- Licence cards printed by the vendor; copied by position into the
-- program's hand-over table, so keep this order.
CREATE TABLE pelorin.tpx_dl_printed (
    lot_no  varchar(15),
    lot_dt  timestamp(0),
    app_no  varchar(15),
    dl_no   varchar(35),
    dl_name varchar(50)
);
CREATE INDEX tpx_dl_printed_lot_idx ON pelorin.tpx_dl_printed (lot_no, lot_dt);

-- Licence-only card desk: fee rows, print queue, printed cards, cashiers.
-- cw_app_no is a digit text (a number is stored as its digits).
CREATE TABLE pelorin.tpx_cardowner_pelorin (
    cw_rcpt_no varchar(15),
    cw_dlno    varchar(20),
    cw_fees    numeric(10,2),
    user_id    varchar(50),
    cw_fees_dt timestamp(0),
    cw_app_no  varchar(15),
    cw_cancel  varchar(1)
);
CREATE TABLE pelorin.tpx_cardprint_pelorin (
    cw_rcpt_no varchar(15),
    cw_dlno    varchar(20),
    cw_fees_dt timestamp(0),
    cw_app_no  varchar(15)
);
CREATE TABLE pelorin.tpx_cumm_print_pelorin (
    cw_rcpt_no varchar(15),
    cw_app_no  varchar(15)
);
CREATE TABLE pelorin.tpx_cardusrmaster_pelorin (
    usr varchar(50)
);
