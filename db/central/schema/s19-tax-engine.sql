-- Road-tax engine: rate and penalty masters, tax receipts with their breakdowns, clearances,
-- instruments, balances and cancel copies, exemptions, welfare tax, the tax owner record and
-- the cashiers' receipt books of the vehicle system.
--
-- Tables other areas created first are extended column by column. The receipt lines rd_tax
-- and ard_tax keep one column order (ard_tax's purpose code stays a text, as the cash
-- reports read it); the cancel copies name their columns, since the cancel tables began
-- with other columns in front.

-- Parameters of a vehicle class, one row per effective period.
CREATE TABLE IF NOT EXISTS tax_slab_vch_parm (vch_class numeric(5) NOT NULL);
ALTER TABLE tax_slab_vch_parm
    ADD COLUMN IF NOT EXISTS vch_class        numeric(5),
    ADD COLUMN IF NOT EXISTS eff_fm           timestamp(0),
    ADD COLUMN IF NOT EXISTS eff_upto         timestamp(0),
    ADD COLUMN IF NOT EXISTS vch_series       varchar(10),
    ADD COLUMN IF NOT EXISTS chkcalendarmonth varchar(1),
    ADD COLUMN IF NOT EXISTS chkcalendarqtr   varchar(1),
    ADD COLUMN IF NOT EXISTS chkownership     varchar(1),
    ADD COLUMN IF NOT EXISTS chkbodychassis   varchar(1),
    ADD COLUMN IF NOT EXISTS chkpermittype    varchar(1),
    ADD COLUMN IF NOT EXISTS chkrouteclass    varchar(1),
    ADD COLUMN IF NOT EXISTS chkdomain        varchar(1),
    ADD COLUMN IF NOT EXISTS chkdistanceday   varchar(1),
    ADD COLUMN IF NOT EXISTS chkrouteoneway   varchar(1),
    ADD COLUMN IF NOT EXISTS chkseat          varchar(1),
    ADD COLUMN IF NOT EXISTS chkunladenwt     varchar(1),
    ADD COLUMN IF NOT EXISTS chkladenwt       varchar(1),
    ADD COLUMN IF NOT EXISTS chkhp            varchar(1),
    ADD COLUMN IF NOT EXISTS chkcc            varchar(1),
    ADD COLUMN IF NOT EXISTS chksaleamt       varchar(1),
    ADD COLUMN IF NOT EXISTS chkvchage        varchar(1),
    ADD COLUMN IF NOT EXISTS chkfloorarea     varchar(1),
    ADD COLUMN IF NOT EXISTS chkfuel          varchar(1),
    ADD COLUMN IF NOT EXISTS chkownercategory varchar(1);
CREATE UNIQUE INDEX IF NOT EXISTS tax_slab_vch_parm_key ON tax_slab_vch_parm (vch_class, eff_fm);

-- Rate slabs, numbered 1..n per family.
CREATE TABLE IF NOT EXISTS tax_slab (
    vch_type       varchar(20) NOT NULL,
    slab_code      numeric(5) NOT NULL,
    tax_type       numeric(3),
    route_class    varchar(100),
    permit_type    varchar(100),
    service_type   varchar(100),
    domain         varchar(100),
    tax_mode       varchar(1),
    ownership      varchar(100),
    ownercategory  varchar(100),
    body           varchar(100),
    fuel           varchar(100),
    pvt_comm       varchar(2),
    other_criteria numeric(5),
    l_seat         numeric(5),
    u_seat         numeric(5),
    seat_deduct    numeric(5),
    l_hp           numeric(12,2),
    u_hp           numeric(12,2),
    l_cc           numeric(12,2),
    u_cc           numeric(12,2),
    l_wt           numeric(10),
    u_wt           numeric(10),
    l_ldn_wt       numeric(10),
    u_ldn_wt       numeric(10),
    l_sale_amt     numeric(12),
    u_sale_amt     numeric(12),
    l_vch_age      numeric(6,2),
    u_vch_age      numeric(6,2),
    l_floor_area   numeric(10,2),
    u_floor_area   numeric(10,2),
    l_distance_day numeric(10),
    u_distance_day numeric(10),
    l_route_oneway numeric(10),
    u_route_oneway numeric(10),
    sale_percent   numeric(8,3),
    percent_upto   numeric(12),
    flat_rate      numeric(12,2),
    unit_on        numeric(3),
    unit_no        numeric(8),
    min_tax        numeric(12),
    max_tax        numeric(12),
    surcharge1     numeric(12,2),
    sur_type1      varchar(3),
    surcharge2     numeric(12,2),
    sur_type2      varchar(3),
    rebate         numeric(8,3),
    tax_on_vch     varchar(500),
    item_no        varchar(20),
    deal_cd        varchar(10),
    date_from      timestamp(0),
    date_to        timestamp(0),
    CONSTRAINT tax_slab_key PRIMARY KEY (vch_type, slab_code)
);

