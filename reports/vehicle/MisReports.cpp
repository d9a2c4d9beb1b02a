// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/MisReports.h"

#include "app/DayText.h"
#include "app/NumberText.h"
#include "app/OfficeHeading.h"
#include "app/ValueText.h"
#include "reports/vehicle/VehicleStatisticsGateway.h"

namespace qeb::vehicle {

namespace {

// Builds the statistical printouts, each from one query of the statistics gateway. The functions
// share a pattern: read the rows, return nothing if none count, load a layout by name, then fill
// its captions and data. Captions are addressed by section and label, so both names must exist in
// the layout that was loaded. What counts as an empty result differs, because some queries add a
// total line of their own.
report::Report layout(const char *name)
{
    return report::Report::fromResource(QStringLiteral("vehicle"), QString::fromLatin1(name));
}

} // namespace

// The kind is passed to the query and also picks layout, heading and the way of counting, so a new
// kind has to be handled in each of these places.
std::optional<report::Report> dayWiseApprovals(db::Connection &cnn, DayWiseKind kind,
                                               const QDate &from, const QDate &to,
                                               const QString &officeHead,
                                               const QString &serverDateText)
{
    const db::Recordset rows = VehicleStatisticsGateway(cnn).dayWiseApprovals(kind, from, to);
    if (rows.isEmpty())
        return std::nullopt;
    // New applications have a layout of their own, with the dates in Section2 and the office in
    // Section4 and no total; they leave here before the counting below.
    if (kind == DayWiseKind::NewApplications) {
        report::Report printout = layout("drptNewRegnDwiseApp");
        const QString header = QStringLiteral("Section2");
        printout.setCaption(header, QStringLiteral("lblFromDate"), app::valueText(from));
        printout.setCaption(header, QStringLiteral("lblToDate"), app::valueText(to));
        printout.setCaption(header, QStringLiteral("lblReportDate"), serverDateText);
        printout.setCaption(QStringLiteral("Section4"), QStringLiteral("lblRTOName"), officeHead);
        printout.setData(rows);
        return printout;
    }
    // A detail row is one registration and counts as 1. In the other kinds a row is a group and
    // its number stands in the field tt: groups of 4 and 6 give 10, as do ten detail rows.
    double total = 0;
    const int count = rows.fieldIndex(QStringLiteral("tt"));
    for (const db::Recordset::Row &row : rows.rows())
        total += kind == DayWiseKind::Detail ? 1.0 : row.value(count).toDouble();
    // Series, class and service share one layout; only the heading tells them apart on paper.
    report::Report printout =
        layout(kind == DayWiseKind::Detail ? "rptNewRegnDtls" : "rptNewRegnSeries");
    // The last branch takes whatever kind is not named before it, so a further kind would be
    // printed as service wise until it gets its own case.
    const QString heading = kind == DayWiseKind::Series  ? QStringLiteral("Report for New Regn.-Series Wise")
                            : kind == DayWiseKind::Class ? QStringLiteral("Report for New Regn.-Class Wise")
                            : kind == DayWiseKind::Detail
                                ? QStringLiteral("Details Report on New Regn.")
                                : QStringLiteral("Report On Regn.-Service Wise");
    const QString header = QStringLiteral("Section4");
    printout.setCaption(header, QStringLiteral("lblHeading"), heading);
    printout.setCaption(header, QStringLiteral("lblDtFrom"), app::valueText(from));
    printout.setCaption(header, QStringLiteral("lblDtTo"), app::valueText(to));
    printout.setCaption(header, QStringLiteral("lblTotNewRegn"), app::plainNumber(total));
    printout.setCaption(header, QStringLiteral("lblRTOName"), officeHead);
    printout.setData(rows);
    return printout;
}

// The first row cannot be taken as proof of data: a result of one row is the roll-up line alone,
// and two rows are the least that give a printout.
std::optional<report::Report> botReport(db::Connection &cnn, const QDate &from,
                                        const QDate &to, const QString &licenceSchema,
                                        const QString &officeHead)
{
    const db::Recordset rows =
        VehicleStatisticsGateway(cnn).userCounts(from, to, licenceSchema);
    // The roll-up always gives its last, empty line: only it means nothing was counted.
    if (rows.recordCount() <= 1)
        return std::nullopt;
    report::Report printout = layout("rptReportBot");
    const QString header = QStringLiteral("Section2");
    printout.setCaption(header, QStringLiteral("lblfrdate"), app::toDayText(from));
    printout.setCaption(header, QStringLiteral("lbltodate"), app::toDayText(to));
    printout.setCaption(header, QStringLiteral("lblRTOName"), officeHead);
    printout.setData(rows);
    return printout;
}

// The side chooses between two queries with different empty results: the licence count has a total
// line even when nothing is pending, the receipts have none. So one licence row means nothing to
// print, while one receipt row is printed. The licence schema is used on the licence side only.
std::optional<report::Report> approvalPending(db::Connection &cnn, bool licenceSide,
                                              bool lastSixMonths, const QString &licenceSchema,
                                              const QString &dateTimeText)
{
    VehicleStatisticsGateway statistics(cnn);
    const db::Recordset rows = licenceSide
                                   ? statistics.pendingLicences(lastSixMonths, licenceSchema)
                                   : statistics.pendingReceipts(lastSixMonths);
    // An empty licence count still rolls up into its total line.
    if (rows.recordCount() <= (licenceSide ? 1 : 0))
        return std::nullopt;
    // The heading is read only once there is something to print. Without it there is no printout
    // either, so a caller cannot take an empty result as proof that nothing is pending.
    const std::optional<app::PrintHead> head = app::readPrintHead(cnn, 1);
    if (!head)
        return std::nullopt;
    report::Report printout = layout("drptApprovalPending");
    const QString header = QStringLiteral("Section2");
    printout.setCaption(header, QStringLiteral("lblhead1"), head->head1);
    printout.setCaption(header, QStringLiteral("lblhead2"), head->head2);
    printout.setCaption(header, QStringLiteral("lblDateTime"), dateTimeText);
    printout.setData(rows);
    return printout;
}

// The dates select the rows, while the two texts are what the paper shows; the caller must keep
// them in step.
std::optional<report::Report> goodsPermits(db::Connection &cnn, const QDate &from,
                                           const QDate &to, const QString &fromText,
                                           const QString &toText, const QString &officeHead,
                                           const QString &dateText, const QString &timeText)
{
    const db::Recordset rows = VehicleStatisticsGateway(cnn).goodsPermits(from, to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = layout("drGoodsPermitReportShow");
    printout.setData(rows);
    const QString header = QStringLiteral("Section2");
    printout.setCaption(header, QStringLiteral("lblFromDate"), fromText);
    printout.setCaption(header, QStringLiteral("lblToDate"), toText);
    // The total is the number of rows, so the query must give one row per permit.
    printout.setCaption(header, QStringLiteral("lblTotal"), QString::number(rows.recordCount()));
    printout.setCaption(header, QStringLiteral("lblRto"), officeHead);
    printout.setCaption(header, QStringLiteral("lblCDate"), dateText);
    printout.setCaption(header, QStringLiteral("lblCTime"), timeText);
    return printout;
}

std::optional<report::Report> feesPerUser(db::Connection &cnn, const QDate &from,
                                          const QDate &to)
{
    // Both halves are kept whole: a cashier's two equal lines are two lines.
    const db::Recordset rows = VehicleStatisticsGateway(cnn).feesPerUser(from, to);
    if (rows.isEmpty())
        return std::nullopt;
    // The grand total is a whole number: the fees are summed exactly, in whole paise (added as
    // binary fractions, large sums miss a half by more than a rounding can tell), and the sum
    // rounded (half to even) once, so no rupee is lost or added by rounding each line.
    qint64 paise = 0;
    // The fee is read by position from the second field. Rounding after the multiplication removes
    // the small binary error of each amount: 100.50 and 200.25 become 10050 and 20025, together
    // 30075.
    for (const db::Recordset::Row &row : rows.rows())
        paise += qRound64(row.at(1).toDouble() * 100);
    // 30075 paise are 300.75 and print as 301. An exact half goes to the even rupee: 300.50 gives
    // 300 and 301.50 gives 302.
    const double total = app::roundHalfEven(double(paise) / 100);
    report::Report printout = layout("rptAllReport");
    // The total is already whole, so the cast drops nothing and the caption shows no decimals.
    printout.setCaption(QStringLiteral("Section1"), QStringLiteral("Label1"),
                        QString::number(qint64(total)));
    printout.setData(rows);
    return printout;
}

// The day only selects the rows; the date on the paper is the text handed in by the caller.
std::optional<report::Report> tempCertificates(db::Connection &cnn, const QDate &day,
                                               const QString &officeHead,
                                               const QString &serverDateText)
{
    const db::Recordset rows = VehicleStatisticsGateway(cnn).tempCertificates(day);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = layout("rptTempBulk");
    printout.setCaption(QStringLiteral("Section2"), QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("Section1"), QStringLiteral("lblRcptDate"), serverDateText);
    printout.setData(rows);
    return printout;
}

} // namespace qeb::vehicle
