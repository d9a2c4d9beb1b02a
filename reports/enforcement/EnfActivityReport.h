// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>


namespace qeb::enforcementreports {

/**
 * @brief The activity of the paid cases of a period, by enforcement group (seizure-list and
 * suo-moto cases on separate lines) or by the user who booked them (ordinary and suo-moto
 * cases on separate lines), printed on rptEnfUsrWise.
 */
class EnfActivityReport
{
public:
    enum class By { Group, User };

    struct Heading
    {
        QString officeHead;
        QString serverDate; ///< dd-Mon-yyyy
        QString serverTime;
        QString caption;    ///< the preview's title
    };

    /// The printout of @p rows (EnfReportActivityGateway::printedLines, not empty): one detail line
    /// per group (or user and kind) and receipt date, and the period's @p totals in the
    /// footer.
    static report::Report fill(const db::Recordset &rows, const db::Recordset &totals, By by,
                               const QDate &from, const QDate &to, const Heading &heading);
};

} // namespace qeb::enforcementreports