CREATE TABLE IF NOT EXISTS tax_slab_add (
    vch_type     varchar(20) NOT NULL,
    slab_code    numeric(5) NOT NULL,
    add_code     numeric(5) NOT NULL,
    tax_on       numeric(3),
    l_range      numeric(14,3),
    u_range      numeric(14,3),
    no_of_unit   numeric(8),
    sale_percent numeric(8,3),
    flat_rate    numeric(12,2),
    unit_on      numeric(3),
    unit_no      numeric(8),
    min_tax      numeric(12),
    max_tax      numeric(12),
    CONSTRAINT tax_slab_add_key PRIMARY KEY (vch_type, slab_code, add_code)
);

CREATE TABLE IF NOT EXISTS tax_slab_age (
    vch_type    varchar(20),
    slab_code   numeric(5),
    age_from    numeric(6,2),
    age_to      numeric(6,2),
    amt_type    varchar(3),
    amount      numeric(12,2),
    tr_amt_type varchar(3),
    tr_amount   numeric(12,2)
);
CREATE INDEX IF NOT EXISTS tax_slab_age_slab_idx ON tax_slab_age (vch_type, slab_code);

CREATE TABLE IF NOT EXISTS tax_slab_parm (
    parm_cd    numeric(5),
    vch_type   varchar(20),
    eff_fm     timestamp(0),
    slablocked varchar(1)
);

CREATE TABLE IF NOT EXISTS tax_ott (
    class_cd             varchar(500),
    taxmode              varchar(1),
    mintaxmodefornew     numeric(5),
    taxmodedeductnew     numeric(5),
    mintaxmodeforold     numeric(5),
    mintaxmodeforpenalty numeric(5)
);

CREATE TABLE IF NOT EXISTS tax_min (
    class_cd varchar(500),
    min_mode varchar(1)
);

CREATE TABLE IF NOT EXISTS tax_slab_criteria (
    criteria_cd   numeric(5),
    vch_class     varchar(5),
    criteria_desc varchar(60)
);

CREATE TABLE IF NOT EXISTS penalty_slab_param (
    penalty_code      numeric(5) PRIMARY KEY,
    tax_mode          varchar(1),
    rate_mode         varchar(1),
    month_limit_pay   numeric(5),
    quarter_limit_pay numeric(5),
    halfyr_limit_pay  numeric(5),
    year_limit_pay    numeric(5),
    exemption_from    timestamp(0),
    exemption_to      timestamp(0),
    slab_from_date    timestamp(0),
    slab_to_date      timestamp(0),
    penalty_from      varchar(1),
    vh_class          varchar(200),
    permit_type       varchar(200)
);

CREATE TABLE IF NOT EXISTS penalty_slab (
    penalty_code     numeric(5) NOT NULL,
    penalty_sub_code numeric(5) NOT NULL,
    period_from      numeric(6),
    period_to        numeric(6),
    percent_rate     numeric(8,3),
    flat_rate        numeric(12,2),
    percent_ceil     numeric(8,3),
    flat_ceil        numeric(12,2),
    unit_value       numeric(6),
    slab_from_date   timestamp(0),
    slab_to_date     timestamp(0),
    rate_mode        varchar(1),
    PRIMARY KEY (penalty_code, penalty_sub_code)
);

CREATE TABLE IF NOT EXISTS tax_addl_info (
    vehicle_type    varchar(3),
    lower_veh_class numeric(5),
    upper_veh_class numeric(5),
    info_eff_date   timestamp(0)
);

