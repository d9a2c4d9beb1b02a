// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The approvals the vehicle system recorded on one day.
class ApprovalReport
{
public:
    /// New registrations approved that day ('H' or 'Y') whose number begins with D, with
    /// dealer, class and a tax clearance; nothing when there is none.
    static std::optional<report::Report> newVehicles(db::Connection &connection, const QDate &day,
                                                     const QString &officeHead);
    /// Every approval of that day with its purpose and approving user.
    static std::optional<report::Report> allVehicles(db::Connection &connection, const QDate &day,
                                                     const QString &officeHead);
};

} // namespace qeb::counter
