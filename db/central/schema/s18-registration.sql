-- SPDX-License-Identifier: LicenseRef-QEB
-- The registration record class: code masters, the satellite tables of a vehicle record, fee
-- receipts with their drafts and cancel copies, receipt books, number series and day totals.

-- Code masters and the columns the class reads of the shared ones.
ALTER TABLE vhclass_cd ADD COLUMN IF NOT EXISTS cl_small_desc varchar(20);
ALTER TABLE fuel ADD COLUMN IF NOT EXISTS fuel_small_desc varchar(20);
CREATE TABLE IF NOT EXISTS bd_type (code varchar(10), bdesc varchar(60));
ALTER TABLE bd_type ADD COLUMN IF NOT EXISTS body_small_desc varchar(20);
ALTER TABLE print_head ADD COLUMN IF NOT EXISTS head3 varchar(100);
CREATE TABLE IF NOT EXISTS domain (code numeric(5));
ALTER TABLE domain ADD COLUMN IF NOT EXISTS domain varchar(60);
ALTER TABLE action ADD COLUMN IF NOT EXISTS a_vhcd numeric(4);
ALTER TABLE action ADD COLUMN IF NOT EXISTS a_fees numeric(10, 2);
ALTER TABLE action ADD COLUMN IF NOT EXISTS show_in varchar(100);
CREATE TABLE IF NOT EXISTS models (code varchar(10), model_name varchar(60));
CREATE TABLE IF NOT EXISTS action_vch_catg (
    pur_cd numeric(5), vch_catg varchar(10), pay_mode varchar(2), fees numeric(10, 2));
CREATE TABLE IF NOT EXISTS penalty (
    pur_cd numeric(5), day_from numeric(6), day_upto numeric(6), vch_class varchar(200),
    flat_percent varchar(3), fine_amt numeric(10, 2));
CREATE TABLE IF NOT EXISTS p1_tax (vh_class numeric(4), tamt numeric(10, 2));
CREATE TABLE IF NOT EXISTS ps_tax (lseat numeric(4), useat numeric(4), tamt numeric(10, 2));
CREATE TABLE IF NOT EXISTS gd_tax (l_wt numeric(8), u_wt numeric(8), tamt numeric(10, 2));
CREATE TABLE IF NOT EXISTS qual_mast (code numeric(3), qdesc varchar(60));
CREATE TABLE IF NOT EXISTS pincode_master (pincode varchar(6), pdesc varchar(60));
CREATE TABLE IF NOT EXISTS country (code varchar(5), country varchar(60));
CREATE TABLE IF NOT EXISTS state_cd (code varchar(5), descr varchar(60));
CREATE TABLE IF NOT EXISTS instyp (code varchar(5), tdesc varchar(60));
CREATE TABLE IF NOT EXISTS gd_pmt_region (code numeric(4), rdesc varchar(60));
CREATE TABLE IF NOT EXISTS pmt_category (code numeric(4), cdesc varchar(60));
CREATE TABLE IF NOT EXISTS service_type (code numeric(4), sdesc varchar(60));
CREATE TABLE IF NOT EXISTS route_master (code varchar(10), rdesc varchar(100));
CREATE TABLE IF NOT EXISTS via_master (code varchar(10), vdesc varchar(100));

-- Satellite tables of a vehicle record, as the code words read them.
CREATE TABLE IF NOT EXISTS tmp_regn_dtl (
    regn_no varchar(10), tmp_regn_no varchar(20), tmp_regn_dt timestamp(0), dealer varchar(60));
CREATE TABLE IF NOT EXISTS import_veh (
    regn_no varchar(10), dealer varchar(60), country varchar(5), bill_no varchar(20));
CREATE TABLE IF NOT EXISTS add_hist (
    regn_no varchar(10), add1 varchar(60), add2 varchar(60), city varchar(40),
    pincode varchar(6), from_dt timestamp(0), to_dt timestamp(0));
CREATE TABLE IF NOT EXISTS p_owner (
    regn_no varchar(10), rcpt_no varchar(20), o_name varchar(60), f_name varchar(60),
    from_dt timestamp(0), to_dt timestamp(0));
CREATE TABLE IF NOT EXISTS other_stat_veh (
    new_regn_no varchar(10), old_regn_no varchar(20), entry_dt timestamp(0),
    old_rgst_auth varchar(60), old_state varchar(5), noc_no varchar(20), noc_dt timestamp(0),
    ncrb_ref varchar(30), confirm_ref varchar(30));
CREATE TABLE IF NOT EXISTS rc_surr (
    regn_no varchar(10), surr_dt timestamp(0), file_ref_no varchar(30), approved_by varchar(60),
    reason varchar(100), rc varchar(10), rc_sno varchar(30), permit varchar(10),
    permit_sno varchar(30), fc varchar(10), fc_sno varchar(30), taxexem varchar(10),
    deal_cd varchar(20), op_dt timestamp(0), rcpt_no varchar(20));
CREATE TABLE IF NOT EXISTS rc_surr_hist (
    regn_no varchar(10), surr_dt timestamp(0), surr_file_ref_no varchar(30),
    surr_approved_by varchar(60), surr_reason varchar(100), rc varchar(10), rc_sno varchar(30),
    permit varchar(10), permit_sno varchar(30), fc varchar(10), fc_sno varchar(30),
    taxexem varchar(10), surr_deal_cd varchar(20), surr_op_dt timestamp(0),
    release_dt timestamp(0), rel_file_ref_no varchar(30), rel_approved_by varchar(60),
    deal_cd varchar(20), op_dt timestamp(0), surr_rcpt_no varchar(20), rel_rcpt_no varchar(20));
