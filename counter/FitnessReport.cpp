// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/FitnessReport.h"

#include "app/DayText.h"
#include "counter/CounterFitnessGateway.h"

namespace qeb::counter {

// Builds the printout of fitness inspections for a range of days. The rows are fetched first, and
// the layout is loaded only if there are some; the captions are then set and the same rows become
// the report's data.
std::optional<report::Report> FitnessReport::fill(CounterFitnessGateway &inspections,
                                                  const QDate &from, const QDate &to,
                                                  const QString &officer,
                                                  const QString &officeHead, const QDateTime &now)
{
    // Compared as exact text, so a list has to offer allOfficers() itself for this choice to work.
    const bool all = officer == allOfficers();
    // For all inspectors no name is passed on, since the list's first item is a label and not an
    // officer.
    const db::Recordset rows = inspections.inspections(
        from, to, all ? std::nullopt : std::optional<QString>(officer));
    if (rows.isEmpty())
        return std::nullopt;

    report::Report printout =
        report::Report::fromResource(QStringLiteral("counter"), QStringLiteral("rptFitInfo"));
    const QString range = QStringLiteral("From :") + app::toDayText(from) + QStringLiteral("  To :")
                          + app::toDayText(to);
    printout.setCaption(QStringLiteral("lblDatedon"),
                        range + (all ? QStringLiteral(" (All MVI Officer)")
                                     : QStringLiteral(" (MVI Officer :") + officer + QStringLiteral(")")));
    printout.setCaption(QStringLiteral("lblOfficer"),
                        all ? QStringLiteral("Approval Authority") : QString());
    // The total is the number of rows fetched, so it agrees with the data handed over below.
    printout.setCaption(QStringLiteral("lblTotApvd"), QString::number(rows.recordCount()));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblRptDate"), app::toDayText(now.date()));
    printout.setCaption(QStringLiteral("lblRptTime"), app::toClockText(now.time()));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::counter
