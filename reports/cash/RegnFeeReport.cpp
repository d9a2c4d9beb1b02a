// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/RegnFeeReport.h"
#include "app/Today.h"

#include "app/RecordsetHelpers.h"

namespace qeb::cash {

// Asks the gateway for one vehicle's collections and puts them into the drptRegnNoWiseReport
// printout. Without rows it returns before the report resource is loaded.
std::optional<report::Report> RegnFeeReport::fill(CashRegnFeeGateway &gateway, const QString &key,
                                                  const QString &officeHead)
{
    const db::Recordset rows = gateway.collections(key, CashRegnFeeGateway::Purpose::Printout);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = report::Report::fromResource(
        QStringLiteral("cash"), QStringLiteral("drptRegnNoWiseReport"));
    printout.setCaption(QStringLiteral("lblToDate"), app::getServerDateText());
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    // The key is printed as the caller passed it, not as a number read back from the rows.
    printout.setCaption(QStringLiteral("lblRegnNo"), key);
    printout.setData(rows);
    return printout;
}

} // namespace qeb::cash