ALTER TABLE rc_cancel ADD COLUMN IF NOT EXISTS op_dt timestamp(0);
ALTER TABLE noc_cancel ADD COLUMN IF NOT EXISTS noc_no varchar(20);
ALTER TABLE noc_cancel ADD COLUMN IF NOT EXISTS noc_date timestamp(0);
ALTER TABLE noc_cancel ADD COLUMN IF NOT EXISTS file_ref_no varchar(30);
ALTER TABLE noc_cancel ADD COLUMN IF NOT EXISTS approved_by varchar(60);
ALTER TABLE noc_cancel ADD COLUMN IF NOT EXISTS reason varchar(100);
ALTER TABLE noc_cancel ADD COLUMN IF NOT EXISTS cancel_authority varchar(60);
ALTER TABLE noc_cancel ADD COLUMN IF NOT EXISTS op_dt timestamp(0);
-- A trade certificate; its history is a whole-row copy, so the two keep one column order.
CREATE TABLE IF NOT EXISTS trade_cert (
    trade_cert_for varchar(60), issue_dt timestamp(0), cert_valid_to timestamp(0),
    cert_no varchar(20), vh_class numeric(4), dealer_name varchar(60), dealer_add1 varchar(60),
    dealer_add2 varchar(60), dealer_city varchar(40), dealer_pin varchar(6),
    num_of_veh numeric(4), op_dt timestamp(0), deal_cd varchar(20));
CREATE TABLE IF NOT EXISTS trade_cert_hist (LIKE trade_cert);
CREATE TABLE IF NOT EXISTS trade_cert_fee (
    cert_no varchar(20), rcpt_no varchar(20), fee_amt numeric(10, 2), fine_amt numeric(10, 2),
    deal_cd varchar(20), op_dt timestamp(0));
CREATE TABLE IF NOT EXISTS trade_cert_mast (series varchar(20), run_no numeric(8));
CREATE TABLE IF NOT EXISTS pvt_re_regn (
    regn_no varchar(10), rcpt_no varchar(20), valid_from timestamp(0), valid_upto timestamp(0));
CREATE TABLE IF NOT EXISTS pucc_veh (
    regn_no varchar(10), pucc_no varchar(20), valid_upto timestamp(0));
CREATE TABLE IF NOT EXISTS comveh (regn_no varchar(10), remark varchar(100));
CREATE TABLE IF NOT EXISTS ex_army_veh (regn_no varchar(10), army_no varchar(20));
CREATE TABLE IF NOT EXISTS vehins_hist (LIKE vehins);
ALTER TABLE vehins ADD COLUMN IF NOT EXISTS ins_ty varchar(5);
ALTER TABLE vehins ADD COLUMN IF NOT EXISTS cn_no varchar(30);
ALTER TABLE vehins_hist ADD COLUMN IF NOT EXISTS ins_ty varchar(5);
ALTER TABLE vehins_hist ADD COLUMN IF NOT EXISTS cn_no varchar(30);

-- Temporary registrations and the applicants of a fee receipt.
CREATE TABLE IF NOT EXISTS temp_owner (
    tmp_regn_no varchar(10), chasi_no varchar(30), o_name varchar(60), vh_class varchar(4),
    maker varchar(10), state_cd varchar(5), op_dt timestamp(0));
ALTER TABLE temp_owner
    ADD COLUMN IF NOT EXISTS add1 varchar(60), ADD COLUMN IF NOT EXISTS add2 varchar(60),
    ADD COLUMN IF NOT EXISTS add3 varchar(60), ADD COLUMN IF NOT EXISTS maker_model varchar(60),
    ADD COLUMN IF NOT EXISTS dealer_cd varchar(10), ADD COLUMN IF NOT EXISTS eng_no varchar(30),
    ADD COLUMN IF NOT EXISTS rto_to varchar(10), ADD COLUMN IF NOT EXISTS purpose varchar(60),
    ADD COLUMN IF NOT EXISTS manu_yr numeric(4), ADD COLUMN IF NOT EXISTS manu_mon numeric(2),
    ADD COLUMN IF NOT EXISTS pur_dt timestamp(0), ADD COLUMN IF NOT EXISTS val_upto timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd varchar(20), ADD COLUMN IF NOT EXISTS rcpt_no varchar(20);
CREATE INDEX IF NOT EXISTS temp_owner_regn_idx ON temp_owner (tmp_regn_no);
ALTER TABLE hypth
    ADD COLUMN IF NOT EXISTS hp_type varchar(5), ADD COLUMN IF NOT EXISTS deal_cd varchar(20),
    ADD COLUMN IF NOT EXISTS op_dt timestamp(0), ADD COLUMN IF NOT EXISTS rcpt_no varchar(20);
ALTER TABLE verify_dtls ADD COLUMN IF NOT EXISTS reason_verify varchar(200);
-- A record requisition: the owner columns of a vehicle to be registered.
CREATE TABLE IF NOT EXISTS rec_req_owner (
    regn_no varchar(10), regn_dt timestamp(0), o_name varchar(60), owner_cd varchar(2),
    regn_type varchar(2), vh_class varchar(4), hp numeric(8, 2), seat_cap numeric(4),
    stand_cap numeric(4), unld_wt numeric(8), ld_wt numeric(8), chasi_no varchar(30),
    body_tp varchar(10), manu_mon numeric(2), manu_yr numeric(4), fit_dt timestamp(0),
    hypo_cd varchar(2), tax_opt varchar(2), pvt_com varchar(2), purchase_dt timestamp(0),
    sale_amt numeric(12, 2), maker varchar(10), maker_model varchar(60), wheelbase numeric(8),
    cubic_cap numeric(8), fuel varchar(2));
