// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>

#include <optional>

namespace qeb::db {
class Connection;
}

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

    /// The window's list lines: by group, one per group text and receipt date (comnt,
    /// receipt_dt, ...); by user, one per user and kind of case (comments, ...). Each holds
    /// cnt, tax, penalty, fees, fine, srvfees and tot.
    static db::Recordset lines(db::Connection &connection, By by, const QDate &from,
                               const QDate &to);

    /// The printout: one detail line per group (or user and kind) and receipt date, and the
    /// period's totals in the footer. Nothing when no case was paid in the period.
    static std::optional<report::Report> fill(db::Connection &connection, By by,
                                              const QDate &from, const QDate &to,
                                              const Heading &heading);
};

} // namespace qeb::enforcementreports
