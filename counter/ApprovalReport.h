// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>

#include <optional>

namespace qeb::counter {

class CounterRegistrationStatusGateway;

/// The approvals the vehicle system recorded on one day.
class ApprovalReport
{
public:
    /// New registrations approved that day ('H' or 'Y') whose number begins with D, with
    /// dealer, class and a tax clearance; nothing when there is none.
    static std::optional<report::Report>
    newVehicles(CounterRegistrationStatusGateway &registrations, const QDate &day,
                const QString &officeHead);
    /// Every approval of that day with its purpose and approving user.
    static std::optional<report::Report>
    allVehicles(CounterRegistrationStatusGateway &registrations, const QDate &day,
                const QString &officeHead);
};

} // namespace qeb::counter
