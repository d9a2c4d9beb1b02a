// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicenceReports.h"

#include "app/DayText.h"

namespace qeb::licence {

// Shared pieces of the licence printouts: loading a layout by name from the "licence" resources,
// writing a day with slashes, and putting title, office, period and print time into a report's
// page header.
report::Report licenceLayout(const char *name)
{
    return report::Report::fromResource(QStringLiteral("licence"), QString::fromLatin1(name));
}

QString slashedDay(const QDate &day)
{
    // QDate::toString returns an empty string for an invalid day, so such a day prints as nothing.
    return day.toString(QStringLiteral("dd/MM/yyyy"));
}

void fillPeriodHeader(report::Report &printout, const QString &title, const QString &officeHead,
                      const QDate &from, const QDate &to, const QString &dateText,
                      const QString &timeText)
{
    // The six captions are addressed by section and label name, so these names must match the ones
    // in the layout.
    const QString header = QStringLiteral("Section2");
    printout.setCaption(header, QStringLiteral("lblRptHdr"), title);
    printout.setCaption(header, QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(header, QStringLiteral("lblFrmDt"), app::toDayText(from));
    printout.setCaption(header, QStringLiteral("lblToDt"), app::toDayText(to));
    printout.setCaption(header, QStringLiteral("lblRptDate"), dateText);
    printout.setCaption(header, QStringLiteral("lblRptTime"), timeText);
}

} // namespace qeb::licence
