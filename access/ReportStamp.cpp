// SPDX-License-Identifier: LicenseRef-QEB
#include "access/ReportStamp.h"

#include "app/Today.h"
#include "platform/report/Report.h"

namespace qeb::access {

// Fills two labels of a report from the server's clock, with one call for the date and another for
// the time.
void stampServerDateAndTime(report::Report &report)
{
    report.setCaption(QStringLiteral("lblDate"), app::getServerDateText());
    report.setCaption(QStringLiteral("lblTime"), app::getServerTimeText());
}

} // namespace qeb::access
