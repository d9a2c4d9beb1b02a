// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/licence/LicSchoolGateway.h"

#include <optional>

namespace qeb::licence {

/// The licences of one or all driving schools by activation or push date
/// (rptDrivingSchoolDeatils).
class LicSchoolReport
{
public:
    /// The licences of @p listing, its total the @p listed lines of the window's list;
    /// nothing when none is found.
    static std::optional<report::Report> fill(LicSchoolGateway &gateway,
                                              const SchoolListing &listing,
                                              const QString &heading, const QString &dateText,
                                              const QString &timeText, int listed);
};

} // namespace qeb::licence