-- The counters of temporary numbers (the office's, and the requisitions' of category T) and of
-- application numbers (one category each).
CREATE TABLE IF NOT EXISTS temp_mast (
    num numeric(8), state_cd varchar(5), tempalpha varchar(5), rto_cd varchar(5),
    combination varchar(5));
CREATE TABLE IF NOT EXISTS running_no_mast (
    catg varchar(5), running_num numeric(10), prefix_alpha varchar(10), year_alpha varchar(5));
CREATE TABLE IF NOT EXISTS temp_owner_fee (
    rcpt_no varchar(20), regn_no varchar(10), regn_dt timestamp(0), vh_class numeric(4),
    vch_catg varchar(10), appl_name varchar(60), hypothecated varchar(2),
    other_state_vch varchar(2), fit_val timestamp(0), chasi_no varchar(30));

-- Fee receipts: remarks, drafts, and the columns of the fee tables the postings write.
CREATE TABLE IF NOT EXISTS crr_remarks (recp_no varchar(20), crr_remark varchar(100));
CREATE TABLE IF NOT EXISTS reg_draft (
    veh_no varchar(10), rcpt_no varchar(20), payment_mode varchar(2), draft_cd varchar(200),
    cash_amt numeric(12, 2));
CREATE INDEX IF NOT EXISTS reg_draft_rcpt_idx ON reg_draft (rcpt_no);
ALTER TABLE account ADD COLUMN IF NOT EXISTS zncd varchar(5);
ALTER TABLE account_cancel ADD COLUMN IF NOT EXISTS zncd varchar(5);
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS fee_valid_upto timestamp(0);
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS appl_name varchar(60);
ALTER TABLE pmtfee ADD COLUMN IF NOT EXISTS pcode numeric(5);
ALTER TABLE pmtfee ADD COLUMN IF NOT EXISTS used varchar(2);
CREATE INDEX IF NOT EXISTS fitness_fee_recp_idx ON fitness_fee (recp_no);
CREATE TABLE IF NOT EXISTS oth_off_payment (veh_no varchar(10));
ALTER TABLE oth_off_payment ADD COLUMN IF NOT EXISTS off_rcpt_no varchar(20);
CREATE INDEX IF NOT EXISTS oth_off_payment_rcpt_idx ON oth_off_payment (off_rcpt_no);
CREATE INDEX IF NOT EXISTS account_fee_period_recp_idx ON account_fee_period (recp_no);

-- Cancel copies: the source's columns in its order, then the reason and the cancel date (the
-- receipt cancel copies the fee lines by position; pmtfee_cancel follows pmtfee's last
-- columns in s20-vehicle-particulars.sql).
CREATE TABLE IF NOT EXISTS fitness_fee_cancel (LIKE fitness_fee);
ALTER TABLE fitness_fee_cancel ADD COLUMN IF NOT EXISTS reason varchar(100);
ALTER TABLE fitness_fee_cancel ADD COLUMN IF NOT EXISTS can_dt timestamp(0);

-- Number series, blocked and choice numbers.
ALTER TABLE up_mast ADD COLUMN IF NOT EXISTS cat varchar(10);
-- A used-up series runs past 9999.
ALTER TABLE up_mast ALTER COLUMN num TYPE numeric(6);
CREATE UNIQUE INDEX IF NOT EXISTS up_mast_cat_idx ON up_mast (cat);
ALTER TABLE block_veh ADD COLUMN IF NOT EXISTS block_by varchar(20);
ALTER TABLE block_veh ADD COLUMN IF NOT EXISTS block_dt timestamp(0);
CREATE INDEX IF NOT EXISTS block_veh_regn_idx ON block_veh (regn_no);
ALTER TABLE fancy_register ADD COLUMN IF NOT EXISTS app_auth varchar(60);
ALTER TABLE fancy_register ADD COLUMN IF NOT EXISTS dt_of_app timestamp(0);
ALTER TABLE fancy_register ADD COLUMN IF NOT EXISTS file_no varchar(30);
ALTER TABLE fancy_register ADD COLUMN IF NOT EXISTS name varchar(60);
ALTER TABLE fancy_register ADD COLUMN IF NOT EXISTS op_dt timestamp(0);
CREATE INDEX IF NOT EXISTS fancy_register_recp_idx ON fancy_register (recp_no);

-- Day totals.
CREATE TABLE IF NOT EXISTS dl_fee_data (
    deal_cd varchar(20), recp_dt timestamp(0), amount numeric(12, 2), fine numeric(12, 2));
CREATE TABLE IF NOT EXISTS goods_pmtfee (
    recp_no varchar(20), recp_dt timestamp(0), veh_no varchar(10), amount numeric(12, 2),
    fine numeric(12, 2), dl_cd varchar(20));
ALTER TABLE rd_taxpaid ADD COLUMN IF NOT EXISTS tax_total numeric(12, 2);
ALTER TABLE rd_taxpaid ADD COLUMN IF NOT EXISTS fine numeric(12, 2);
CREATE INDEX IF NOT EXISTS goods_pmtfee_recp_dt_idx ON goods_pmtfee (recp_dt);
CREATE TABLE IF NOT EXISTS camp_coll (
    camp_date timestamp(0), place varchar(60), amount numeric(12, 2), deal_cd varchar(20));
