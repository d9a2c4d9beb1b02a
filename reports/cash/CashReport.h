// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/cash/CashReportGateway.h"

#include <optional>

namespace qeb::cash {

/// The periodical cash report's printouts over one preparation: user-wise, section-wise or
/// the logged-in user's own sections.
class CashReport
{
public:
    using ReportType = CashReportGateway::ReportType;

    /// The three report types as the window's list offers them, in its order.
    static QStringList typeTexts();
    /// The type of a list text (compared exactly), nothing for any other text.
    static std::optional<ReportType> typeOf(const QString &text);

    /// The filled printout, nothing when it has no line for @p from.
    static std::optional<report::Report> fill(CashReportGateway &gateway, ReportType type,
                                              const QDate &from, const QDate &to,
                                              const QString &currentUser,
                                              const QString &officeHead);
};

} // namespace qeb::cash
