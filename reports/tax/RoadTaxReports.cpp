// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/RoadTaxReports.h"

#include "app/DayText.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::taxreports {

// Turns the road-tax reads into rows and printouts. The static methods build a RoadTaxGateway for
// a single call, so nothing is kept between calls. Both fill() methods take one path: read the
// rows through their sibling method, return nothing if there are none, add up totals by column
// position, load a layout from the taxreports resource, set its captions and pass the same rows to
// setData().
db::Recordset TaxPendingReport::counts(db::Connection &connection, const QDate &from,
                                       const QDate &to)
{
    return RoadTaxGateway(connection).pendingCounts(from, to);
}

std::optional<report::Report> TaxPendingReport::fill(db::Connection &connection,
                                                     const QDate &from, const QDate &to,
                                                     const QString &officeHead)
{
    const db::Recordset rows = counts(connection, from, to);
    // Tested before the layout is loaded. Callers must check the optional before using the report.
    if (rows.isEmpty())
        return std::nullopt;
    // Position 1 is cnt, right after cldsc, so this sum depends on the column order in
    // pendingCounts(). Classes with 12, 3 and 5 vehicles print a total of 20.
    double total = 0;
    for (const db::Recordset::Row &row : rows.rows())
        total += row.value(1).toDouble();
    report::Report printout =
        report::Report::fromResource(QStringLiteral("taxreports"), QStringLiteral("rptTaxPending"));
    printout.setCaption(QStringLiteral("Section4"), QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("Section4"), QStringLiteral("lblDtTax"),
                        QStringLiteral("From - %1 To - %2")
                            .arg(app::toDayText(from), app::toDayText(to)));
    // The print date is the database server's day, so a wrong workstation clock does not show on
    // the paper.
    printout.setCaption(QStringLiteral("Section4"), QStringLiteral("lblToDay"),
                        connection.serverToday().toString(QStringLiteral("dd-MM-yyyy")));
    printout.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTotReg"),
                        app::plainNumber(total));
    printout.setData(rows);
    return printout;
}

db::Recordset RoadTaxReport::lines(db::Connection &connection, const RoadTaxCriteria &criteria)
{
    return RoadTaxGateway(connection).receiptLines(criteria);
}

std::optional<report::Report> RoadTaxReport::fill(db::Connection &connection,
                                                  const RoadTaxCriteria &criteria,
                                                  const QString &officeHead)
{
    // Read once for both totals and lines, so a receipt entered in the meantime cannot make them
    // disagree.
    const db::Recordset rows = lines(connection, criteria);
    if (rows.isEmpty())
        return std::nullopt;
    // An empty amount counts 0.
    double tax = 0;
    double fine = 0;
    for (const db::Recordset::Row &row : rows.rows()) {
        tax += row.value(1).toDouble();
        fine += row.value(2).toDouble();
    }
    report::Report printout =
        report::Report::fromResource(QStringLiteral("taxreports"), QStringLiteral("rptRdTax"));
    const QString header = QStringLiteral("Section2");
    // The criteria line is the caller's own text and is not derived from the other fields, so
    // whoever fills RoadTaxCriteria must keep it in line with the filter.
    printout.setCaption(header, QStringLiteral("lblRepCriteria"),
                        QStringLiteral("REPORT CRITERIA :\r\n") + criteria.text);
    printout.setCaption(header, QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(header, QStringLiteral("lblRptDate"), app::getServerDateText());
    printout.setCaption(header, QStringLiteral("lblRptTime"), app::getServerTimeText());
    const QString footer = QStringLiteral("Section5");
    // Counts receipt lines, not vehicles: two lines of one number count 2.
    printout.setCaption(footer, QStringLiteral("lblTot"), QString::number(rows.recordCount()));
    printout.setCaption(footer, QStringLiteral("lblTotAmt"), app::plainNumber(tax));
    printout.setCaption(footer, QStringLiteral("lblTotFine"), app::plainNumber(fine));
    // Lines with tax 500 and 300 and fines 50 and empty print 800, 50 and 850.
    printout.setCaption(footer, QStringLiteral("lblTotAll"), app::plainNumber(tax + fine));
    printout.setData(rows);
    return printout;
}

db::Recordset CancelledTaxTokens::repeated(db::Connection &connection, const QDate &from,
                                           const QDate &to)
{
    // When nothing repeats, the caller gets an empty Recordset, not an empty optional as from the
    // fill() methods.
    return RoadTaxGateway(connection).repeatedCancellations(from, to);
}

db::Recordset CancelledTaxTokens::monitor(db::Connection &connection, const QDate &from,
                                          const QDate &to)
{
    return RoadTaxGateway(connection).cancellationsWithRepayment(from, to);
}

} // namespace qeb::taxreports