ALTER TABLE account_cancel ADD COLUMN IF NOT EXISTS recp_dt timestamp(0);
CREATE INDEX IF NOT EXISTS account_cancel_recp_dt_idx ON account_cancel (recp_dt);
CREATE TABLE IF NOT EXISTS tax_draft (draft_cd numeric(10));
ALTER TABLE tax_draft ADD COLUMN IF NOT EXISTS received_dt timestamp(0);
CREATE INDEX IF NOT EXISTS tax_draft_received_idx ON tax_draft (received_dt);

-- Smart-card staging: the 56 values of a certificate, kept as the texts the caller gives; the
-- repush copy gets the same columns in the same order, so whole-row copies work both ways.
DO $$
DECLARE
    t text;
    c text;
BEGIN
    FOREACH t IN ARRAY ARRAY['rc_be_to_bo', 'tpx_rc_be_to_bo_repush'] LOOP
        FOREACH c IN ARRAY ARRAY[
        'regdate varchar(30)', 'ownername varchar(100)', 'fname varchar(100)', 'caddress varchar(250)',
        'manufacturer varchar(100)', 'modelno varchar(60)', 'colour varchar(30)', 'fuel varchar(30)',
        'vehclass varchar(60)', 'bodytype varchar(60)', 'seatcap varchar(10)', 'standcap varchar(10)',
        'manufdate varchar(30)', 'unladenwt varchar(10)', 'cubiccap varchar(10)', 'wheelbase varchar(10)',
        'noofcylin varchar(10)', 'ownerserial varchar(10)', 'chasisno varchar(30)', 'engineno varchar(30)',
        'taxpaidupto varchar(30)', 'regnvalidity varchar(30)', 'approvingauth varchar(60)', 'finname varchar(100)',
        'finaddress varchar(250)', 'hypofrom varchar(30)', 'hypoto varchar(30)', 'nocno varchar(30)',
        'stateto varchar(10)', 'rtoto varchar(10)', 'ncrbclearno varchar(30)', 'nocissuedt varchar(30)',
        'inscompname varchar(100)', 'coverpolicyno varchar(30)', 'instype varchar(30)', 'insvalidupto varchar(30)',
        'puccentercode varchar(30)', 'pucvalidupto varchar(30)', 'taxamount varchar(15)', 'fine varchar(15)',
        'exemptrecptno varchar(20)', 'paymentdt varchar(30)', 'taxvalidfrom varchar(30)', 'taxvalidto varchar(30)',
        'exemption varchar(30)', 'drtocode varchar(10)', 'buflag varchar(5)', 'fitvalidupto varchar(30)',
        'fitinsofficer varchar(60)', 'fitlocation varchar(60)', 'grossvehwt varchar(10)', 'semitrailers varchar(100)',
        'tyreinfo varchar(200)', 'axleinfo varchar(200)'] LOOP
            EXECUTE format('ALTER TABLE %I ADD COLUMN IF NOT EXISTS %s', t, c);
        END LOOP;
    END LOOP;
END $$;

-- The tables a vehicle's rows are moved in when it gets a new number, each by an index on the
-- number (the tables no other area defines get their key column here).
CREATE TABLE IF NOT EXISTS hypth_past (h_reg_no varchar(10));
CREATE TABLE IF NOT EXISTS hypth_cont (h_reg_no varchar(10));
CREATE TABLE IF NOT EXISTS verify_owner (regn_no varchar(10));
CREATE TABLE IF NOT EXISTS verify_fitness_info (f_reg_no varchar(10));
CREATE TABLE IF NOT EXISTS audit_recovery (regn_no varchar(10));
ALTER TABLE audit_recovery ADD COLUMN IF NOT EXISTS regn_no varchar(10);
CREATE TABLE IF NOT EXISTS atax_clear (regn_no varchar(10));
CREATE TABLE IF NOT EXISTS tax_exem (regn_no varchar(10));
CREATE TABLE IF NOT EXISTS ard_tax (recp_no varchar(15));
ALTER TABLE ard_tax ADD COLUMN IF NOT EXISTS r_reg_no varchar(10);
CREATE TABLE IF NOT EXISTS trailer (regn_no varchar(10));
CREATE TABLE IF NOT EXISTS side_trailer (link_regn_no varchar(10));
ALTER TABLE side_trailer ADD COLUMN IF NOT EXISTS regn_no varchar(10);
-- A registered trailer's particulars.
ALTER TABLE side_trailer
    ADD COLUMN IF NOT EXISTS regn_dt timestamp(0), ADD COLUMN IF NOT EXISTS chasi_no varchar(30),
    ADD COLUMN IF NOT EXISTS manu_mon numeric(2), ADD COLUMN IF NOT EXISTS manu_yr numeric(4),
    ADD COLUMN IF NOT EXISTS vh_class varchar(4), ADD COLUMN IF NOT EXISTS unld_wt numeric(8),
    ADD COLUMN IF NOT EXISTS ld_wt numeric(8), ADD COLUMN IF NOT EXISTS fit_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS maker varchar(10), ADD COLUMN IF NOT EXISTS body_tp varchar(10),
    ADD COLUMN IF NOT EXISTS hypo_cd varchar(2), ADD COLUMN IF NOT EXISTS pvt_com varchar(2),
    ADD COLUMN IF NOT EXISTS regn_type varchar(2), ADD COLUMN IF NOT EXISTS deal_cd varchar(20),
    ADD COLUMN IF NOT EXISTS op_date timestamp(0);
