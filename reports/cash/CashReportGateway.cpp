// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashReportGateway.h"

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
/// {P:col} stands for the period on col, {L} for the licence schema and {USER} for the licence
/// user's name (the user id where the user table lacks the user). Where two tables meet on the
/// receipt number, each side is summed per receipt first, so a receipt with two lines on one
/// side counts once.
struct Source
{
    const char *section;
    Needs needs;
    const char *select;
};

// Purpose-99 (or 100) fees of receipts that are also road-tax receipts of the period,
// per road-tax cashier: the part of the service (transaction) fee that counts under tax.
#define ATTACHED(schema, purpose)                                                             \
    "SELECT r.deal_cd, sum(a.fees) AS fees FROM"                                              \
    " (SELECT recp_no, sum(fees) AS fees FROM " schema "account"                              \
    "  WHERE {P:recp_dt} AND pur_cd = " purpose " GROUP BY recp_no) a"                        \
    " JOIN (SELECT recp_no, min(deal_cd) AS deal_cd FROM " schema "rd_tax"                    \
    "  WHERE {P:recp_dt} GROUP BY recp_no) r ON r.recp_no = a.recp_no"                        \
    " GROUP BY r.deal_cd"

// Road-tax (or additional-tax) receipts of the period beside the purpose-99 (or 100) fee
// lines of the same receipt, each side summed per receipt.
#define TAX_WITH_FEE(schema, taxTable, taxCondition, purpose)                                 \
    " FROM (SELECT recp_no, deal_cd, recp_dt, sum(coalesce(tax_amt, 0)) AS tax,"              \
    "  sum(coalesce(fine, 0)) AS fine FROM " schema taxTable                                  \
    "  WHERE {P:recp_dt}" taxCondition " GROUP BY recp_no, deal_cd, recp_dt) r"               \
    " JOIN (SELECT recp_no, deal_cd, sum(coalesce(fees, 0)) AS fees FROM " schema "account"   \
    "  WHERE pur_cd = " purpose " AND recp_no IN (SELECT recp_no FROM " schema taxTable       \
    "  WHERE {P:recp_dt}) GROUP BY recp_no, deal_cd) a ON a.recp_no = r.recp_no"

#define LICENCE_FEES(condition)                                                               \
    " FROM {L}.payfees f JOIN {L}.trans t ON f.fearcd = t.trarcd AND f.fetrcd = t.trcd"        \
    " JOIN {L}.paymast m ON f.scrutinyno = m.scrutinyno"                                      \
    " JOIN {L}.paych c ON c.scrutinyno = f.scrutinyno AND c.scrutinyslno = f.scrutinyslno"    \
    " LEFT JOIN {L}.usr u ON u.usid = m.pauserid"                                             \
    " WHERE {P:m.padate} AND " condition " GROUP BY 1"

