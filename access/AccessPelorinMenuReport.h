// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "access/AccessPelorinUsersGateway.h"
#include "platform/report/Report.h"

#include <QString>

namespace qeb::access {

/// The licence-system menu access printout of one user: login id, designation and the
/// access that goes with it, all in the page header.
class AccessPelorinMenuReport
{
public:
    /**
     * @brief The filled layout for @p user, found under the name @p choice (printed as
     * given) in the window captioned @p heading.
     */
    static report::Report fill(const AccessPelorinUsersGateway::User &user, const QString &choice,
                               const QString &heading, const QString &officeHead);
};

} // namespace qeb::access
