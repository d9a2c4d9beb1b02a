// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/TaxRefundReport.h"

namespace qeb::taxreports {

// Turns the refund rows into a printout; an empty set gives nullopt before the layout is loaded,
// which leaves it to the caller to tell the user that nothing was found.
std::optional<report::Report> TaxRefundReport::fill(const db::Recordset &refunds,
                                                    const QString &officeHead)
{
    if (refunds.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("taxreports"), QStringLiteral("TaxRefundReport"));
    printout.setCaption(QStringLiteral("Section2"), QStringLiteral("lblRTOName"), officeHead);
    printout.setData(refunds);
    return printout;
}

} // namespace qeb::taxreports