const Source kSources[] = {
    // 1: the cashiers' registration fees, then their service fees less those counted
    // under tax.
    {"VF", Needs::Nothing,
     "SELECT deal_cd, sum(fees), sum(fine), 0, 0, 0, 0 FROM account"
     " WHERE {P:recp_dt} AND pur_cd NOT IN (99, 100, 200)"
     " GROUP BY deal_cd"
     " UNION"
     " SELECT s.deal_cd, 0, 0, s.fees - coalesce(t.fees, 0), 0, 0, 0"
     " FROM (SELECT deal_cd, sum(fees) AS fees FROM account"
     "  WHERE {P:recp_dt} AND pur_cd = 99 GROUP BY deal_cd) s"
     " LEFT JOIN (" ATTACHED("", "99") ") t ON t.deal_cd = s.deal_cd"},
    // 2: transaction fees less those counted under tax.
    {"VF", Needs::Nothing,
     "SELECT s.deal_cd, 0, 0, 0, s.fees - coalesce(t.fees, 0), 0, 0"
     " FROM (SELECT deal_cd, sum(fees) AS fees FROM account"
     "  WHERE {P:recp_dt} AND pur_cd = 100 GROUP BY deal_cd) s"
     " LEFT JOIN (" ATTACHED("", "100") ") t ON t.deal_cd = s.deal_cd ORDER BY s.deal_cd"},
    // 3: fitness fees.
    {"VF", Needs::Nothing,
     "SELECT deal_cd, sum(coalesce(fees, 0)), sum(coalesce(fine, 0)), 0, 0, 0, 0"
     " FROM fitness_fee WHERE {P:recp_dt} GROUP BY recp_dt, deal_cd"},
    // 4: road tax with its service fee.
    {"VT", Needs::Nothing,
     "SELECT r.deal_cd, sum(r.tax), sum(r.fine), sum(a.fees), 0, 0, 0"
     TAX_WITH_FEE("", "rd_tax", "", "99")
     " AND a.deal_cd = r.deal_cd GROUP BY r.recp_dt, r.deal_cd"},
    // 5: the transaction fee of road-tax receipts.
    {"VT", Needs::Nothing,
     "SELECT r.deal_cd, 0, 0, 0, sum(a.fees), 0, 0"
     TAX_WITH_FEE("", "rd_tax", "", "100")
     " AND a.deal_cd = r.deal_cd GROUP BY r.recp_dt, r.deal_cd"},
    // 6: additional tax other than cess, where the receipt carries a service fee.
    {"VT", Needs::Nothing,
     "SELECT r.deal_cd, sum(r.tax), sum(r.fine), 0, 0, 0, 0"
     TAX_WITH_FEE("", "ard_tax", " AND pur_cd <> '151'", "99")
     " AND a.deal_cd = r.deal_cd GROUP BY r.recp_dt, r.deal_cd"},
    // 7: cess.
    {"VT", Needs::Nothing,
     "SELECT deal_cd, 0, 0, 0, 0, sum(coalesce(tax_amt, 0)) + sum(coalesce(fine, 0)), 0"
     " FROM ard_tax WHERE {P:recp_dt} AND pur_cd = '151'"
     " GROUP BY recp_dt, deal_cd"},
    // 8 to 10: licence fees, service fees and transaction fees.
    {"DF", Needs::Licence,
     "SELECT {USER}, sum(f.fefeeamt), sum(f.fecfamt), 0, 0, 0, 0"
     LICENCE_FEES("f.fetrcd NOT IN (99, 98, 110)")},
    {"DF", Needs::Licence,
     "SELECT {USER}, 0, 0, sum(f.fefeeamt), 0, 0, 0" LICENCE_FEES("f.fetrcd = 99")},
    {"DF", Needs::Licence,
     "SELECT {USER}, 0, 0, 0, sum(f.fefeeamt), 0, 0" LICENCE_FEES("f.fetrcd = 98")},
    // 11 to 13: the program's tax desks.
    {"RT", Needs::Nothing,
     "SELECT usr_cd, sum(coalesce(amount, 0)), sum(coalesce(penelty, 0)),"
     " sum(coalesce(service_fee, 0)), 0, 0, 0 FROM tpx_tax_arrear"
     " WHERE {P:receipt_dt} GROUP BY receipt_dt, usr_cd"},
    {"RT", Needs::Nothing,
     "SELECT usr_cd, sum(coalesce(amnt, 0)), sum(coalesce(pnlty, 0)),"
     " sum(coalesce(service_fee, 0)), 0, 0, 0 FROM tpx_misc_account"
     " WHERE {P:receipt_dt} AND tax_mode <> 'A' GROUP BY receipt_dt, usr_cd"},
    {"RT", Needs::Nothing,
     "SELECT usr_cd, sum(coalesce(amnt, 0)), sum(coalesce(pnlty, 0)),"
     " sum(coalesce(service_fee, 0)), 0, 0, 0 FROM tpx_misc_account"
     " WHERE {P:receipt_dt} AND tax_mode = 'A' GROUP BY receipt_dt, usr_cd"},
    // 14: temporary-registration road tax with its service fee.
    {"TT", Needs::TempReg,
     "SELECT r.deal_cd, sum(r.tax), sum(r.fine), sum(a.fees), 0, 0, 0"
     TAX_WITH_FEE("tempreg.", "rd_tax", "", "99") " GROUP BY r.recp_dt, r.deal_cd"},
    // 15: the miscellaneous heads, postal heads left out.
    {"RF", Needs::Nothing,
     "SELECT arrear_user_cd, sum(coalesce(feeamount, 0)), sum(coalesce(fineamount, 0)),"
     " sum(coalesce(sfeeamount, 0)), 0, 0, 0 FROM tpx_arrear_tax_collection"
     " WHERE {P:arrear_dt} AND cancel IS NULL AND headno NOT IN (49, 99)"
     " GROUP BY arrear_user_cd"},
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
    // 20: temporary-registration fees of cashiers who also took service fees.
    {"TF", Needs::TempReg,
     "SELECT a.deal_cd, a.fees, a.fine, b.fees - coalesce(t.fees, 0), 0, 0, 0"
     " FROM (SELECT deal_cd, sum(fees) AS fees, sum(fine) AS fine FROM tempreg.account"
     "  WHERE {P:recp_dt} AND pur_cd <> 99 GROUP BY deal_cd) a"
     " JOIN (SELECT deal_cd, sum(fees) AS fees FROM tempreg.account"
     "  WHERE {P:recp_dt} AND pur_cd = 99 GROUP BY deal_cd) b ON b.deal_cd = a.deal_cd"
     " LEFT JOIN (" ATTACHED("tempreg.", "99") ") t ON t.deal_cd = a.deal_cd"},
    // 21: permit fees with their service and transaction fees.
    {"PM", Needs::Nothing,
     "SELECT p.dl_cd, p.amount, p.fine, coalesce(s.amount, 0), coalesce(t.amount, 0), 0, 0"
     " FROM (SELECT dl_cd, sum(amount) AS amount, sum(fine) AS fine FROM pmtfee"
     "  WHERE {P:recp_dt} AND fee_pur NOT IN (99, 100, 200) GROUP BY dl_cd) p"
     " LEFT JOIN (SELECT dl_cd, sum(amount) AS amount FROM pmtfee"
     "  WHERE {P:recp_dt} AND fee_pur = 99 GROUP BY dl_cd) s ON s.dl_cd = p.dl_cd"
     " LEFT JOIN (SELECT dl_cd, sum(amount) AS amount FROM pmtfee"
     "  WHERE {P:recp_dt} AND fee_pur = 100 GROUP BY dl_cd) t ON t.dl_cd = p.dl_cd"
     " ORDER BY p.dl_cd"},
    // 22 to 26: postal fees.
    {"VF", Needs::Nothing,
     "SELECT a.deal_cd, 0, 0, 0, 0, 0, b.fees"
     " FROM (SELECT deal_cd FROM account WHERE {P:recp_dt} AND pur_cd NOT IN (99, 100, 200)"
     "  GROUP BY deal_cd) a"
     " JOIN (SELECT deal_cd, sum(fees) AS fees FROM account"
     "  WHERE {P:recp_dt} AND pur_cd = 200 GROUP BY deal_cd) b ON b.deal_cd = a.deal_cd"
     " ORDER BY a.deal_cd"},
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

#undef ATTACHED
#undef TAX_WITH_FEE
#undef LICENCE_FEES

/// The statement of one source as the insert of its rows, and how many periods it binds.
QString insertOf(const Source &source, const QString &dlSchema, int *periods)
{
    QString select = QString::fromLatin1(source.select);
    static const QRegularExpression period(QStringLiteral("\\{P:([a-z_.]+)\\}"));
    *periods = int(select.count(QStringLiteral("{P:")));
    select.replace(period, QStringLiteral("\\1 >= ? AND \\1 < ?"));
    select.replace(QStringLiteral("{L}"), dlSchema);
    // A payment whose user the licence system's user table lacks is counted under the user id.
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
