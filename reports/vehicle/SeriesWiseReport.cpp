// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/SeriesWiseReport.h"

#include "platform/db/Recordset.h"

namespace qeb::vehicle {

namespace {

// Fills the two printed forms of the series-wise approvals from rows the caller has already
// fetched. Each form is loaded from the vehicle resources, gets its captions and then its data,
// and is returned by value. Both word the date range through the same helper, so "01/06/1994" and
// "30/06/1994" print as "From 01/06/1994 To 30/06/1994" on either.
QString fromTo(const SeriesWiseReport::Heading &h)
{
    return QStringLiteral("From ") + h.fromText + QStringLiteral(" To ") + h.toText;
}

} // namespace

report::Report SeriesWiseReport::totals(const db::Recordset &perSeries, qint64 total,
                                        const Heading &h)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("drptSrsWiseTotal"));
    printout.setCaption(QStringLiteral("lblHeader"),
                        QStringLiteral("Series Wise Total Approval of ") + h.fieldText);
    printout.setCaption(QStringLiteral("lblDateRange"), fromTo(h));
    printout.setCaption(QStringLiteral("lblRepDate"), h.dateText);
    printout.setCaption(QStringLiteral("lblRepTime"), h.timeText);
    // The total is the caller's figure and is not summed from perSeries, so both must cover the
    // same approvals.
    printout.setCaption(QStringLiteral("lblTotApproved"), QString::number(total));
    printout.setData(perSeries);
    return printout;
}

std::optional<report::Report> SeriesWiseReport::vehicles(const db::Recordset &rows,
                                                         bool reassignment, const Heading &h,
                                                         const QString &officeHead)
{
    // This stops before a form is loaded; totals has no such test and returns a report even for no
    // rows.
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = report::Report::fromResource(QStringLiteral("vehicle"),
                                                           QStringLiteral("drptSeriesWiseDtl"));
    // One form serves both cases: without reassignment the heading of the old number is blanked.
    printout.setCaption(QStringLiteral("lblOldRegNo"),
                        reassignment ? QStringLiteral("Old Regn No.") : QString());
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblTotalVehicle"), QString::number(rows.recordCount()));
    printout.setCaption(QStringLiteral("lblRepDate"), h.dateText);
    printout.setCaption(QStringLiteral("lblRepTime"), h.timeText);
    printout.setCaption(QStringLiteral("lblRepHdr"),
                        QStringLiteral("Series wise approval of ") + h.fieldText);
    printout.setCaption(QStringLiteral("lblDateRange"), fromTo(h));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::vehicle
