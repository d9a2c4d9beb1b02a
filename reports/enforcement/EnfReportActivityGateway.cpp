// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfReportActivityGateway.h"

#include "app/LookedUpText.h"

#include "platform/db/Connection.h"
#include "reports/enforcement/EnfReportSql.h"

namespace qeb::enforcementreports {

namespace {

/// The sums of a line: the user-wise report counts a sum of nothing as 0 (its printout shows
/// 0.00), the group-wise one leaves it empty.
QString sumsOf(EnfActivityReport::By by)
{
    // The %1 left in this template takes the column name below: by user, the tax becomes
    // coalesce(sum(a.tax_amnt), 0); by group, sum(a.tax_amnt), which is null when no case of the
    // line has a tax amount.
    const QString sum = by == EnfActivityReport::By::User ? QStringLiteral("coalesce(sum(%1), 0)")
                                                           : QStringLiteral("sum(%1)");
    return QStringLiteral(" count(a.enf_no) AS cnt, %1 AS tax, %2 AS penalty, %3 AS fees,"
                          " %4 AS fine, %5 AS srvfees,")
        .arg(sum.arg(QLatin1String("a.tax_amnt")), sum.arg(QLatin1String("a.penalty")),
             sum.arg(QLatin1String("a.fee_amnt")), sum.arg(QLatin1String("a.fine")),
             sum.arg(QLatin1String("a.service_fee")));
}

// Gives 1 for a suo-moto case, whose number starts with E, and 0 for the others, a missing number
// included. Sorting on it puts ordinary cases first.
QString kindOf()
{
    return QStringLiteral("CASE WHEN substr(a.enf_no, 1, 1) = 'E' THEN 1 ELSE 0 END");
}

/// The line's name: the group (suo-moto cases marked) or the booking user.
QString nameOf(EnfActivityReport::By by)
{
    // The mark is part of the name, so grouping by name already separates the suo-moto cases of a
    // group from its ordinary ones.
    if (by == EnfActivityReport::By::Group)
        return sql::groupOf()
               + QStringLiteral(" || CASE WHEN substr(a.enf_no, 1, 1) = 'E' THEN '(Suo-moto)'"
                                " ELSE '' END");
    // Alias b exists only in the by-user form of source(), so the two functions must branch alike.
    return app::userNameOrId(QStringLiteral("b"), QStringLiteral("a.user_cd"));
}

// The text ends in WHERE, ready for the period condition. The left join keeps a case whose user
// code has no row in users.
QString source(EnfActivityReport::By by)
{
    return by == EnfActivityReport::By::Group
               ? QStringLiteral(" FROM tpx_enforcement_trans a WHERE ")
               : QStringLiteral(" FROM tpx_enforcement_trans a LEFT JOIN users b"
                                " ON b.user_id = a.user_cd WHERE ");
}

// Builds one statement for both groupings. The grouping refers to select columns by position, so
// the name must stay first and the date, when asked for, second.
db::Recordset query(db::Connection &connection, EnfActivityReport::By by, const QDate &from,
                    const QDate &to, bool byDate, const char *nameColumn)
{
    const QString date = byDate ? QStringLiteral(" a.receipt_dt::date AS receipt_dt,")
                                : QString();
    // Lines of one name and day: ordinary cases before suo-moto ones.
    const QString group = byDate ? QStringLiteral(" GROUP BY 1, 2, kind ORDER BY 1, 2, kind")
                                 : QStringLiteral(" GROUP BY 1, kind ORDER BY 1, kind");
    // The end bound is the day after the last: for 1 to 31 March, 1 March and 1 April are bound,
    // so receipts taken at any hour of the 31st count.
    return connection.query(QStringLiteral("SELECT %1 AS %2,%3 %4 %5 AS tot, %6 AS kind %7 %8 %9")
                                .arg(nameOf(by), QLatin1String(nameColumn), date, sumsOf(by),
                                     sql::totalOf(), kindOf(), source(by), sql::paidIn(), group),
                            {from, to.addDays(1)});
}

} // namespace

// The two lists differ in shape: by user there is no receipt date, so a user's whole period falls
// into one line per kind, and the name column is called comments instead of comnt.
db::Recordset EnfReportActivityGateway::lines(By by, const QDate &from, const QDate &to)
{
    return by == By::Group ? query(m_cnn, by, from, to, true, "comnt")
                           : query(m_cnn, by, from, to, false, "comments");
}

// Both groupings come with a date and the name column comnt here, so one set of column names
// serves either printout.
db::Recordset EnfReportActivityGateway::printedLines(By by, const QDate &from, const QDate &to)
{
    return query(m_cnn, by, from, to, true, "comnt");
}

// Without a GROUP BY this gives exactly one row, even for a period without cases, when the count
// and the five sums are 0.
db::Recordset EnfReportActivityGateway::totals(const QDate &from, const QDate &to)
{
    return m_cnn.query(
        QStringLiteral("SELECT count(a.enf_no) AS cnt, coalesce(sum(a.tax_amnt), 0) AS tax,"
                       " coalesce(sum(a.penalty), 0) AS penalty,"
                       " coalesce(sum(a.fee_amnt), 0) AS fees, coalesce(sum(a.fine), 0) AS fine,"
                       " coalesce(sum(a.service_fee), 0) AS srvfees, %1 AS tot"
                       " FROM tpx_enforcement_trans a WHERE %2")
            .arg(sql::totalOf(), sql::paidIn()),
        {from, to.addDays(1)});
}

// Grouping on the date cast brings receipts taken at different hours of a day into one line. The
// five sums may be null; EnfPeriodicalReport::fill reads those as 0.
db::Recordset EnfReportActivityGateway::periodicalLines(const QDate &from, const QDate &to)
{
    return m_cnn.query(
        QStringLiteral("SELECT a.receipt_dt::date AS receipt_dt, a.enf_officer, a.cashier_cd,"
                       " sum(a.tax_amnt) AS tax, sum(a.penalty) AS penalty,"
                       " sum(a.fee_amnt) AS fees, sum(a.fine) AS fine,"
                       " sum(a.service_fee) AS service, count(*) AS cnt, %1 AS total"
                       " FROM tpx_enforcement_trans a WHERE %2"
                       " GROUP BY a.receipt_dt::date, a.enf_officer, a.cashier_cd"
                       " ORDER BY 1, 2, 3")
            .arg(sql::totalOf(), sql::paidIn()),
        {from, to.addDays(1)});
}

} // namespace qeb::enforcementreports