ALTER TABLE other_stat_veh ADD COLUMN IF NOT EXISTS deal_cd varchar(20);
ALTER TABLE other_stat_veh ADD COLUMN IF NOT EXISTS op_dt timestamp(0);
CREATE TABLE IF NOT EXISTS fitness_info (f_reg_no varchar(10));
CREATE TABLE IF NOT EXISTS fitness_past (f_reg_no varchar(10));
CREATE TABLE IF NOT EXISTS pvt_mvi_chk (regn_no varchar(10));
ALTER TABLE oth_off_payment ADD COLUMN IF NOT EXISTS veh_no varchar(10);
CREATE INDEX IF NOT EXISTS hypth_past_regn_idx ON hypth_past (h_reg_no);
CREATE INDEX IF NOT EXISTS hypth_cont_regn_idx ON hypth_cont (h_reg_no);
CREATE INDEX IF NOT EXISTS account_a_reg_no_idx ON account (a_reg_no);
CREATE INDEX IF NOT EXISTS account_fee_period_regn_no_idx ON account_fee_period (regn_no);
CREATE INDEX IF NOT EXISTS hypth_h_reg_no_idx ON hypth (h_reg_no);
CREATE INDEX IF NOT EXISTS hypth_past_h_reg_no_idx ON hypth_past (h_reg_no);
CREATE INDEX IF NOT EXISTS hypth_cont_h_reg_no_idx ON hypth_cont (h_reg_no);
CREATE INDEX IF NOT EXISTS fitness_info_f_reg_no_idx ON fitness_info (f_reg_no);
CREATE INDEX IF NOT EXISTS fitness_past_f_reg_no_idx ON fitness_past (f_reg_no);
CREATE INDEX IF NOT EXISTS comveh_regn_no_idx ON comveh (regn_no);
CREATE INDEX IF NOT EXISTS ex_army_veh_regn_no_idx ON ex_army_veh (regn_no);
CREATE INDEX IF NOT EXISTS audit_recovery_regn_no_idx ON audit_recovery (regn_no);
CREATE INDEX IF NOT EXISTS axle_regn_no_idx ON axle (regn_no);
CREATE INDEX IF NOT EXISTS trailer_regn_no_idx ON trailer (regn_no);
CREATE INDEX IF NOT EXISTS side_trailer_regn_no_idx ON side_trailer (regn_no);
CREATE INDEX IF NOT EXISTS other_stat_veh_new_regn_no_idx ON other_stat_veh (new_regn_no);
CREATE INDEX IF NOT EXISTS vehins_regn_no_idx ON vehins (regn_no);
CREATE INDEX IF NOT EXISTS vehins_hist_regn_no_idx ON vehins_hist (regn_no);
CREATE INDEX IF NOT EXISTS pucc_veh_regn_no_idx ON pucc_veh (regn_no);
CREATE INDEX IF NOT EXISTS pvt_re_regn_regn_no_idx ON pvt_re_regn (regn_no);
CREATE INDEX IF NOT EXISTS p_owner_regn_no_idx ON p_owner (regn_no);
CREATE INDEX IF NOT EXISTS owner_admin_regn_no_idx ON owner_admin (regn_no);
CREATE INDEX IF NOT EXISTS noc_cancel_regn_no_idx ON noc_cancel (regn_no);
CREATE INDEX IF NOT EXISTS import_veh_regn_no_idx ON import_veh (regn_no);
CREATE INDEX IF NOT EXISTS rd_tax_r_reg_no_idx ON rd_tax (r_reg_no);
CREATE INDEX IF NOT EXISTS ard_tax_r_reg_no_idx ON ard_tax (r_reg_no);
CREATE INDEX IF NOT EXISTS tax_clear_regn_no_idx ON tax_clear (regn_no);
CREATE INDEX IF NOT EXISTS atax_clear_regn_no_idx ON atax_clear (regn_no);
CREATE INDEX IF NOT EXISTS tmp_regn_dtl_regn_no_idx ON tmp_regn_dtl (regn_no);
CREATE INDEX IF NOT EXISTS tax_exem_regn_no_idx ON tax_exem (regn_no);
CREATE INDEX IF NOT EXISTS fitness_fee_f_reg_no_idx ON fitness_fee (f_reg_no);
CREATE INDEX IF NOT EXISTS pmtfee_veh_no_idx ON pmtfee (veh_no);
CREATE INDEX IF NOT EXISTS veh_conversion_new_regn_no_idx ON veh_conversion (new_regn_no);
CREATE INDEX IF NOT EXISTS verify_owner_regn_no_idx ON verify_owner (regn_no);
CREATE INDEX IF NOT EXISTS verify_dtls_regn_no_idx ON verify_dtls (regn_no);
CREATE INDEX IF NOT EXISTS verify_fitness_info_f_reg_no_idx ON verify_fitness_info (f_reg_no);
CREATE INDEX IF NOT EXISTS reg_draft_veh_no_idx ON reg_draft (veh_no);
CREATE INDEX IF NOT EXISTS oth_off_payment_veh_no_idx ON oth_off_payment (veh_no);
CREATE INDEX IF NOT EXISTS pvt_mvi_chk_regn_no_idx ON pvt_mvi_chk (regn_no);

-- The satellite tables of a vehicle record, with every column the record entry writes.
ALTER TABLE vehins ADD COLUMN IF NOT EXISTS co_cd varchar(10), ADD COLUMN IF NOT EXISTS ins_ty varchar(5),
    ADD COLUMN IF NOT EXISTS cn_no varchar(30);
ALTER TABLE ex_army_veh ADD COLUMN IF NOT EXISTS voucher_no varchar(20),
    ADD COLUMN IF NOT EXISTS vouch_dt timestamp(0), ADD COLUMN IF NOT EXISTS place varchar(60);
