// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/cash/CashHeadWiseGateway.h"

#include <optional>

namespace qeb::cash {

/// The head-wise account report's printout.
class HeadWiseReport
{
public:
    /// The filled printout, nothing when the source has no head row in the range.
    static std::optional<report::Report> fill(CashHeadWiseGateway &gateway,
                                              HeadWiseStatements::Source source,
                                              const QDate &from, const QDate &to,
                                              const QString &dlSchema,
                                              const QString &officeHead);
};

} // namespace qeb::cash