-- Code tables of the vehicle system the slab screens list.
CREATE TABLE IF NOT EXISTS domain (code numeric(5));
ALTER TABLE domain ADD COLUMN IF NOT EXISTS code numeric(5);
ALTER TABLE domain ADD COLUMN IF NOT EXISTS descp varchar(50);
CREATE TABLE IF NOT EXISTS owcatg (code numeric(5));
ALTER TABLE owcatg ADD COLUMN IF NOT EXISTS code numeric(5);
ALTER TABLE owcatg ADD COLUMN IF NOT EXISTS descp varchar(50);
CREATE TABLE IF NOT EXISTS bank (bnk_cd varchar(10));
ALTER TABLE bank ADD COLUMN IF NOT EXISTS bnk_cd varchar(10);
ALTER TABLE bank ADD COLUMN IF NOT EXISTS bnk_dscp varchar(60);
CREATE TABLE IF NOT EXISTS pmt_mast (pcode numeric(5));
ALTER TABLE pmt_mast ADD COLUMN IF NOT EXISTS pcode numeric(5);
ALTER TABLE pmt_mast ADD COLUMN IF NOT EXISTS pdesc varchar(60);
ALTER TABLE pmt_mast ADD COLUMN IF NOT EXISTS lvh_class numeric(5);
ALTER TABLE pmt_mast ADD COLUMN IF NOT EXISTS uvh_class numeric(5);

-- Receipt lines: road tax (purpose 58) and the other tax purposes, in one column order.
CREATE TABLE IF NOT EXISTS rd_tax (recp_no varchar(11));
ALTER TABLE rd_tax
    ADD COLUMN IF NOT EXISTS recp_no    varchar(11),
    ADD COLUMN IF NOT EXISTS recp_dt    timestamp(0),
    ADD COLUMN IF NOT EXISTS pur_cd     numeric(3),
    ADD COLUMN IF NOT EXISTS tax_amt    numeric(12,2),
    ADD COLUMN IF NOT EXISTS fine       numeric(12,2),
    ADD COLUMN IF NOT EXISTS deal_cd    varchar(10),
    ADD COLUMN IF NOT EXISTS r_reg_no   varchar(10),
    ADD COLUMN IF NOT EXISTS tax_mode   varchar(1),
    ADD COLUMN IF NOT EXISTS tax_upto   timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_from   timestamp(0),
    ADD COLUMN IF NOT EXISTS zncd       varchar(5),
    ADD COLUMN IF NOT EXISTS draft_cash varchar(1),
    ADD COLUMN IF NOT EXISTS used       varchar(1);
CREATE TABLE IF NOT EXISTS ard_tax (recp_no varchar(11));
ALTER TABLE ard_tax
    ADD COLUMN IF NOT EXISTS recp_no    varchar(11),
    ADD COLUMN IF NOT EXISTS recp_dt    timestamp(0),
    ADD COLUMN IF NOT EXISTS pur_cd     varchar(5),
    ADD COLUMN IF NOT EXISTS tax_amt    numeric(12,2),
    ADD COLUMN IF NOT EXISTS fine       numeric(12,2),
    ADD COLUMN IF NOT EXISTS deal_cd    varchar(10),
    ADD COLUMN IF NOT EXISTS r_reg_no   varchar(10),
    ADD COLUMN IF NOT EXISTS tax_mode   varchar(1),
    ADD COLUMN IF NOT EXISTS tax_upto   timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_from   timestamp(0),
    ADD COLUMN IF NOT EXISTS zncd       varchar(5),
    ADD COLUMN IF NOT EXISTS draft_cash varchar(1),
    ADD COLUMN IF NOT EXISTS used       varchar(1);
CREATE INDEX IF NOT EXISTS ard_tax_recp_idx ON ard_tax (recp_no);
CREATE INDEX IF NOT EXISTS ard_tax_regn_idx ON ard_tax (r_reg_no);

