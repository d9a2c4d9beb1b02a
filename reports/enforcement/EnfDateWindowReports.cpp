// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfDateWindowReports.h"

#include "app/AmountInWords.h"
#include "app/ValueText.h"
#include "reports/enforcement/EnfCashierStatementReport.h"
#include "reports/enforcement/EnfReportStatementGateway.h"

#include <QLocale>

#include <cmath>

namespace qeb::enforcementreports {

namespace {

/// "(RS. ", the amount in words with the sub-unit "Paisa", and ")".
QString inWords(double amount)
{
    // The amount goes to the converter as it comes, so a caller that wants whole rupees only must
    // round before calling, as categoryWise does.
    return QStringLiteral("(RS. ") + app::amountToWords(amount, QStringLiteral("Paisa"))
           + QLatin1Char(')');
}

} // namespace

// Reads the lines once, sums them in memory and binds the same lines as the printout's data, so
// the grand total and the printed lines cannot disagree.
std::optional<report::Report> EnfDateWindowReports::categoryWise(
    EnfReportStatementGateway &statements, const QDate &from, const QDate &to,
    const QString &officeHead)
{
    const db::Recordset rows = statements.categoryTotals(from, to);
    // An empty range ends here, before a layout is loaded; the caller gets no report instead of a
    // blank page.
    if (rows.isEmpty())
        return std::nullopt;
    const double grandTotal = EnfCashierStatementReport::total(rows);
    report::Report printout = report::Report::fromResource(
        QStringLiteral("enforcementreports"), QStringLiteral("CategoryWiseCumalative"));
    // The C locale keeps the dates in plain digits whatever language the workstation is set to.
    const QLocale c = QLocale::c();
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblFromDate"),
                        c.toString(from, QStringLiteral("dd-MM-yyyy")));
    printout.setCaption(QStringLiteral("lblToDate"),
                        c.toString(to, QStringLiteral("dd-MM-yyyy")));
    // The figures keep two decimals while the words below do not: a total of 1234.50 prints as
    // "1234.50", but its words are made from 1234, and 1235.50 is worded from 1236.
    printout.setCaption(QStringLiteral("lblGrandTotal"),
                        QString::number(grandTotal, 'f', 2));
    // The words name whole rupees: the total is rounded half to even first.
    printout.setCaption(QStringLiteral("lblInWords"),
                        inWords(std::nearbyint(grandTotal)));
    printout.setData(rows);
    return printout;
}

// Unlike the category-wise printout, this one makes a second read, for the cancelled receipts, and
// shows the total unrounded in its words.
std::optional<report::Report> EnfDateWindowReports::groupWise(EnfReportStatementGateway &statements,
                                                              const QDate &from, const QDate &to,
                                                              const QString &user)
{
    const db::Recordset rows = statements.groupLines(from, to);
    // The test looks at paid cases alone, so a range holding nothing but cancelled receipts gives
    // no report.
    if (rows.isEmpty())
        return std::nullopt;
    const double total = EnfCashierStatementReport::total(rows);
    report::Report printout = report::Report::fromResource(
        QStringLiteral("enforcementreports"), QStringLiteral("rptEnfCollectionGrWise"));
    printout.setCaption(QStringLiteral("lbluser"), user);
    printout.setCaption(QStringLiteral("lblFrDt"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblCLIST"),
                        EnfCashierStatementReport::cancelledLine(
                            statements.cancelledReceipts(from, to)));
    // The count is the number of lines, which holds as long as groupLines gives one line per paid
    // case.
    printout.setCaption(QStringLiteral("lblreceiptCount"),
                        QString::number(rows.recordCount()));
    printout.setCaption(QStringLiteral("lblCashCollection"), app::plainNumber(total));
    // No rounding here: the fraction reaches inWords, which names it in Paisa.
    printout.setCaption(QStringLiteral("lblInWords"),
                        inWords(total));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::enforcementreports
