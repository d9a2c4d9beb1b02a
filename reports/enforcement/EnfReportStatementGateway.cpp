// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfReportStatementGateway.h"

#include "app/LookedUpText.h"

#include "platform/db/Connection.h"
#include "reports/enforcement/EnfReportSql.h"

namespace qeb::enforcementreports {

namespace {

/// The five amounts of one case, a missing one counting 0.
const QString kCaseTotal = QStringLiteral(
    "coalesce(a.tax_amnt, 0) + coalesce(a.penalty, 0) + coalesce(a.fee_amnt, 0)"
    " + coalesce(a.fine, 0) + coalesce(a.service_fee, 0)");

/// The cashier's name, or the cashier's id where USERS has no row for it.
QString statementCashierName()
{
    // The aliases are fixed: each query that uses this text must call users b and
    // tpx_enforcement_trans a. They join users with LEFT JOIN, so a case whose cashier has no row
    // there is kept.
    return app::userNameOrId(QStringLiteral("b"), QStringLiteral("a.cashier_cd"));
}

} // namespace

// The upper bound is exclusive, so the day after the last is bound: 1 to 31 March binds 1 March
// and 1 April, and a receipt stamped 23:59 on the 31st still counts. The cashier is bound twice
// because each ? takes its own value, and the two dates come first because the paidIn() text
// stands first in the WHERE.
db::Recordset EnfReportStatementGateway::cashierLines(const QDate &from, const QDate &to,
                                                      const QString &cashier, Lines lines)
{
    // Printed lines are numbered as they are delivered, before any sort.
    const QString order = lines == Lines::Shown
                              ? QStringLiteral("ORDER BY a.receipt_dt, a.enf_no, a.cashier_cd")
                              : QString();
    // The window's order uses the stored receipt_dt, not the date it is cast to, so a time of day
    // in it ranks before the case number. ORDER BY 1 then returns the rows by the number they were
    // given.
    return m_cnn.query(
        QStringLiteral("SELECT row_number() OVER (%1) AS rownum,"
                       " a.enf_no, a.regn_no, a.receipt_no, a.receipt_dt::date AS receipt_dt,"
                       " a.fees_head, %2 AS cashier, %4 AS total"
                       " FROM tpx_enforcement_trans a LEFT JOIN users b ON b.user_id = a.cashier_cd"
                       " WHERE %3 AND (?::varchar IS NULL OR a.cashier_cd = ?::varchar)"
                       " ORDER BY 1")
            .arg(order, statementCashierName(), sql::paidIn(), kCaseTotal),
        {from, to.addDays(1), cashier, cashier});
}

// The ORDER BY numbers are positions in the select list: group, receipt day, case and cashier. A
// column added or moved there changes the sort without any error.
db::Recordset EnfReportStatementGateway::groupLines(const QDate &from, const QDate &to)
{
    return m_cnn.query(
        QStringLiteral("SELECT a.enf_no, %1 AS enf_category, a.regn_no, a.receipt_no,"
                       " a.receipt_dt::date AS receipt_dt, a.fees_head, %2 AS cashier,"
                       " %4 AS total"
                       " FROM tpx_enforcement_trans a LEFT JOIN users b ON b.user_id = a.cashier_cd"
                       " WHERE %3 ORDER BY 2, 5, 1, 7")
            .arg(sql::groupOf(), statementCashierName(), sql::paidIn(), kCaseTotal),
        {from, to.addDays(1)});
}

// Grouping is on the shown texts, not the stored ones: categories NULL, '' and 'NA' add up under
// 'NG', and two cashier ids that read as the same name share one line. A case with tax 500, fees
// 100 and nothing else adds 600, as totalOf() turns each missing amount into 0 before adding.
db::Recordset EnfReportStatementGateway::categoryTotals(const QDate &from, const QDate &to)
{
    return m_cnn.query(
        QStringLiteral("SELECT %1 AS enf_category, a.receipt_dt::date AS receipt_dt,"
                       " %4 AS cashier, %2 AS total"
                       " FROM tpx_enforcement_trans a LEFT JOIN users b ON a.cashier_cd = b.user_id"
                       " WHERE %3 GROUP BY 1, 2, 3 ORDER BY 1, 2, 3")
            .arg(sql::groupOf(), sql::totalOf(), sql::paidIn(), statementCashierName()),
        {from, to.addDays(1)});
}

// The receipt date decides, not the day of cancelling: a receipt of 31 March cancelled on 2 April
// belongs to March.
QStringList EnfReportStatementGateway::cancelledReceipts(const QDate &from, const QDate &to,
                                                         const QString &cashier)
{
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT receipt_no FROM tpx_enforcement_receipt_cancel"
                       " WHERE receipt_dt >= ?::date AND receipt_dt < ?::date"
                       " AND (?::varchar IS NULL OR cashier_cd = ?::varchar)"),
        {from, to.addDays(1), cashier, cashier});
    QStringList receipts;
    for (const auto &row : rows.rows())
        receipts << row.at(0).toString();
    return receipts;
}

QStringList EnfReportStatementGateway::officerGroups()
{
    // The categories come back as stored, without the groupOf() rule, so 'NA' stays 'NA' here.
    // This table spells the column enf_catagory, while the cases table has enf_category.
    const db::Recordset rows = m_cnn.query(QStringLiteral(
        "SELECT DISTINCT enf_catagory FROM tpx_enf_officer WHERE enf_catagory IS NOT NULL"
        " ORDER BY enf_catagory"));
    QStringList groups;
    for (const auto &row : rows.rows())
        groups << row.at(0).toString();
    return groups;
}

} // namespace qeb::enforcementreports
