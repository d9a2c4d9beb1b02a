-- Vehicle system: the vehicle record, its code tables, fee receipts,
-- approvals, tax clearances and inspections.

CREATE TABLE fuel (
    code  varchar(2),
    descp varchar(30)
);

CREATE TABLE maker (
    m_code varchar(5),
    m_name varchar(50)
);

CREATE TABLE vhclass_cd (
    class_cd varchar(3),
    cl_desc  varchar(50)
);

-- Purpose codes of the fee receipts.
CREATE TABLE transaction_mast (
    pur_cd numeric(3),
    a_desc varchar(50)
);

-- regn_no is the 10-character key: series blank-padded to 6, number as 4 digits.
CREATE TABLE owner (
    regn_no      varchar(10) PRIMARY KEY,
    regn_dt      timestamp(0),
    o_name       varchar(50),
    f_name       varchar(50),
    add1         varchar(50),
    add2         varchar(50),
    city         varchar(30),
    pincode      varchar(6),
    padd1        varchar(50),
    padd2        varchar(50),
    pcity        varchar(30),
    ppincode     varchar(6),
    owner_cd     varchar(2),
    owner_sr     numeric(3),
    regn_type    varchar(2),
    vh_class     varchar(3),
    maker        varchar(5),
    maker_model  varchar(30),
    no_cyl       numeric(2),
    hp           numeric(8,2),
    seat_cap     numeric(3),
    stand_cap    numeric(3),
    unld_wt      numeric(7),
    ld_wt        numeric(7),
    fuel         varchar(2),
    chasi_no     varchar(30),
    eng_no       varchar(30),
    body_tp      varchar(20),
    color        varchar(20),
    manu_mon     numeric(2),
    manu_yr      numeric(4),
    fit_dt       timestamp(0),
    dealer_cd    varchar(10),
    hypo_cd      varchar(1),
    tax_opt      varchar(1),
    atax_opt     varchar(1),
    pvt_com      varchar(2),
    pan_no       varchar(10),
    sale_amt     numeric(12,2),
    laser_code   varchar(20),
    deal_cd      varchar(10),
    op_dt        timestamp(0),
    arto         varchar(10),
    purchase_dt  timestamp(0),
    wheelbase    numeric(6),
    cubic_cap    numeric(7,2),
    floor_area   numeric(7,2),
    height       numeric(6),
    length       numeric(6),
    width        numeric(6),
    ac_fitted    varchar(1),
    audio_fitted varchar(1),
    video_fitted varchar(1),
    vch_catg     varchar(10),
    garage_add   varchar(100)
);
CREATE INDEX owner_regn_trim_idx ON owner (btrim(regn_no));
CREATE INDEX owner_deal_op_idx ON owner (deal_cd, op_dt);

-- Earlier states of owner rows, one row per change.
CREATE TABLE owner_admin (LIKE owner);
CREATE INDEX owner_admin_regn_idx ON owner_admin (regn_no);
CREATE INDEX owner_admin_deal_op_idx ON owner_admin (deal_cd, op_dt);

CREATE TABLE hypth (
    h_reg_no varchar(10),
    fncr_nm  varchar(50),
    fn_ad1   varchar(50),
    fn_ad2   varchar(50),
    fn_ad3   varchar(50)
);
CREATE INDEX hypth_regn_idx ON hypth (h_reg_no);
CREATE INDEX hypth_regn_trim_idx ON hypth (btrim(h_reg_no));

CREATE TABLE axle (
    regn_no      varchar(10),
    atyre_faxle  varchar(20),
    atyre_raxle  varchar(20),
    atyre_oaxle  varchar(20),
    atyre_taxle  varchar(20),
    weight_faxle numeric(7),
    weight_raxle numeric(7),
    weight_oaxle numeric(7),
    weight_taxle numeric(7)
);
CREATE INDEX axle_regn_idx ON axle (regn_no);
CREATE INDEX axle_regn_trim_idx ON axle (btrim(regn_no));

-- Government fee receipts: one line per purpose of a receipt.
CREATE TABLE account (
    recp_no  varchar(11),
    a_reg_no varchar(10),
    pur_cd   numeric(3),
    recp_dt  timestamp(0),
    deal_cd  varchar(10)
);
CREATE INDEX account_recp_idx ON account (recp_no);
CREATE INDEX account_regn_idx ON account (a_reg_no);
CREATE INDEX account_deal_dt_idx ON account (deal_cd, recp_dt);

-- Approvals of a receipt's purposes: flag Y, N, R or H (HSRP fitness pending).
CREATE TABLE verify_dtls (
    regn_no       varchar(10),
    rcpt_no       varchar(11),
    pur_cd        numeric(3),
    verified_on   timestamp(0),
    verified_flag varchar(1),
    verified_by   varchar(10)
);
CREATE INDEX verify_dtls_rcpt_idx ON verify_dtls (rcpt_no);
CREATE INDEX verify_dtls_regn_idx ON verify_dtls (regn_no);
CREATE INDEX verify_dtls_by_on_idx ON verify_dtls (verified_by, verified_on);

-- Tax clearances; the row with the latest iss_dt of a vehicle counts.
CREATE TABLE tax_clear (
    regn_no  varchar(10),
    iss_dt   timestamp(0),
    clear_fr timestamp(0),
    clear_to timestamp(0),
    tax_opt  varchar(1),
    op_dt    timestamp(0),
    tcr_no   varchar(15),
    deal_cd  varchar(10)
);
CREATE INDEX tax_clear_regn_idx ON tax_clear (regn_no, iss_dt);
CREATE INDEX tax_clear_regn_trim_idx ON tax_clear (btrim(regn_no), iss_dt);
CREATE INDEX tax_clear_deal_op_idx ON tax_clear (deal_cd, op_dt);

-- Re-assignment of a registration number applied for with a receipt.
CREATE TABLE re_assign (
    rcpt_no     varchar(11),
    new_regn_no varchar(10)
);
CREATE INDEX re_assign_rcpt_idx ON re_assign (rcpt_no);

-- High-security plates recorded for a vehicle.
CREATE TABLE vt_owner_hsrp (
    regn_no       varchar(10) PRIMARY KEY,
    hsrp_no_front varchar(20),
    hsrp_no_back  varchar(20)
);

CREATE TABLE fitness_info (
    f_reg_no   varchar(10),
    op_dt      timestamp(0),
    fit_result varchar(10),
    deal_cd    varchar(10)
);
CREATE INDEX fitness_info_deal_op_idx ON fitness_info (deal_cd, op_dt);

CREATE TABLE pvt_mvi_chk (
    regn_no varchar(10),
    op_dt   timestamp(0),
    passed  varchar(10),
    deal_cd varchar(10)
);
CREATE INDEX pvt_mvi_chk_deal_op_idx ON pvt_mvi_chk (deal_cd, op_dt);