ALTER TABLE import_veh ADD COLUMN IF NOT EXISTS contry_code numeric(5), ADD COLUMN IF NOT EXISTS place varchar(60),
    ADD COLUMN IF NOT EXISTS foreign_regno varchar(20), ADD COLUMN IF NOT EXISTS manu_year numeric(4);
ALTER TABLE tmp_regn_dtl ADD COLUMN IF NOT EXISTS regn_auth varchar(60), ADD COLUMN IF NOT EXISTS add1 varchar(60),
    ADD COLUMN IF NOT EXISTS add2 varchar(60), ADD COLUMN IF NOT EXISTS add3 varchar(60),
    ADD COLUMN IF NOT EXISTS stcode varchar(5), ADD COLUMN IF NOT EXISTS dadd1 varchar(60),
    ADD COLUMN IF NOT EXISTS dadd2 varchar(60), ADD COLUMN IF NOT EXISTS dadd3 varchar(60),
    ADD COLUMN IF NOT EXISTS tmp_regn_valid timestamp(0);
ALTER TABLE other_stat_veh ADD COLUMN IF NOT EXISTS deal_cd varchar(20), ADD COLUMN IF NOT EXISTS op_dt timestamp(0);
ALTER TABLE noc ADD COLUMN IF NOT EXISTS noc_no varchar(20), ADD COLUMN IF NOT EXISTS noc_dat timestamp(0),
    ADD COLUMN IF NOT EXISTS rto_to varchar(60), ADD COLUMN IF NOT EXISTS stat_to varchar(5),
    ADD COLUMN IF NOT EXISTS deal_cd varchar(20);
ALTER TABLE tax_clear ADD COLUMN IF NOT EXISTS pur_cd numeric(3);
ALTER TABLE axle ADD COLUMN IF NOT EXISTS atyre_faxle varchar(20), ADD COLUMN IF NOT EXISTS atyre_raxle varchar(20),
    ADD COLUMN IF NOT EXISTS atyre_oaxle varchar(20), ADD COLUMN IF NOT EXISTS atyre_taxle varchar(20),
    ADD COLUMN IF NOT EXISTS weight_faxle numeric(7), ADD COLUMN IF NOT EXISTS weight_raxle numeric(7),
    ADD COLUMN IF NOT EXISTS weight_oaxle numeric(7), ADD COLUMN IF NOT EXISTS weight_taxle numeric(7);
CREATE TABLE IF NOT EXISTS retrofitting_dtl (
    regn_no varchar(10),
    kit_srno varchar(30),
    kit_type varchar(20),
    kit_manuf varchar(60),
    workshop varchar(60),
    lic_no varchar(30),
    cyl_srno varchar(30),
    install_dt timestamp(0),
    pucc_norms varchar(20),
    approval_no varchar(30),
    approval_dt timestamp(0),
    deal_cd varchar(20),
    op_dt timestamp(0));
CREATE INDEX IF NOT EXISTS retrofitting_dtl_regn_no_idx ON retrofitting_dtl (regn_no);
ALTER TABLE trailer ADD COLUMN IF NOT EXISTS ul_wt numeric(7), ADD COLUMN IF NOT EXISTS ld_wt numeric(7),
    ADD COLUMN IF NOT EXISTS bd_type varchar(20), ADD COLUMN IF NOT EXISTS chasi_no varchar(30),
    ADD COLUMN IF NOT EXISTS atyre_faxle varchar(20), ADD COLUMN IF NOT EXISTS atyre_raxle varchar(20),
    ADD COLUMN IF NOT EXISTS atyre_oaxle varchar(20), ADD COLUMN IF NOT EXISTS atyre_taxle varchar(20),
    ADD COLUMN IF NOT EXISTS weight_faxle numeric(7), ADD COLUMN IF NOT EXISTS weight_raxle numeric(7),
    ADD COLUMN IF NOT EXISTS weight_oaxle numeric(7), ADD COLUMN IF NOT EXISTS weight_taxle numeric(7);
ALTER TABLE side_trailer ADD COLUMN IF NOT EXISTS regn_no varchar(10), ADD COLUMN IF NOT EXISTS deal_cd varchar(20),
    ADD COLUMN IF NOT EXISTS op_date timestamp(0);
ALTER TABLE comveh ADD COLUMN IF NOT EXISTS owner_ctg varchar(10), ADD COLUMN IF NOT EXISTS income numeric(12),
    ADD COLUMN IF NOT EXISTS tele_no varchar(20), ADD COLUMN IF NOT EXISTS qualf numeric(3),
    ADD COLUMN IF NOT EXISTS axle varchar(20), ADD COLUMN IF NOT EXISTS trail varchar(20);
ALTER TABLE hypth ADD COLUMN IF NOT EXISTS hp_type varchar(5), ADD COLUMN IF NOT EXISTS h_frdt timestamp(0),
    ADD COLUMN IF NOT EXISTS deal_cd varchar(20), ADD COLUMN IF NOT EXISTS op_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS rcpt_no varchar(20);
ALTER TABLE veh_conversion ADD COLUMN IF NOT EXISTS old_regn_no varchar(10), ADD COLUMN IF NOT EXISTS conv_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS perm_ref_no varchar(30), ADD COLUMN IF NOT EXISTS perm_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS perm_by varchar(60), ADD COLUMN IF NOT EXISTS deal_cd varchar(20),
    ADD COLUMN IF NOT EXISTS op_dt timestamp(0);

