// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfDateWindowReports.h"

#include "app/AmountInWords.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "reports/enforcement/EnfReportSql.h"
#include "reports/enforcement/EnfStatementParts.h"

#include <QLocale>

#include <cmath>

namespace qeb::enforcementreports {

std::optional<report::Report> EnfDateWindowReports::categoryWise(db::Connection &connection,
                                                                 const QDate &from,
                                                                 const QDate &to,
                                                                 const QString &officeHead)
{
    const db::Recordset rows = connection.query(
        QStringLiteral("SELECT %1 AS enf_category, a.receipt_dt::date AS receipt_dt,"
                       " b.comments AS cashier, %2 AS total"
                       " FROM tpx_enforcement_trans a JOIN users b ON a.cashier_cd = b.user_id"
                       " WHERE %3 GROUP BY 1, 2, 3 ORDER BY 1, 2, 3")
            .arg(sql::groupOf(), sql::totalOf(), sql::paidIn()),
        {from, to.addDays(1)});
    if (rows.isEmpty())
        return std::nullopt;
    const double grandTotal = EnfStatementParts::columnTotal(rows, QStringLiteral("total"));
    report::Report printout = report::Report::fromResource(
        QStringLiteral("enforcementreports"), QStringLiteral("CategoryWiseCumalative"));
    const QLocale c = QLocale::c();
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblFromDate"),
                        c.toString(from, QStringLiteral("dd-MM-yyyy")));
    printout.setCaption(QStringLiteral("lblToDate"),
                        c.toString(to, QStringLiteral("dd-MM-yyyy")));
    printout.setCaption(QStringLiteral("lblGrandTotal"),
                        QString::number(grandTotal, 'f', 2));
    // The words name whole rupees: the total is rounded half to even first.
    printout.setCaption(QStringLiteral("lblInWords"),
                        EnfStatementParts::inWords(QStringLiteral("(RS. "),
                                                   std::nearbyint(grandTotal)));
    printout.setData(rows);
    return printout;
}

std::optional<report::Report> EnfDateWindowReports::groupWise(db::Connection &connection,
                                                              const QDate &from, const QDate &to,
                                                              const QString &user)
{
    const db::Recordset rows = connection.query(
        QStringLiteral("SELECT a.enf_no, %1 AS enf_category, a.regn_no, a.receipt_no,"
                       " a.receipt_dt::date AS receipt_dt, a.fees_head, %2 AS cashier,"
                       " coalesce(a.tax_amnt, 0) + coalesce(a.penalty, 0) + coalesce(a.fee_amnt, 0)"
                       " + coalesce(a.fine, 0) + coalesce(a.service_fee, 0) AS total"
                       " FROM tpx_enforcement_trans a LEFT JOIN users b ON b.user_id = a.cashier_cd"
                       " WHERE %3 ORDER BY 2, 5, 1, 7")
            .arg(sql::groupOf(), sql::userName("b", "a.cashier_cd"), sql::paidIn()),
        {from, to.addDays(1)});
    if (rows.isEmpty())
        return std::nullopt;
    const double total = EnfStatementParts::columnTotal(rows, QStringLiteral("total"));
    report::Report printout = report::Report::fromResource(
        QStringLiteral("enforcementreports"), QStringLiteral("rptEnfCollectionGrWise"));
    printout.setCaption(QStringLiteral("lbluser"), user);
    printout.setCaption(QStringLiteral("lblFrDt"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblCLIST"),
                        EnfStatementParts::cancelledLine(connection, from, to));
    printout.setCaption(QStringLiteral("lblreceiptCount"),
                        QString::number(rows.recordCount()));
    printout.setCaption(QStringLiteral("lblCashCollection"), app::plainNumber(total));
    printout.setCaption(QStringLiteral("lblInWords"),
                        EnfStatementParts::inWords(QStringLiteral("(RS. "), total));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::enforcementreports
