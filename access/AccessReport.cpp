// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReport.h"

#include "access/AccessReportDefinition.h"
#include "access/AccessReportGateway.h"
#include "access/ReportStamp.h"

namespace qeb::access {

// Fills the layout of one access report with the rights behind a choice. The rows are read first,
// so an empty result returns before a layout is loaded, and the caller decides what to tell the
// user. The definition settles which rights are read, which layout is used and whether a name is
// printed.
std::optional<report::Report> AccessReport::fill(AccessReportGateway &gateway,
                                                 const AccessReportDefinition &definition,
                                                 const QString &choice, const QString &userName,
                                                 const QString &officeHead)
{
    const db::Recordset rows = gateway.rows(definition.rights, choice);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QString::fromLatin1(kLayoutArea), definition.layout);
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    // The label keeps the choice as given even where gateway.rows trims it for the comparison: "
    // ABC " finds the rights of "ABC" but prints with its blanks.
    printout.setCaption(QStringLiteral("lblUserID"), choice);
    if (definition.showsName)
        printout.setCaption(QStringLiteral("lblUserName"), userName);
    stampServerDateAndTime(printout);
    printout.setData(rows);
    return printout;
}

} // namespace qeb::access