-- The money rows of a new registration, with every column it writes.
ALTER TABLE rd_tax ADD COLUMN IF NOT EXISTS r_reg_no varchar(10), ADD COLUMN IF NOT EXISTS zncd varchar(5),
    ADD COLUMN IF NOT EXISTS tax_mode varchar(1), ADD COLUMN IF NOT EXISTS draft_cash varchar(1),
    ADD COLUMN IF NOT EXISTS tax_amt numeric(10,2), ADD COLUMN IF NOT EXISTS fine numeric(10,2),
    ADD COLUMN IF NOT EXISTS recp_dt timestamp(0), ADD COLUMN IF NOT EXISTS tax_from timestamp(0),
    ADD COLUMN IF NOT EXISTS tax_upto timestamp(0), ADD COLUMN IF NOT EXISTS deal_cd varchar(10),
    ADD COLUMN IF NOT EXISTS pur_cd numeric(3), ADD COLUMN IF NOT EXISTS used varchar(1);
-- The road-tax engine owns rd_taxpaid: its columns first, in its order and types, whichever
-- file loads first; then the new-registration posting's own.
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
ALTER TABLE rd_taxpaid ADD COLUMN IF NOT EXISTS tax_arrear numeric(10,2),
    ADD COLUMN IF NOT EXISTS tax_current numeric(10,2), ADD COLUMN IF NOT EXISTS exmt_arrear numeric(10,2),
    ADD COLUMN IF NOT EXISTS exmt_current numeric(10,2), ADD COLUMN IF NOT EXISTS fine numeric(10,2),
    ADD COLUMN IF NOT EXISTS tax_total numeric(10,2),
    ADD COLUMN IF NOT EXISTS permit_type numeric(3), ADD COLUMN IF NOT EXISTS domain_code numeric(3),
    ADD COLUMN IF NOT EXISTS route_length numeric(6), ADD COLUMN IF NOT EXISTS no_of_trips numeric(4),
    ADD COLUMN IF NOT EXISTS route_class numeric(3);
ALTER TABLE tax_clear ADD COLUMN IF NOT EXISTS used varchar(1);
ALTER TABLE oth_off_payment ADD COLUMN IF NOT EXISTS off_name varchar(60), ADD COLUMN IF NOT EXISTS off_rcpt_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS off_rcpt_fine numeric(10,2), ADD COLUMN IF NOT EXISTS deal_cd varchar(20),
    ADD COLUMN IF NOT EXISTS op_dt timestamp(0);
ALTER TABLE fitness_fee ADD COLUMN IF NOT EXISTS chasi_no varchar(30), ADD COLUMN IF NOT EXISTS vh_class varchar(4),
    ADD COLUMN IF NOT EXISTS fee_valid_upto timestamp(0), ADD COLUMN IF NOT EXISTS eng_no varchar(30),
    ADD COLUMN IF NOT EXISTS appl_name varchar(60), ADD COLUMN IF NOT EXISTS catg varchar(10);
ALTER TABLE pmtfee ADD COLUMN IF NOT EXISTS recp_no varchar(20), ADD COLUMN IF NOT EXISTS pcode numeric(3),
    ADD COLUMN IF NOT EXISTS rcode numeric(3), ADD COLUMN IF NOT EXISTS pmt_val numeric(3);
CREATE TABLE IF NOT EXISTS account_fee_period (recp_no varchar(20));
ALTER TABLE account_fee_period ADD COLUMN IF NOT EXISTS pur_cd numeric(3), ADD COLUMN IF NOT EXISTS from_date timestamp(0),
    ADD COLUMN IF NOT EXISTS to_date timestamp(0), ADD COLUMN IF NOT EXISTS regn_no varchar(10);

-- ==== Two-step verification and the counter services (transfer, address, certificates,
-- renewal, conversion, duplicate certificate) ====
-- The particulars of a pending service, joined by "#@#".
ALTER TABLE temp_aprove ADD COLUMN IF NOT EXISTS desp varchar(2000);
CREATE INDEX IF NOT EXISTS verify_dtls_rcpt_pur_idx ON verify_dtls (rcpt_no, pur_cd);
CREATE INDEX IF NOT EXISTS verify_dtls_pur_regn_idx ON verify_dtls (pur_cd, regn_no);
CREATE INDEX IF NOT EXISTS account_recp_pur_idx ON account (recp_no, pur_cd);
CREATE INDEX IF NOT EXISTS fancy_register_regn_idx ON fancy_register (regn_no);
ALTER TABLE transaction_mast ADD COLUMN IF NOT EXISTS sub_code numeric(3);
CREATE TABLE IF NOT EXISTS veh_alter_hist (
    regn_no varchar(10), rcpt_no varchar(20), alter_dt timestamp(0), alter_desc varchar(200),
    deal_cd varchar(20), op_dt timestamp(0));
CREATE INDEX IF NOT EXISTS veh_alter_hist_regn_idx ON veh_alter_hist (regn_no);
-- Earlier owners and addresses as a transfer or a change of address leaves them.
ALTER TABLE p_owner
    ADD COLUMN IF NOT EXISTS add1 varchar(60), ADD COLUMN IF NOT EXISTS add2 varchar(60),
    ADD COLUMN IF NOT EXISTS city varchar(40), ADD COLUMN IF NOT EXISTS pincode varchar(6),
    ADD COLUMN IF NOT EXISTS padd1 varchar(60), ADD COLUMN IF NOT EXISTS padd2 varchar(60),
    ADD COLUMN IF NOT EXISTS pcity varchar(40), ADD COLUMN IF NOT EXISTS ppincode varchar(6),
    ADD COLUMN IF NOT EXISTS owner_cd varchar(2), ADD COLUMN IF NOT EXISTS owner_ctg varchar(10),
    ADD COLUMN IF NOT EXISTS owner_sr numeric(2), ADD COLUMN IF NOT EXISTS own_from timestamp(0),
    ADD COLUMN IF NOT EXISTS own_upto timestamp(0), ADD COLUMN IF NOT EXISTS sale_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS trnsf_dt timestamp(0), ADD COLUMN IF NOT EXISTS pan_no varchar(20),
    ADD COLUMN IF NOT EXISTS sale_amt numeric(12, 2), ADD COLUMN IF NOT EXISTS reason varchar(100),
    ADD COLUMN IF NOT EXISTS deal_cd varchar(20), ADD COLUMN IF NOT EXISTS op_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS garage_add varchar(100);
