// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ProgramObjects.h"

#include "app/KeptReceipts.h"
#include "app/LicenceSchema.h"
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "app/ScratchTablesUpkeep.h"

namespace qeb::app {

namespace {

// The office's database as db/central/schema gives it; a test holds the two alike.
constexpr const char *kCurrentSchema[] = {
    "account", "account_cancel", "account_fee_period", "action", "action_head",
    "action_head_desc", "action_vch_catg", "add_hist", "aimgae", "allusers", "ard_tax",
    "ard_taxpaid", "arto", "atax_clear", "audit_recovery", "axle", "bank", "bd_type",
    "bd_type_map", "black_list_cd", "block_veh", "camp_coll", "challan", "comveh", "country",
    "crr_remarks", "daily_rep", "dealer", "dl_fee_data", "dl_temp", "dl_vhclass_mast", "domain",
    "dup_certificate", "ex_army_veh", "fancy_register", "fit_officer", "fitness_fee",
    "fitness_fee_cancel", "fitness_info", "fitness_past", "fuel", "gd_pmt_region", "gd_tax",
    "goods_permit", "goods_pmtfee", "hsrp", "hsrp_upload", "hypth", "hypth_cont", "hypth_past",
    "iccode", "import_veh", "instyp", "maker", "menu_master", "models", "noc", "noc_cancel",
    "oth_off_payment", "other_stat_veh", "owcatg", "owcode", "owner", "owner_admin",
    "owner_noc", "p1_tax", "p_owner", "paction", "penalty", "penalty_slab",
    "penalty_slab_param", "permit", "pincode_master", "pmt_category", "pmt_mast", "pmt_print",
    "pmtfee", "pmtfee_adv", "pmtfee_cancel", "print_head", "ps_tax", "pucc_veh", "pvt_mvi_chk",
    "pvt_re_regn", "qual_mast", "rc_be_to_bo", "rc_cancel", "rc_ia_to_be", "rc_print",
    "rc_surr", "rc_surr_hist", "rcptno_mast", "rd_tax", "rd_tax_cancel", "rd_tax_tmp",
    "rd_taxpaid", "re_assign", "rec_req_owner", "reg_draft", "regn_type", "retrofitting_dtl",
    "role_master", "route_master", "running_no_mast", "service_type", "side_trailer",
    "smart_card", "smart_card_update", "state_cd", "tax_addl_info", "tax_balance", "tax_clear",
    "tax_draft", "tax_draft_cancel", "tax_exem", "tax_min", "tax_ott", "tax_owner",
    "tax_parameter", "tax_slab", "tax_slab_add", "tax_slab_age", "tax_slab_criteria",
    "tax_slab_parm", "tax_slab_vch_parm", "tax_welfare", "temp_aprove", "temp_mast",
    "temp_owner", "temp_owner_fee", "tmp_regn_dtl", "tpt_sequence", "tpx_arrear_tax_collection",
    "tpx_atax_difference", "tpx_can_tax_arrear", "tpx_card_return", "tpx_cardfeesmaster",
    "tpx_cardowner", "tpx_cardprint", "tpx_carduser_master", "tpx_carduserreceipt",
    "tpx_cumm_print", "tpx_daily_rep", "tpx_enf_arto", "tpx_enf_master", "tpx_enf_officer",
    "tpx_enf_slno", "tpx_enf_trans", "tpx_enfocancel", "tpx_enforcement_receipt_cancel",
    "tpx_enforcement_trans", "tpx_form_cd", "tpx_form_stock", "tpx_kord_version",
    "tpx_lifetime_tax", "tpx_menu_master", "tpx_misc_account", "tpx_misc_cd", "tpx_mvimaster",
    "tpx_postal_letter", "tpx_postal_letter_hist", "tpx_postal_letter_reprint",
    "tpx_postal_lettertemp", "tpx_postal_lettertemprepdl", "tpx_print_owner",
    "tpx_rc_be_to_bo_repush", "tpx_rc_delivery", "tpx_rc_ia_to_be_repush", "tpx_rcpt_block",
    "tpx_reg_tax_arrear", "tpx_sale_form", "tpx_sale_intimation", "tpx_sc_repush",
    "tpx_smart_card_repush", "tpx_tax_arrear", "tpx_tax_arrear_rate", "tpx_tax_refund",
    "tpx_taxold", "tpx_user_form_stock", "tpx_v_code", "trade_cert", "trade_cert_fee",
    "trade_cert_hist", "trade_cert_mast", "trailer", "trans", "transaction_mast", "up_mast",
    "user_reopen", "users", "usr_permissions", "veh_alter_hist", "veh_black_list",
    "veh_cmpnd_fee", "veh_conv", "veh_conversion", "veh_norms", "vehins", "vehins_hist",
    "vehmap_tab", "verify_ca", "verify_dtls", "verify_fitness_info", "verify_owner",
    "vhclass_cd", "via_master", "vt_owner_hsrp"
};

/// The licence system's, in the licence schema.
constexpr const char *kLicenceSchema[] = {
    "action", "apprdl_back", "ddhistory", "ddlicense", "ddvehicle", "dl_ia_to_be", "dl_info",
    "dschool", "inward", "paych", "paychw", "payfees", "paymast", "security",
    "tpx_cardowner_pelorin", "tpx_cardprint_pelorin", "tpx_cardusrmaster_pelorin",
    "tpx_cumm_print_pelorin", "tpx_dl_printed", "trans", "usr", "veclass", "wflow"
};

/// Those of schemas the statements name whatever the settings say.
constexpr const char *kFixedSchemas[] = {
    "dorumconv.account", "eltra.rc_cash", "eltra.rc_receipt", "pelorinkms.ddlicense",
    "pelorinkms.ddvehicle", "pelorinkms.veclass", "rto.body_cd", "rto.cancel_reg_account",
    "rto.cancl_tkn", "rto.color_cd", "rto.dealer_tax", "rto.maker_cd", "rto.reg_account",
    "rto.temp_registration", "rto.v_class_cd", "rto.v_code", "tempreg.account",
    "tempreg.action_head", "tempreg.ard_tax", "tempreg.fitness_fee", "tempreg.pmtfee",
    "tempreg.rd_tax", "tempreg.tax_parameter"
};

} // namespace

// Joins the three lists in the order they stand above. Nothing is sorted or removed, so a name
// entered twice in one list would come out twice.
QStringList centralTables()
{
    QStringList tables;
    for (const char *table : kCurrentSchema)
        tables << QLatin1String(table);
    // The current schema and the licence system share table names such as action and trans. The
    // schema put in front keeps them apart: trans is the current schema's table, pelorin.trans the
    // licence system's.
    for (const char *table : kLicenceSchema)
        tables << fixedLicenceSchema() + QLatin1Char('.') + QLatin1String(table);
    // These entries already carry their schema, so they go in as written.
    for (const char *table : kFixedSchemas)
        tables << QLatin1String(table);
    return tables;
}

// Collects the relations first and the schemas after them. Unlike centralTables(), it names the
// licence tables once for each licence schema in use and adds the tables the upkeep looks after.
// Repeats are allowed while the lists grow and are taken out at the end of each list.
db::ProgramObjects programObjects(const QString &licenceSchema)
{
    db::ProgramObjects own;
    // The fixed schema is put in without a condition, so the licence tables are still named under
    // one schema when the setting is blank or refused.
    QStringList licence{fixedLicenceSchema()};
    // The setting becomes the front part of qualified names below, so only a name that passes the
    // check is taken, and without blanks around it. A setting equal to the fixed schema stands
    // here twice; the removals of duplicates below clear what that repeats.
    if (isUsableSchema(licenceSchema))
        licence << licenceSchema.trimmed();
    // A name without a schema stands for a table of the current schema.
    for (const char *table : kCurrentSchema)
        own.relations << QLatin1String(table);
    for (const char *table : kFixedSchemas)
        own.relations << QLatin1String(table);
    // The upkeep looks its tables up in the current schema and in the licence schema.
    const QStringList upkept =
        masterDataTables() + ownTables() + scratchTables() + keptReceiptTables();
    // The bare names cover the current schema; the loop below adds the same tables under each
    // licence schema, since the upkeep may find them in either place.
    own.relations << upkept;
    // With the setting "lic", the licence table trans gives pelorin.trans and lic.trans, and an
    // upkept table t, already listed as t, gives pelorin.t and lic.t as well.
    for (const QString &schema : licence) {
        for (const char *table : kLicenceSchema)
            own.relations << schema + QLatin1Char('.') + QLatin1String(table);
        for (const QString &table : upkept)
            own.relations << schema + QLatin1Char('.') + table;
    }
    // Texts are compared exactly, upper and lower case apart, and the first of equal names keeps
    // its place.
    own.relations.removeDuplicates();
    // This assignment replaces the whole list, so it has to come before the schemas appended
    // below.
    own.schemas = licence;
    // The part before the first dot is the schema: rto.v_code gives rto. An entry without a dot
    // would put its whole table name among the schemas, so each entry of kFixedSchemas needs its
    // schema in front.
    for (const char *table : kFixedSchemas)
        own.schemas << QString::fromLatin1(table).section(QLatin1Char('.'), 0, 0);
    // Added by itself, so that it is listed even when no entry of the fixed tables names it.
    own.schemas << manualLicenceSchema();
    // Needed because the loop above adds a schema once per table: the ten rto tables alone put rto
    // in ten times.
    own.schemas.removeDuplicates();
    return own;
}

} // namespace qeb::app