-- Breakdowns of the receipt lines; draft_cd is the posting's instrument list (,12,13,).
CREATE TABLE IF NOT EXISTS rd_taxpaid (recp_no varchar(15));
ALTER TABLE rd_taxpaid
    ADD COLUMN IF NOT EXISTS recp_no        varchar(15),
    ADD COLUMN IF NOT EXISTS cash_amt       numeric(12,2),
    ADD COLUMN IF NOT EXISTS prv_adjustment numeric(12,2),
    ADD COLUMN IF NOT EXISTS tax            numeric(12,2),
    ADD COLUMN IF NOT EXISTS exempted       numeric(12,2),
    ADD COLUMN IF NOT EXISTS rebate         numeric(12,2),
    ADD COLUMN IF NOT EXISTS surcharge      numeric(12,2),
    ADD COLUMN IF NOT EXISTS penalty        numeric(12,2),
    ADD COLUMN IF NOT EXISTS excess_amt     numeric(12,2),
    ADD COLUMN IF NOT EXISTS draft_cd       varchar(200),
    ADD COLUMN IF NOT EXISTS other_criteria varchar(10),
    ADD COLUMN IF NOT EXISTS pur_cd         varchar(5),
    ADD COLUMN IF NOT EXISTS regn_no        varchar(10);
CREATE TABLE IF NOT EXISTS ard_taxpaid (recp_no varchar(15));
ALTER TABLE ard_taxpaid
    ADD COLUMN IF NOT EXISTS recp_no        varchar(15),
    ADD COLUMN IF NOT EXISTS cash_amt       numeric(12,2),
    ADD COLUMN IF NOT EXISTS prv_adjustment numeric(12,2),
    ADD COLUMN IF NOT EXISTS tax            numeric(12,2),
    ADD COLUMN IF NOT EXISTS exempted       numeric(12,2),
    ADD COLUMN IF NOT EXISTS rebate         numeric(12,2),
    ADD COLUMN IF NOT EXISTS surcharge      numeric(12,2),
    ADD COLUMN IF NOT EXISTS penalty        numeric(12,2),
    ADD COLUMN IF NOT EXISTS excess_amt     numeric(12,2),
    ADD COLUMN IF NOT EXISTS draft_cd       varchar(200),
    ADD COLUMN IF NOT EXISTS other_criteria varchar(10),
    ADD COLUMN IF NOT EXISTS pur_cd         varchar(5),
    ADD COLUMN IF NOT EXISTS regn_no        varchar(10);
CREATE INDEX IF NOT EXISTS ard_taxpaid_recp_idx ON ard_taxpaid (recp_no);
CREATE INDEX IF NOT EXISTS rd_taxpaid_draft_idx ON rd_taxpaid (draft_cd);

-- Cleared periods.
ALTER TABLE tax_clear ADD COLUMN IF NOT EXISTS used varchar(1);
CREATE TABLE IF NOT EXISTS atax_clear (regn_no varchar(10));
ALTER TABLE atax_clear
    ADD COLUMN IF NOT EXISTS regn_no  varchar(10),
    ADD COLUMN IF NOT EXISTS clear_fr timestamp(0),
    ADD COLUMN IF NOT EXISTS clear_to timestamp(0),
    ADD COLUMN IF NOT EXISTS tcr_no   varchar(15),
    ADD COLUMN IF NOT EXISTS iss_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_opt  varchar(1),
    ADD COLUMN IF NOT EXISTS op_dt    timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd  varchar(10),
    ADD COLUMN IF NOT EXISTS pur_cd   numeric(3),
    ADD COLUMN IF NOT EXISTS used     varchar(1);
CREATE INDEX IF NOT EXISTS tax_clear_tcr_idx ON tax_clear (tcr_no);
CREATE INDEX IF NOT EXISTS atax_clear_tcr_idx ON atax_clear (tcr_no);

-- Payment instruments. A row inserted without a number takes the next one of the counter row
-- in tpt_sequence, so every instrument comes from one numbering.
CREATE TABLE IF NOT EXISTS tax_draft (draft_cd numeric(10));
ALTER TABLE tax_draft
    ADD COLUMN IF NOT EXISTS draft_cd    numeric(10),
    ADD COLUMN IF NOT EXISTS flag        varchar(1),
    ADD COLUMN IF NOT EXISTS draft_num   varchar(20),
    ADD COLUMN IF NOT EXISTS dated       timestamp(0),
    ADD COLUMN IF NOT EXISTS amount      numeric(12,2),
    ADD COLUMN IF NOT EXISTS bank_code   varchar(10),
    ADD COLUMN IF NOT EXISTS branch_name varchar(50),
    ADD COLUMN IF NOT EXISTS received_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS status      varchar(1),
    ADD COLUMN IF NOT EXISTS deal_cd     varchar(10);
