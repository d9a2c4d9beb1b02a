// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/NewRegnReceiptReport.h"

#include "app/DayText.h"
#include "app/ValueText.h"
#include "enquiry/EnquiryNewRegnReceiptGateway.h"
#include "platform/db/Recordset.h"

namespace qeb::enquiry {

// Fetches the applications of a period through the gateway passed in and, if there are any, loads
// the report layout, fills its four heading labels and attaches the rows. The period, the report
// date and the office head's name all come from the caller; no clock or setting is read here.
std::optional<report::Report> NewRegnReceiptReport::fill(EnquiryNewRegnReceiptGateway &receipts,
                                                         const QDate &from, const QDate &to,
                                                         const QDate &today,
                                                         const QString &officeHead)
{
    const db::Recordset rows = receipts.applications(from, to);
    // Tested before the layout is loaded, so an empty period costs only the query.
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = report::Report::fromResource(
        QStringLiteral("enquiry"), QStringLiteral("drptNewDWiseAppRcpt"));
    printout.setCaption(QStringLiteral("lblFromDate"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDate"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblReportDate"), app::toDayText(today));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setData(rows);
    return printout;
}

} // namespace qeb::enquiry
