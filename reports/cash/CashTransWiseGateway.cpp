// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashTransWiseGateway.h"

#include "app/LookedUpText.h"

#include "platform/db/Connection.h"

namespace qeb::cash {

namespace {

// The cashier, the whole days of the range and the vehicle's class, for one table whose
// cashier, date and registration columns are given.
QString criteriaOf(const char *cashier, const char *regn)
{
    return QStringLiteral("a.%1 = ? AND a.recp_dt >= ? AND a.recp_dt < ?"
                          " AND a.%2 = c.regn_no AND c.vh_class IN"
                          " (SELECT class_cd FROM vhclass_cd WHERE cl_desc = ?)")
        .arg(QLatin1String(cashier), QLatin1String(regn));
}

db::Params paramsOf(const CashTransWiseGateway::Criteria &c)
{
    return {c.user, c.from, c.to.addDays(1), c.vehicleClass};
}

// The purpose names (tables without a key), one per code: a purpose code held twice counts
// its receipts once, under the first of its names, in the summary and in its detail; a code
// the table lacks counts them under the code itself.
const QString kPurposes = app::onePerCode(QStringLiteral("action"), {QStringLiteral("a_code")},
                                          {QStringLiteral("a_desc")});
const QString kPermitPurposes = app::onePerCode(
    QStringLiteral("paction"), {QStringLiteral("pur_cd")}, {QStringLiteral("pdesc")});
const QString kPurpose = app::lookedUpTextOr(QStringLiteral("b.a_code"),
                                             QStringLiteral("b.a_desc"),
                                             QStringLiteral("a.pur_cd::text"));
const QString kPermitPurpose = app::lookedUpTextOr(
    QStringLiteral("b.pur_cd"), QStringLiteral("b.pdesc"), QStringLiteral("a.fee_pur::text"));

} // namespace

CashTransWiseGateway::CashTransWiseGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset CashTransWiseGateway::summary(const Criteria &criteria)
{
    const QString amount =
        QStringLiteral("trim_scale(coalesce(sum(a.%1), 0) + coalesce(sum(a.fine), 0))::text");
    // Every line of each table is kept, also one that reads as a line of another table.
    const QString sql =
        QStringLiteral("SELECT %7 AS trans, %1 AS amount, count(a.recp_no) AS rcptcount"
                       " FROM account a LEFT JOIN %9 b ON a.pur_cd = b.a_code, owner c"
                       " WHERE %2 GROUP BY 1"
                       " UNION ALL SELECT 'FITNESS_FEE', %3, count(a.recp_no) FROM fitness_fee a,"
                       " owner c WHERE %4 HAVING count(*) > 0"
                       " UNION ALL SELECT %8, %5, count(a.recp_no) FROM pmtfee a"
                       " LEFT JOIN %10 b ON a.fee_pur = b.pur_cd, owner c WHERE %6"
                       " GROUP BY 1 ORDER BY 1")
            .arg(amount.arg(QLatin1String("fees")), criteriaOf("deal_cd", "a_reg_no"),
                 amount.arg(QLatin1String("fees")), criteriaOf("deal_cd", "f_reg_no"),
                 amount.arg(QLatin1String("amount")), criteriaOf("dl_cd", "veh_no"), kPurpose,
                 kPermitPurpose, kPurposes)
            .arg(kPermitPurposes);
    return m_cnn.query(sql, paramsOf(criteria) + paramsOf(criteria) + paramsOf(criteria));
}

db::Recordset CashTransWiseGateway::details(const Criteria &criteria, const QString &transaction)
{
    if (transaction == QLatin1String("FITNESS_FEE")) {
        return m_cnn.query(
            QStringLiteral("SELECT row_number() OVER (ORDER BY a.ctid, c.ctid) AS rownum,"
                           " a.recp_no, a.f_reg_no AS regn_no, a.recp_dt,"
                           " coalesce(a.fees, 0) + coalesce(a.fine, 0) AS amount"
                           " FROM fitness_fee a, owner c WHERE %1 ORDER BY 1")
                .arg(criteriaOf("deal_cd", "f_reg_no")),
            paramsOf(criteria));
    }
    // Each source numbers its own receipts from 1 in the order its table holds them; the list
    // goes by that number, so the counter and permit receipts of one number stand together.
    // A line belongs to the transaction whose name the summary shows for it.
    return m_cnn.query(
        QStringLiteral("SELECT x.* FROM (SELECT row_number() OVER (ORDER BY a.ctid, c.ctid)"
                       " AS rownum, a.recp_no, a.a_reg_no AS regn_no, a.recp_dt,"
                       " coalesce(a.fees, 0) + coalesce(a.fine, 0) AS amount FROM account a"
                       " LEFT JOIN %3 b ON a.pur_cd = b.a_code, owner c WHERE %1 AND %5 = ?"
                       " UNION SELECT row_number() OVER (ORDER BY a.ctid, c.ctid),"
                       " a.recp_no, a.veh_no, a.recp_dt,"
                       " coalesce(a.amount, 0) + coalesce(a.fine, 0) FROM pmtfee a"
                       " LEFT JOIN %4 b ON a.fee_pur = b.pur_cd, owner c WHERE %2 AND %6 = ?"
                       ") x ORDER BY x.rownum, x.recp_no")
            .arg(criteriaOf("deal_cd", "a_reg_no"), criteriaOf("dl_cd", "veh_no"), kPurposes,
                 kPermitPurposes, kPurpose, kPermitPurpose),
        paramsOf(criteria) + db::Params{transaction} + paramsOf(criteria)
            + db::Params{transaction});
}

namespace {

QStringList firstColumn(const db::Recordset &rows)
{
    QStringList values;
    for (const db::Recordset::Row &row : rows.rows())
        values << row.value(0).toString();
    return values;
}

} // namespace

QStringList CashTransWiseGateway::users()
{
    return firstColumn(
        m_cnn.query(QStringLiteral("SELECT DISTINCT user_id FROM users ORDER BY user_id")));
}

QStringList CashTransWiseGateway::vehicleClasses()
{
    return firstColumn(
        m_cnn.query(QStringLiteral("SELECT cl_desc FROM vhclass_cd ORDER BY cl_desc")));
}

QString CashTransWiseGateway::userName(const QString &userId)
{
    return m_cnn.scalar(QStringLiteral("SELECT comments FROM users WHERE user_id = ?"), {userId})
        .toString();
}

std::optional<app::PrintHead> CashTransWiseGateway::heading()
{
    return app::readPrintHead(m_cnn, 1);
}

} // namespace qeb::cash
