// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/cash/CashRegnFeeGateway.h"

#include <QString>

#include <optional>

namespace qeb::cash {

/// The printout of everything the program's own desks collected for one vehicle.
class RegnFeeReport
{
public:
    /// The filled printout of the vehicle of @p key; nothing when it has no collection.
    /// Throws DbError.
    static std::optional<report::Report> fill(CashRegnFeeGateway &gateway, const QString &key,
                                              const QString &officeHead);
};

} // namespace qeb::cash
