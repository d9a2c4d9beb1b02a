// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/vehicle/VehicleQueryCriteria.h"

#include <optional>

namespace qeb::vehicle {

/// The two printouts of the dynamic vehicle query.
class DynamicQueryReport
{
public:
    /// One block per selected vehicle (drptFitnessReport); nothing when none is selected.
    static std::optional<report::Report> detail(db::Connection &connection,
                                                const VehicleQueryStatement &statement,
                                                const QString &criteriaText,
                                                const QString &officeHead,
                                                const QString &dateText, const QString &timeText);
    /// The number of selected vehicles per class (drptDynaClsWise); nothing when none.
    static std::optional<report::Report> classWise(db::Connection &connection,
                                                   const VehicleQueryStatement &statement,
                                                   const QString &criteriaText,
                                                   const QString &officeHead);
};

} // namespace qeb::vehicle