CREATE UNIQUE INDEX IF NOT EXISTS tax_draft_cd_key ON tax_draft (draft_cd);
CREATE OR REPLACE FUNCTION tax_draft_number() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.draft_cd IS NULL THEN
        UPDATE tpt_sequence SET draft_cd = draft_cd + 1 RETURNING draft_cd INTO NEW.draft_cd;
        IF NEW.draft_cd IS NULL THEN
            RAISE EXCEPTION 'The counter table tpt_sequence has no row.';
        END IF;
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS tax_draft_number ON tax_draft;
CREATE TRIGGER tax_draft_number BEFORE INSERT ON tax_draft
    FOR EACH ROW EXECUTE FUNCTION tax_draft_number();

CREATE TABLE IF NOT EXISTS oth_off_payment (veh_no varchar(10));
ALTER TABLE oth_off_payment
    ADD COLUMN IF NOT EXISTS veh_no        varchar(10),
    ADD COLUMN IF NOT EXISTS recp_no       varchar(15),
    ADD COLUMN IF NOT EXISTS off_name      varchar(60),
    ADD COLUMN IF NOT EXISTS off_rcpt_no   varchar(20),
    ADD COLUMN IF NOT EXISTS off_rcpt_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS off_rcpt_amt  numeric(12,2),
    ADD COLUMN IF NOT EXISTS off_rcpt_fine numeric(12,2),
    ADD COLUMN IF NOT EXISTS pur_cd        numeric(3),
    ADD COLUMN IF NOT EXISTS deal_cd       varchar(10),
    ADD COLUMN IF NOT EXISTS op_dt         timestamp(0),
    ADD COLUMN IF NOT EXISTS flag          varchar(1);

-- Balances, excesses and refunds; open while recp_no is empty (or 0).
CREATE TABLE IF NOT EXISTS tax_balance (regn_no varchar(10));
ALTER TABLE tax_balance
    ADD COLUMN IF NOT EXISTS regn_no    varchar(10),
    ADD COLUMN IF NOT EXISTS pur_cd     numeric(3),
    ADD COLUMN IF NOT EXISTS tax_from   timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_upto   timestamp(0),
    ADD COLUMN IF NOT EXISTS bal_tax    numeric(12,2),
    ADD COLUMN IF NOT EXISTS bal_fine   numeric(12,2),
    ADD COLUMN IF NOT EXISTS excess_amt numeric(12,2),
    ADD COLUMN IF NOT EXISTS refund_amt numeric(12,2),
    ADD COLUMN IF NOT EXISTS entry_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd    varchar(10),
    ADD COLUMN IF NOT EXISTS recp_no    varchar(15),
    ADD COLUMN IF NOT EXISTS cashier_cd varchar(10);

-- Cancel copies: every column of the source, then the cancel columns.
ALTER TABLE rd_tax_cancel
    ADD COLUMN IF NOT EXISTS recp_no    varchar(11),
    ADD COLUMN IF NOT EXISTS recp_dt    timestamp(0),
    ADD COLUMN IF NOT EXISTS pur_cd     numeric(3),
    ADD COLUMN IF NOT EXISTS tax_amt    numeric(12,2),
    ADD COLUMN IF NOT EXISTS fine       numeric(12,2),
    ADD COLUMN IF NOT EXISTS deal_cd    varchar(10),
    ADD COLUMN IF NOT EXISTS r_reg_no   varchar(10),
    ADD COLUMN IF NOT EXISTS tax_mode   varchar(1),
    ADD COLUMN IF NOT EXISTS tax_upto   timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_from   timestamp(0),
    ADD COLUMN IF NOT EXISTS zncd       varchar(5),
    ADD COLUMN IF NOT EXISTS draft_cash varchar(1),
    ADD COLUMN IF NOT EXISTS used       varchar(1),
    ADD COLUMN IF NOT EXISTS reason     varchar(100),
    ADD COLUMN IF NOT EXISTS cancel_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS cancel_cd  varchar(10);
