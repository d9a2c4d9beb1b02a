// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessPelorinMenuReport.h"

#include "access/ReportStamp.h"

namespace qeb::access {

// Turns one licence-system user, already loaded by AccessPelorinUsersGateway, into a printout,
// without reading the users table itself. The level is translated into a designation first,
// because two captions are built from it. The layout is then loaded, captioned and stamped, and
// gets a single data row with the raw values.
report::Report AccessPelorinMenuReport::fill(const AccessPelorinUsersGateway::User &user,
                                             const QString &choice, const QString &heading,
                                             const QString &officeHead)
{
    const QString designation = AccessPelorinUsersGateway::designation(user.level);
    report::Report printout = report::Report::fromResource(
        QString::fromLatin1(kLayoutArea), QStringLiteral("drptPelorinMenuAccess"));
    printout.setCaption(QStringLiteral("lblRepHdr"), heading);
    printout.setCaption(QStringLiteral("lblDesignation"), designation);
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    // Access is described through the designation alone: level 3 prints "As Per Inspector", and a
    // level without a designation prints "As Per Not in Known Group".
    printout.setCaption(QStringLiteral("lblMenuAccess"), QStringLiteral("As Per ") + designation);
    printout.setCaption(QStringLiteral("lblUserID"), choice);
    printout.setCaption(QStringLiteral("lblLoginID"), user.loginId);
    stampServerDateAndTime(printout);
    // The values must stand in the order of the column names above them. The level goes in as
    // stored, not as its designation.
    printout.setData(report::ReportData(
        {QStringLiteral("usid"), QStringLiteral("uslevel"), QStringLiteral("usaname")},
        {{user.loginId, user.level, user.name}}));
    printout.setTitle(heading);
    return printout;
}

} // namespace qeb::access
