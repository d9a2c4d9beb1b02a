// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashReportGateway.h"

#include "app/LicenceSchema.h"
#include "app/LookedUpText.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaName.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>

namespace qeb::cash {

namespace {

enum class Needs { Nothing, Licence, TempReg };

/// One source of the preparation: a SELECT giving, per row, the cashier and the six
/// amounts (deal_cd, fee_tax, fine, service_fee, transaction_fee, cess, postal_fee).
/// {P:col} stands for the period on col, {L} for the licence schema, {U} for its user table and
/// {USER} for the licence user's name (the user id where the user table lacks the user). Every
/// amount the source tables hold for the period lands in one source once: where two tables
/// meet on the receipt number, each side is summed per receipt first, so a receipt with two
/// lines on one side counts once.
struct Source
{
    const char *section;
    Needs needs;
    const char *select;
};

// A fee line (alias a) on a receipt that is a road-tax receipt of the period: of the same
// cashier in the vehicle system, of any cashier in the temporary copy. Such a service or
// transaction fee counts under tax (sources 4, 5 and 14); every other one with the fees.
#define ON_TAX_RECEIPT(schema, match)                                                         \
    "EXISTS (SELECT 1 FROM " schema "rd_tax r WHERE r.recp_no = a.recp_no"                    \
    " AND {P:r.recp_dt}" match ")"
#define SAME_CASHIER " AND r.deal_cd = a.deal_cd"

// Road-tax receipts of the period, one row per receipt and cashier.
#define TAX_RECEIPTS                                                                          \
    "(SELECT recp_no, deal_cd, min(recp_dt) AS recp_dt, sum(coalesce(tax_amt, 0)) AS tax,"    \
    "  sum(coalesce(fine, 0)) AS fine FROM rd_tax WHERE {P:recp_dt}"                          \
    "  GROUP BY recp_no, deal_cd) r"

// The fee lines of a purpose in the period, one row per receipt and cashier, joined to the
// road-tax receipt of the same cashier.
#define FEE_LINES_OF_TAX_RECEIPT(purpose)                                                      \
    "(SELECT recp_no, deal_cd, sum(coalesce(fees, 0)) AS fees, sum(coalesce(fine, 0)) AS fine" \
    "  FROM account WHERE {P:recp_dt} AND pur_cd = " purpose " GROUP BY recp_no, deal_cd) a"   \
    " ON a.recp_no = r.recp_no AND a.deal_cd = r.deal_cd"

// The fee lines of a licence payment with a payment row, each counted once: the payment
// rows (a table without a key) only have to be there, a transaction code the transaction
// table lacks keeps its money (the table names nothing here), and the payments ({M}) and
// the user table ({U}) are joined one row per payment and per user.
#define LICENCE_FEES(condition)                                                               \
    " FROM {L}.payfees f JOIN {M} m ON f.scrutinyno = m.scrutinyno"                           \
    " LEFT JOIN {U} u ON u.usid = m.pauserid"                                                 \
    " WHERE {P:m.padate} AND " condition                                                      \
    " AND EXISTS (SELECT 1 FROM {L}.paych c WHERE c.scrutinyno = f.scrutinyno"                \
    " AND c.scrutinyslno = f.scrutinyslno) GROUP BY 1"

const Source kSources[] = {
    // 1: the cashiers' registration fees with every fine of their fee lines, then their
    // service fees but those counted under tax. A line of no purpose is a fee.
    {"VF", Needs::Nothing,
     "SELECT a.deal_cd, sum(CASE WHEN a.pur_cd IS NULL OR a.pur_cd NOT IN (99, 100, 200)"
     " THEN a.fees END), sum(a.fine), 0, 0, 0, 0 FROM account a WHERE {P:a.recp_dt}"
     " AND NOT (coalesce(a.pur_cd, 0) IN (99, 100) AND " ON_TAX_RECEIPT("", SAME_CASHIER) ")"
     " GROUP BY a.deal_cd"
     " UNION"
     " SELECT a.deal_cd, 0, 0, sum(a.fees), 0, 0, 0 FROM account a WHERE {P:a.recp_dt}"
     " AND a.pur_cd = 99 AND NOT " ON_TAX_RECEIPT("", SAME_CASHIER) " GROUP BY a.deal_cd"},
    // 2: transaction fees but those counted under tax.
    {"VF", Needs::Nothing,
     "SELECT a.deal_cd, 0, 0, 0, sum(a.fees), 0, 0 FROM account a WHERE {P:a.recp_dt}"
     " AND a.pur_cd = 100 AND NOT " ON_TAX_RECEIPT("", SAME_CASHIER)
     " GROUP BY a.deal_cd ORDER BY a.deal_cd"},
    // 3: fitness fees.
    {"VF", Needs::Nothing,
     "SELECT deal_cd, sum(coalesce(fees, 0)), sum(coalesce(fine, 0)), 0, 0, 0, 0"
     " FROM fitness_fee WHERE {P:recp_dt} GROUP BY recp_dt, deal_cd"},
    // 4: road tax, with the service fee its receipt carries, if any.
    {"VT", Needs::Nothing,
     "SELECT r.deal_cd, sum(r.tax), sum(r.fine + coalesce(a.fine, 0)), sum(coalesce(a.fees, 0)),"
     " 0, 0, 0 FROM " TAX_RECEIPTS " LEFT JOIN " FEE_LINES_OF_TAX_RECEIPT("99")
     " GROUP BY r.recp_dt, r.deal_cd"},
    // 5: the transaction fee of road-tax receipts.
    {"VT", Needs::Nothing,
     "SELECT r.deal_cd, 0, sum(a.fine), 0, sum(a.fees), 0, 0 FROM " TAX_RECEIPTS
     " JOIN " FEE_LINES_OF_TAX_RECEIPT("100") " GROUP BY r.recp_dt, r.deal_cd"},
    // 6: additional tax other than cess.
    {"VT", Needs::Nothing,
     "SELECT deal_cd, sum(coalesce(tax_amt, 0)), sum(coalesce(fine, 0)), 0, 0, 0, 0"
     " FROM ard_tax WHERE {P:recp_dt} AND pur_cd IS DISTINCT FROM '151'"
     " GROUP BY recp_dt, deal_cd"},
    // 7: cess.
    {"VT", Needs::Nothing,
     "SELECT deal_cd, 0, 0, 0, 0, sum(coalesce(tax_amt, 0)) + sum(coalesce(fine, 0)), 0"
     " FROM ard_tax WHERE {P:recp_dt} AND pur_cd = '151'"
     " GROUP BY recp_dt, deal_cd"},
    // 8 to 10: licence fees with every fine, service fees and transaction fees.
    {"DF", Needs::Licence,
     "SELECT {USER}, sum(CASE WHEN f.fetrcd NOT IN (99, 98, 110) THEN f.fefeeamt END),"
     " sum(f.fecfamt), 0, 0, 0, 0" LICENCE_FEES("TRUE")},
    {"DF", Needs::Licence,
     "SELECT {USER}, 0, 0, sum(f.fefeeamt), 0, 0, 0" LICENCE_FEES("f.fetrcd = 99")},
    {"DF", Needs::Licence,
     "SELECT {USER}, 0, 0, 0, sum(f.fefeeamt), 0, 0" LICENCE_FEES("f.fetrcd = 98")},
    // 11 to 13: the program's tax desks; a receipt of no tax mode with the lifetime ones.
    {"RT", Needs::Nothing,
     "SELECT usr_cd, sum(coalesce(amount, 0)), sum(coalesce(penelty, 0)),"
     " sum(coalesce(service_fee, 0)), 0, 0, 0 FROM tpx_tax_arrear"
     " WHERE {P:receipt_dt} GROUP BY receipt_dt, usr_cd"},
    {"RT", Needs::Nothing,
     "SELECT usr_cd, sum(coalesce(amnt, 0)), sum(coalesce(pnlty, 0)),"
     " sum(coalesce(service_fee, 0)), 0, 0, 0 FROM tpx_misc_account"
     " WHERE {P:receipt_dt} AND tax_mode IS DISTINCT FROM 'A' GROUP BY receipt_dt, usr_cd"},
    {"RT", Needs::Nothing,
     "SELECT usr_cd, sum(coalesce(amnt, 0)), sum(coalesce(pnlty, 0)),"
     " sum(coalesce(service_fee, 0)), 0, 0, 0 FROM tpx_misc_account"
     " WHERE {P:receipt_dt} AND tax_mode = 'A' GROUP BY receipt_dt, usr_cd"},
    // 14: temporary-registration road tax, then the service fees of its receipts under the
    // receipt's cashier.
    {"TT", Needs::TempReg,
     "SELECT deal_cd, sum(coalesce(tax_amt, 0)), sum(coalesce(fine, 0)), 0, 0, 0, 0"
     " FROM tempreg.rd_tax WHERE {P:recp_dt} GROUP BY recp_dt, deal_cd"
     " UNION ALL"
     " SELECT r.deal_cd, 0, sum(coalesce(a.fine, 0)), sum(coalesce(a.fees, 0)), 0, 0, 0"
     " FROM tempreg.account a JOIN (SELECT recp_no, min(deal_cd) AS deal_cd FROM tempreg.rd_tax"
     "  WHERE {P:recp_dt} GROUP BY recp_no) r ON r.recp_no = a.recp_no"
     " WHERE {P:a.recp_dt} AND a.pur_cd = 99 GROUP BY r.deal_cd"},
    // 15: the miscellaneous collections: the fees of every head but the postal ones (and of
    // none), the fines and service fees of all.
    {"RF", Needs::Nothing,
     "SELECT arrear_user_cd, sum(CASE WHEN headno IS NULL OR headno NOT IN (49, 99)"
     " THEN coalesce(feeamount, 0) ELSE 0 END), sum(coalesce(fineamount, 0)),"
     " sum(coalesce(sfeeamount, 0)), 0, 0, 0 FROM tpx_arrear_tax_collection"
     " WHERE {P:arrear_dt} AND cancel IS NULL GROUP BY arrear_user_cd"},
    // 16, 17: enforcement tax and fees; the service and transaction fees go with the tax
    // when there is tax. The transaction fee of a paid case is money taken as much as its
    // service fee (the head-wise report books it under its head too).
    {"RT", Needs::Nothing,
     "SELECT cashier_cd, sum(coalesce(tax_amnt, 0)), sum(coalesce(penalty, 0)),"
     " sum(CASE WHEN coalesce(tax_amnt, 0) > 0 THEN coalesce(service_fee, 0) ELSE 0 END),"
     " sum(CASE WHEN coalesce(tax_amnt, 0) > 0 THEN coalesce(transaction_fee, 0) ELSE 0 END),"
     " 0, 0 FROM tpx_enforcement_trans WHERE {P:receipt_dt} AND payment_stat = 'Y'"
     " GROUP BY receipt_dt, cashier_cd"},
    {"RF", Needs::Nothing,
     "SELECT cashier_cd, sum(coalesce(fee_amnt, 0)), sum(coalesce(fine, 0)),"
     " sum(CASE WHEN coalesce(tax_amnt, 0) = 0 THEN coalesce(service_fee, 0) ELSE 0 END),"
     " sum(CASE WHEN coalesce(tax_amnt, 0) = 0 THEN coalesce(transaction_fee, 0) ELSE 0 END),"
     " 0, 0 FROM tpx_enforcement_trans WHERE {P:receipt_dt} AND payment_stat = 'Y'"
     " GROUP BY receipt_dt, cashier_cd"},
    // 18: form sales; a cancelled sale stays as a row marked 'C'.
    {"FS", Needs::Nothing,
     "SELECT deal_cd, sum(amnt), 0, 0, 0, 0, 0 FROM tpx_sale_form"
     " WHERE {P:receipt_dt} AND status = 'A' GROUP BY receipt_dt, deal_cd"},
    // 19: temporary-registration additional tax.
    {"TT", Needs::TempReg,
     "SELECT deal_cd, sum(coalesce(tax_amt, 0)), sum(coalesce(fine, 0)), 0, 0, 0, 0"
     " FROM tempreg.ard_tax WHERE {P:recp_dt} GROUP BY recp_dt, deal_cd"},
    // 20: temporary-registration fees with every fine of their lines, then the service fees
    // but those of road-tax receipts (source 14).
    {"TF", Needs::TempReg,
     "SELECT a.deal_cd, sum(CASE WHEN a.pur_cd IS DISTINCT FROM 99 THEN a.fees END),"
     " sum(a.fine), 0, 0, 0, 0 FROM tempreg.account a WHERE {P:a.recp_dt}"
     " AND NOT (coalesce(a.pur_cd, 0) = 99 AND " ON_TAX_RECEIPT("tempreg.", "") ")"
     " GROUP BY a.deal_cd"
     " UNION ALL"
     " SELECT a.deal_cd, 0, 0, sum(a.fees), 0, 0, 0 FROM tempreg.account a"
     " WHERE {P:a.recp_dt} AND a.pur_cd = 99 AND NOT " ON_TAX_RECEIPT("tempreg.", "")
     " GROUP BY a.deal_cd"},
    // 21: permit fees with every fine, and the service and transaction fees.
    {"PM", Needs::Nothing,
     "SELECT dl_cd, sum(CASE WHEN fee_pur IS NULL OR fee_pur NOT IN (99, 100, 200)"
     " THEN amount END), sum(fine), sum(CASE WHEN fee_pur = 99 THEN amount END),"
     " sum(CASE WHEN fee_pur = 100 THEN amount END), 0, 0"
     " FROM pmtfee WHERE {P:recp_dt} GROUP BY dl_cd ORDER BY dl_cd"},
    // 22 to 26: postal fees.
    {"VF", Needs::Nothing,
     "SELECT deal_cd, 0, 0, 0, 0, 0, sum(fees) FROM account"
     " WHERE {P:recp_dt} AND pur_cd = 200 GROUP BY deal_cd ORDER BY deal_cd"},
    {"RF", Needs::Nothing,
     "SELECT arrear_user_cd, 0, 0, 0, 0, 0, sum(coalesce(feeamount, 0))"
     " FROM tpx_arrear_tax_collection WHERE {P:arrear_dt} AND cancel IS NULL"
     " AND headno IN (49, 99) GROUP BY arrear_user_cd"},
    {"RF", Needs::Nothing,
     "SELECT arrear_user_cd, 0, 0, 0, 0, 0, sum(coalesce(pfeeamount, 0))"
     " FROM tpx_arrear_tax_collection WHERE {P:arrear_dt} AND cancel IS NULL"
     " GROUP BY arrear_user_cd"},
    {"DF", Needs::Licence,
     "SELECT {USER}, 0, 0, 0, 0, 0, sum(f.fefeeamt)" LICENCE_FEES("f.fetrcd = 110")},
    {"PM", Needs::Nothing,
     "SELECT dl_cd, 0, 0, 0, 0, 0, sum(amount) FROM pmtfee"
     " WHERE {P:recp_dt} AND fee_pur = 200 GROUP BY dl_cd ORDER BY dl_cd"},
};

#undef ON_TAX_RECEIPT
#undef SAME_CASHIER
#undef TAX_RECEIPTS
#undef FEE_LINES_OF_TAX_RECEIPT
#undef LICENCE_FEES

/// The statement of one source as the insert of its rows, and how many periods it binds.
QString insertOf(const Source &source, const QString &dlSchema, int *periods)
{
    QString select = QString::fromLatin1(source.select);
    static const QRegularExpression period(QStringLiteral("\\{P:([a-z_.]+)\\}"));
    *periods = int(select.count(QStringLiteral("{P:")));
    select.replace(period, QStringLiteral("\\1 >= ? AND \\1 < ?"));
    // A user the licence system's user table holds twice has his payments counted once,
    // under the first of his names; one it lacks, under his user id.
    select.replace(QStringLiteral("{U}"),
                   app::onePerCode(dlSchema + QStringLiteral(".usr"), {QStringLiteral("usid")},
                                   {QStringLiteral("usname")}));
    if (select.contains(QStringLiteral("{M}")))
        select.replace(QStringLiteral("{M}"), app::licencePayments(dlSchema));
    select.replace(QStringLiteral("{L}"), dlSchema);
    static const QString licenceUser = app::lookedUpTextOr(
        QStringLiteral("u.usid"), QStringLiteral("btrim(u.usname)"), QStringLiteral("m.pauserid"));
    select.replace(QStringLiteral("{USER}"), licenceUser);
    return QStringLiteral(
               "INSERT INTO tpx_daily_rep (prep_usr, prep_ws, recp_dt_from, recp_dt_to, sec,"
               " deal_cd, fee_tax, fine, service_fee, transaction_fee, cess, postal_fee)"
               " SELECT ?, ?, ?, ?, '%1', x.deal_cd, coalesce(x.fee_tax, 0),"
               " coalesce(x.fine, 0), coalesce(x.service_fee, 0),"
               " coalesce(x.transaction_fee, 0), coalesce(x.cess, 0), coalesce(x.postal_fee, 0)"
               " FROM (%2) AS x (deal_cd, fee_tax, fine, service_fee, transaction_fee, cess,"
               " postal_fee)")
        .arg(QLatin1String(source.section), select);
}

const char kAmounts[] =
    "sum(coalesce(fee_tax, 0)) AS ftx, sum(coalesce(fine, 0)) AS fp,"
    " sum(coalesce(service_fee, 0)) AS sf, sum(coalesce(transaction_fee, 0)) AS tf,"
    " sum(coalesce(cess, 0)) AS cess, sum(coalesce(postal_fee, 0)) AS postal_fee,"
    " sum(coalesce(fee_tax, 0) + coalesce(fine, 0) + coalesce(service_fee, 0)"
    " + coalesce(transaction_fee, 0)) AS tot";

QString sectionText(bool individual)
{
    return QStringLiteral(
               "CASE sec WHEN 'VF' THEN 'DORUM REGISTRATION FEES' WHEN 'RF' THEN 'QEB Fees'"
               " WHEN 'DF' THEN 'DL FEES' WHEN 'VT' THEN 'DORUM Tax' WHEN 'RT' THEN 'QEB Tax'"
               " WHEN 'RE' THEN '%1' WHEN 'XXX' THEN 'XXX' WHEN 'FS' THEN 'FORM SALE'"
               " WHEN 'TT' THEN 'TEMPORARY TAX' WHEN 'TF' THEN 'TEMPORARY FEES'"
               " WHEN 'PM' THEN 'PERMIT FEE' WHEN 'AT' THEN 'AMOUNT TRANSFERED TO BANK'"
               " ELSE '' END")
        .arg(individual ? QStringLiteral("EnforcementCollection")
                        : QStringLiteral("Enforcement Collection"));
}

} // namespace

CashReportGateway::CashReportGateway(db::Connection &connection, QString user,
                                     QString workstation, QString dlSchema)
    : m_cnn(connection)
    , m_user(std::move(user))
    , m_workstation(std::move(workstation))
    , m_dlSchema(std::move(dlSchema).trimmed())
{
}

bool CashReportGateway::hasTempRegSchema()
{
    return !m_cnn
                .query(QStringLiteral("SELECT 1 FROM pg_catalog.pg_tables"
                                      " WHERE schemaname = 'tempreg' AND tablename = 'account'"))
                .isEmpty();
}

void CashReportGateway::prepare(const QDate &from, const QDate &to)
{
    // A schema name from the settings goes into the statements only as a plain identifier.
    if (!m_dlSchema.isEmpty() && !db::isValidSchemaName(m_dlSchema))
        throw db::DbError(QStringLiteral("The licence schema name is not valid."));
    const QString &licence = m_dlSchema;
    db::Transaction tx(m_cnn);
    discard();
    const bool tempReg = hasTempRegSchema();
    for (const Source &source : kSources) {
        if ((source.needs == Needs::Licence && licence.isEmpty())
            || (source.needs == Needs::TempReg && !tempReg)) {
            continue;
        }
        int periods = 0;
        const QString sql = insertOf(source, licence, &periods);
        db::Params params{m_user, m_workstation, from, to};
        for (int i = 0; i < periods; ++i)
            params << from << to.addDays(1);
        m_cnn.exec(sql, params);
    }
    tx.commit();
}

void CashReportGateway::discard()
{
    m_cnn.exec(QStringLiteral("DELETE FROM tpx_daily_rep WHERE prep_usr = ? AND prep_ws = ?"),
               {m_user, m_workstation});
}

CashReportGateway::Totals CashReportGateway::totals(ReportType type, const QString &currentUser)
{
    db::Params params{m_user, m_workstation};
    QString sql = QStringLiteral(
        "SELECT trim_scale(coalesce(sum(fee_tax), 0))::text AS fetx,"
        " trim_scale(coalesce(sum(fine), 0))::text AS fin,"
        " trim_scale(coalesce(sum(service_fee), 0))::text AS serfe,"
        " trim_scale(coalesce(sum(transaction_fee), 0))::text AS transfe,"
        " trim_scale(coalesce(sum(cess), 0))::text AS cess,"
        " trim_scale(coalesce(sum(postal_fee), 0))::text AS postal_fee,"
        " trim_scale(coalesce(sum(fee_tax), 0) + coalesce(sum(fine), 0)"
        " + coalesce(sum(service_fee), 0) + coalesce(sum(transaction_fee), 0))::text AS total"
        " FROM tpx_daily_rep WHERE prep_usr = ? AND prep_ws = ?");
    if (type == ReportType::Individual) {
        sql += QStringLiteral(" AND deal_cd = ?");
        params << currentUser;
    }
    const db::Recordset rs = m_cnn.query(sql, params);
    Totals t;
    t.feeTax = rs.text(QStringLiteral("fetx"));
    t.fine = rs.text(QStringLiteral("fin"));
    t.serviceFee = rs.text(QStringLiteral("serfe"));
    t.transactionFee = rs.text(QStringLiteral("transfe"));
    t.cess = rs.text(QStringLiteral("cess"));
    t.postalFee = rs.text(QStringLiteral("postal_fee"));
    t.total = rs.text(QStringLiteral("total"));
    return t;
}

db::Recordset CashReportGateway::lines(ReportType type, const QDate &from,
                                       const QString &currentUser)
{
    const QString amounts = QLatin1String(kAmounts);
    switch (type) {
    case ReportType::UserWise:
        return m_cnn.query(QStringLiteral("SELECT upper(deal_cd) AS usr, %1 FROM tpx_daily_rep"
                                          " WHERE prep_usr = ? AND prep_ws = ?"
                                          " AND recp_dt_from = ? GROUP BY upper(deal_cd)"
                                          " ORDER BY usr")
                               .arg(amounts),
                           {m_user, m_workstation, from});
    case ReportType::SectionWise:
        return m_cnn.query(QStringLiteral("SELECT %1 AS se, %2 FROM tpx_daily_rep"
                                          " WHERE prep_usr = ? AND prep_ws = ?"
                                          " AND recp_dt_from >= ? GROUP BY sec ORDER BY sec")
                               .arg(sectionText(false), amounts),
                           {m_user, m_workstation, from});
    case ReportType::Individual:
        return m_cnn.query(QStringLiteral("SELECT %1 AS se, %2 FROM tpx_daily_rep"
                                          " WHERE prep_usr = ? AND prep_ws = ?"
                                          " AND recp_dt_from >= ? AND deal_cd = ?"
                                          " GROUP BY sec ORDER BY sec")
                               .arg(sectionText(true), amounts),
                           {m_user, m_workstation, from, currentUser});
    }
    return {};
}

} // namespace qeb::cash