ALTER TABLE account_cancel
    ADD COLUMN IF NOT EXISTS recp_no  varchar(11),
    ADD COLUMN IF NOT EXISTS a_reg_no varchar(10),
    ADD COLUMN IF NOT EXISTS pur_cd   numeric(3),
    ADD COLUMN IF NOT EXISTS recp_dt  timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd  varchar(10),
    ADD COLUMN IF NOT EXISTS fees     numeric(10,2),
    ADD COLUMN IF NOT EXISTS fine     numeric(10,2),
    ADD COLUMN IF NOT EXISTS flag     varchar(1),
    ADD COLUMN IF NOT EXISTS reason   varchar(100),
    ADD COLUMN IF NOT EXISTS can_dt   timestamp(0);
CREATE TABLE IF NOT EXISTS tax_draft_cancel (draft_cd numeric(10));
ALTER TABLE tax_draft_cancel
    ADD COLUMN IF NOT EXISTS draft_cd    numeric(10),
    ADD COLUMN IF NOT EXISTS flag        varchar(1),
    ADD COLUMN IF NOT EXISTS draft_num   varchar(20),
    ADD COLUMN IF NOT EXISTS dated       timestamp(0),
    ADD COLUMN IF NOT EXISTS amount      numeric(12,2),
    ADD COLUMN IF NOT EXISTS bank_code   varchar(10),
    ADD COLUMN IF NOT EXISTS branch_name varchar(50),
    ADD COLUMN IF NOT EXISTS received_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS status      varchar(1),
    ADD COLUMN IF NOT EXISTS deal_cd     varchar(10),
    ADD COLUMN IF NOT EXISTS cancel_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS cancel_cd   varchar(10);

-- The cashiers' receipt books of the vehicle system (not the program's card books).
CREATE TABLE IF NOT EXISTS rcptno_mast (prefix varchar(10));
ALTER TABLE rcptno_mast
    ADD COLUMN IF NOT EXISTS prefix     varchar(10),
    ADD COLUMN IF NOT EXISTS number_no  numeric(10),
    ADD COLUMN IF NOT EXISTS current_no numeric(10),
    ADD COLUMN IF NOT EXISTS u_no       numeric(10),
    ADD COLUMN IF NOT EXISTS user_id    varchar(10),
    ADD COLUMN IF NOT EXISTS issue_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS expired    varchar(1);

-- The cashier's working list of keyed tax lines, numbered 1..n per cashier. No key: the
-- engine keeps one line per position under a lock.
CREATE TABLE IF NOT EXISTS rd_tax_tmp (
    srno          numeric(5),
    tax_string    varchar(1000),
    draft1_string varchar(500),
    draft2_string varchar(500),
    draft3_string varchar(500),
    deal_cd       varchar(10)
);
CREATE INDEX IF NOT EXISTS rd_tax_tmp_user_idx ON rd_tax_tmp (deal_cd, srno);

CREATE TABLE IF NOT EXISTS tax_exem (regn_no varchar(10));
ALTER TABLE tax_exem
    ADD COLUMN IF NOT EXISTS regn_no    varchar(10),
    ADD COLUMN IF NOT EXISTS exem_fr    timestamp(0),
    ADD COLUMN IF NOT EXISTS exem_to    timestamp(0),
    ADD COLUMN IF NOT EXISTS exem_by    varchar(60),
    ADD COLUMN IF NOT EXISTS perm_no    varchar(30),
    ADD COLUMN IF NOT EXISTS perm_dt    timestamp(0),
    ADD COLUMN IF NOT EXISTS remark     varchar(100),
    ADD COLUMN IF NOT EXISTS deal_cd    varchar(10),
    ADD COLUMN IF NOT EXISTS op_dt      timestamp(0),
    ADD COLUMN IF NOT EXISTS cl_perm_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS clear_by   varchar(60),
    ADD COLUMN IF NOT EXISTS clear_dt   timestamp(0),
    ADD COLUMN IF NOT EXISTS c_deal_cd  varchar(10);
CREATE INDEX IF NOT EXISTS tax_exem_regn_idx ON tax_exem (regn_no);

CREATE TABLE IF NOT EXISTS tax_welfare (regn_no varchar(10));
ALTER TABLE tax_welfare
    ADD COLUMN IF NOT EXISTS regn_no     varchar(10),
    ADD COLUMN IF NOT EXISTS rcpt_no     varchar(15),
    ADD COLUMN IF NOT EXISTS rcpt_dt     timestamp(0),
    ADD COLUMN IF NOT EXISTS welfare_amt numeric(10,2),
    ADD COLUMN IF NOT EXISTS draft_cd    numeric(10),
    ADD COLUMN IF NOT EXISTS deal_cd     varchar(10),
    ADD COLUMN IF NOT EXISTS op_dt       timestamp(0);

