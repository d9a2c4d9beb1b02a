// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcementreports {

/// The periodical collection: one line per collection date, officer and cashier with the
/// number of cases, the five sums and their total (a missing amount counting 0 in the total),
/// printed on rptEnfPrdColl with the column totals.
class EnfPeriodicalReport
{
public:
    /// The printout of @p lines (EnfReportActivityGateway::periodicalLines, not empty); the footer holds the sums of the lines.
    static report::Report fill(const db::Recordset &lines, const QDate &from, const QDate &to,
                               const QString &officeHead, const QString &serverDate,
                               const QString &serverTime);
};

} // namespace qeb::enforcementreports
