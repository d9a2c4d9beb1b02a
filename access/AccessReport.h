// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <optional>

namespace qeb::access {

class AccessReportGateway;
struct AccessReportDefinition;

/// The printout of one access report: the rights behind one choice under the office heading,
/// the choice, the user's name where the layout prints one, and the server's date and time.
class AccessReport
{
public:
    /**
     * @brief The filled layout of @p definition for @p choice (printed as given, blanks and
     * all); nothing when no rights row matches. @p userName goes to lblUserName of the
     * layouts that print one. Throws DbError.
     */
    static std::optional<report::Report> fill(AccessReportGateway &gateway,
                                              const AccessReportDefinition &definition,
                                              const QString &choice, const QString &userName,
                                              const QString &officeHead);
};

} // namespace qeb::access
