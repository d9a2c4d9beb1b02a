// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>

#include <optional>

namespace qeb::enforcementreports {

class EnfReportStatementGateway;

/// The two printouts of the enforcement date window.
class EnfDateWindowReports
{
public:
    /**
     * @brief The category-wise cumulative collection: one line per group, receipt date and
     * cashier's name with the sum of the paid cases' five amounts, and the grand total of the
     * lines in figures and (whole rupees) in words. Nothing when no paid case has a cashier
     * on record in the range.
     */
    static std::optional<report::Report> categoryWise(EnfReportStatementGateway &statements,
                                                      const QDate &from, const QDate &to,
                                                      const QString &officeHead);

    /**
     * @brief The group-wise detailed account statement: every paid case of the range by
     * group, receipt date and case number, the count and total of those cases, and the
     * receipts cancelled in the range. Nothing when no case was paid in the range.
     */
    static std::optional<report::Report> groupWise(EnfReportStatementGateway &statements,
                                                   const QDate &from, const QDate &to,
                                                   const QString &user);
};

} // namespace qeb::enforcementreports