CREATE TABLE IF NOT EXISTS audit_recovery (regn_no varchar(10));
ALTER TABLE audit_recovery
    ADD COLUMN IF NOT EXISTS regn_no varchar(10),
    ADD COLUMN IF NOT EXISTS para_no varchar(20),
    ADD COLUMN IF NOT EXISTS amount  numeric(12,2),
    ADD COLUMN IF NOT EXISTS remark  varchar(100);

-- The engine's copy of the particulars that decide the tax.
CREATE TABLE IF NOT EXISTS tax_owner (regn_no varchar(10) PRIMARY KEY);
ALTER TABLE tax_owner
    ADD COLUMN IF NOT EXISTS chasi_no   varchar(30),
    ADD COLUMN IF NOT EXISTS regn_dt    timestamp(0),
    ADD COLUMN IF NOT EXISTS o_name     varchar(50),
    ADD COLUMN IF NOT EXISTS vh_class   varchar(3),
    ADD COLUMN IF NOT EXISTS pvt_com    varchar(2),
    ADD COLUMN IF NOT EXISTS hp         numeric(8,2),
    ADD COLUMN IF NOT EXISTS cubic_cap  numeric(7,2),
    ADD COLUMN IF NOT EXISTS seat_cap   numeric(3),
    ADD COLUMN IF NOT EXISTS stand_cap  numeric(3),
    ADD COLUMN IF NOT EXISTS unld_wt    numeric(7),
    ADD COLUMN IF NOT EXISTS ld_wt      numeric(7),
    ADD COLUMN IF NOT EXISTS sale_amt   numeric(12,2),
    ADD COLUMN IF NOT EXISTS floor_area numeric(7,2),
    ADD COLUMN IF NOT EXISTS owner_cd   varchar(2),
    ADD COLUMN IF NOT EXISTS fuel       varchar(2),
    ADD COLUMN IF NOT EXISTS tax_opt    varchar(1);

-- Trailers and permits of a vehicle.
CREATE TABLE IF NOT EXISTS trailer (regn_no varchar(10));
ALTER TABLE trailer
    ADD COLUMN IF NOT EXISTS regn_no      varchar(10),
    ADD COLUMN IF NOT EXISTS bd_type      varchar(20),
    ADD COLUMN IF NOT EXISTS ul_wt        numeric(7),
    ADD COLUMN IF NOT EXISTS atyre_faxle  varchar(20),
    ADD COLUMN IF NOT EXISTS atyre_raxle  varchar(20),
    ADD COLUMN IF NOT EXISTS atyre_oaxle  varchar(20),
    ADD COLUMN IF NOT EXISTS atyre_taxle  varchar(20),
    ADD COLUMN IF NOT EXISTS weight_faxle numeric(7),
    ADD COLUMN IF NOT EXISTS weight_raxle numeric(7),
    ADD COLUMN IF NOT EXISTS weight_oaxle numeric(7),
    ADD COLUMN IF NOT EXISTS weight_taxle numeric(7);
CREATE TABLE IF NOT EXISTS side_trailer (link_regn_no varchar(10));
ALTER TABLE side_trailer
    ADD COLUMN IF NOT EXISTS link_regn_no varchar(10),
    ADD COLUMN IF NOT EXISTS regn_no      varchar(10),
    ADD COLUMN IF NOT EXISTS ul_wt        numeric(7),
    ADD COLUMN IF NOT EXISTS ld_wt        numeric(7);
CREATE TABLE IF NOT EXISTS permit (p_reg_no varchar(10));
ALTER TABLE permit
    ADD COLUMN IF NOT EXISTS p_reg_no   varchar(10),
    ADD COLUMN IF NOT EXISTS pmt_no     varchar(20),
    ADD COLUMN IF NOT EXISTS pmt_type   numeric(5),
    ADD COLUMN IF NOT EXISTS valid_from timestamp(0),
    ADD COLUMN IF NOT EXISTS valid_upto timestamp(0);
