// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/vehicle/VehicleCancelRegisterGateway.h"

#include <optional>

namespace qeb::vehicle {

/// The printouts of cancelled or registered vehicles: one line per vehicle, or per type and
/// class with the number of vehicles.
class CancelRegisterReport
{
public:
    struct Heading
    {
        QString officeHead;
        QString dateText;
        QString timeText;
    };
    /// Nothing when no vehicle matches.
    static std::optional<report::Report> detail(db::Connection &cnn,
                                                const VehicleCancelRegisterGateway::Criteria &c,
                                                const Heading &h);
    static std::optional<report::Report> summary(db::Connection &cnn,
                                                 const VehicleCancelRegisterGateway::Criteria &c,
                                                 const Heading &h);
    /// The criteria lines printed at the head of both; @p spaced puts a blank after each colon
    /// of the period, type and class lines.
    static QString criteriaText(const VehicleCancelRegisterGateway::Criteria &c, const Heading &h,
                                qint64 count, bool spaced);
};

} // namespace qeb::vehicle
