// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/cash/CashMviFeeGateway.h"

#include <QDate>

#include <optional>

namespace qeb::cash {

/// The registration counter's fees of a range of days per purpose description, with the
/// fitness fees and the grand totals.
class MviFeeReport
{
public:
    /// The filled printout, nothing when no fee line of a described purpose lies in the range.
    static std::optional<report::Report> fill(CashMviFeeGateway &gateway, const QDate &from,
                                              const QDate &to, const QString &officeHead);
};

} // namespace qeb::cash