ALTER TABLE add_hist
    ADD COLUMN IF NOT EXISTS garage_add varchar(100), ADD COLUMN IF NOT EXISTS o_name varchar(60),
    ADD COLUMN IF NOT EXISTS deal_cd varchar(20), ADD COLUMN IF NOT EXISTS op_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS rcpt_no varchar(20);
CREATE INDEX IF NOT EXISTS add_hist_regn_no_idx ON add_hist (regn_no);
ALTER TABLE noc
    ADD COLUMN IF NOT EXISTS appl_no varchar(20), ADD COLUMN IF NOT EXISTS tax_paid_upto timestamp(0),
    ADD COLUMN IF NOT EXISTS noc_type numeric(2);
CREATE INDEX IF NOT EXISTS noc_regn_no_idx ON noc (regn_no);
-- A renewal of registration after a fresh inspection.
ALTER TABLE pvt_re_regn
    ADD COLUMN IF NOT EXISTS old_fit_dt timestamp(0), ADD COLUMN IF NOT EXISTS new_fit_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS inspected_by varchar(60), ADD COLUMN IF NOT EXISTS inspected_dt timestamp(0),
    ADD COLUMN IF NOT EXISTS recp_no varchar(20), ADD COLUMN IF NOT EXISTS deal_cd varchar(20),
    ADD COLUMN IF NOT EXISTS op_dt timestamp(0);
-- A conversion: the vehicle as it was, copied by position, so the column order is fixed.
CREATE TABLE IF NOT EXISTS veh_conv (
    old_regn_no varchar(10), regn_no varchar(10), regn_type varchar(2), vh_class varchar(4),
    vch_catg varchar(10), fit_dt timestamp(0), deal_cd varchar(20), op_dt timestamp(0),
    rcpt_no varchar(20));
CREATE INDEX IF NOT EXISTS veh_conv_old_regn_no_idx ON veh_conv (old_regn_no);
CREATE INDEX IF NOT EXISTS veh_conv_rcpt_no_idx ON veh_conv (rcpt_no);
-- The application of a duplicate certificate, one per receipt.
CREATE TABLE IF NOT EXISTS dup_certificate (
    rcpt_no varchar(20), regn_no varchar(10), reason varchar(100), fir_no varchar(30),
    fir_dt timestamp(0), police_station varchar(60), deal_cd varchar(20), deal_dt timestamp(0));
CREATE INDEX IF NOT EXISTS dup_certificate_rcpt_no_idx ON dup_certificate (rcpt_no);

-- ---- New registration and the entry of a vehicle record ---------------------------------------
-- A choice number booked with the registration is marked used.
ALTER TABLE fancy_register ADD COLUMN IF NOT EXISTS used numeric(1);
-- The archives of an owner row are whole-row copies: owner's columns in owner's order, then
-- their own (owner_admin: the reason, and who changed the record, when and what, which the
-- change history reads; verify_owner: the purpose, the verifier, the day of the verification
-- and the verifier's comments).
DO $$
DECLARE
    t text;
    c record;
BEGIN
    FOREACH t IN ARRAY ARRAY['owner_admin', 'verify_owner'] LOOP
        FOR c IN SELECT column_name, format_type(a.atttypid, a.atttypmod) AS type
                   FROM information_schema.columns i
                   JOIN pg_attribute a ON a.attrelid = 'owner'::regclass AND a.attname = i.column_name
                  WHERE i.table_schema = current_schema() AND i.table_name = 'owner'
                  ORDER BY i.ordinal_position LOOP
            EXECUTE format('ALTER TABLE %I ADD COLUMN IF NOT EXISTS %I %s', t, c.column_name, c.type);
        END LOOP;
    END LOOP;
END $$;
ALTER TABLE owner_admin ADD COLUMN IF NOT EXISTS reason varchar(100),
    ADD COLUMN IF NOT EXISTS change_by varchar(10), ADD COLUMN IF NOT EXISTS change_on timestamp(0),
    ADD COLUMN IF NOT EXISTS changed_data varchar(4000);
CREATE INDEX IF NOT EXISTS owner_admin_change_on_idx ON owner_admin (change_on);
ALTER TABLE verify_owner ADD COLUMN IF NOT EXISTS pur_cd numeric(3),
    ADD COLUMN IF NOT EXISTS verified_by varchar(10), ADD COLUMN IF NOT EXISTS verified_on timestamp(0),
    ADD COLUMN IF NOT EXISTS reason_verify varchar(200);
CREATE INDEX IF NOT EXISTS verify_owner_regn_on_idx ON verify_owner (regn_no, verified_on);
-- The new-registration checks look a chassis up in the fitness fees and an old number up in
-- the other-state rows.
CREATE INDEX IF NOT EXISTS fitness_fee_chasi_no_idx ON fitness_fee (chasi_no);
CREATE INDEX IF NOT EXISTS other_stat_veh_old_regn_no_idx ON other_stat_veh (old_regn_no);
