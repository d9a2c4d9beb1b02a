// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicFeesReport.h"

#include "platform/db/Recordset.h"
#include "reports/licence/LicenceReports.h"

namespace qeb::licence {

std::optional<report::Report> LicFeesReport::fill(LicFeesGateway &gateway, const QDate &from,
                                                  const QDate &to, const QString &caption,
                                                  const QString &officeHead,
                                                  const QString &dateText,
                                                  const QString &timeText)
{
    const db::Recordset rows = gateway.consolidated(from, to);
    // The grand total line comes even without a payment: only it means there is none.
    if (rows.recordCount() <= 1)
        return std::nullopt;
    report::Report printout = licenceLayout("rptDLFeesConsReport");
    fillPeriodHeader(printout, caption, officeHead, from, to, dateText, timeText);
    printout.setData(rows);
    return printout;
}

} // namespace qeb::licence
