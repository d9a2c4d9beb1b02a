// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/cash/HeadWiseStatements.h"

#include <optional>

namespace qeb::cash {

/// The head-wise account report: its load-time upkeep of the account heads and its printout.
class HeadWiseReport
{
public:
    explicit HeadWiseReport(db::Connection &connection);

    /// Deletes the heads of purpose code 5509, in a transaction of its own. Throws DbError.
    void deleteObsoleteHeads();
    /// The length of the shortest head text; nothing when there is none.
    std::optional<int> shortestHeadLength();

    /// The filled printout, nothing when the source has no head row in the range.
    std::optional<report::Report> fill(HeadWiseStatements::Source source, const QDate &from,
                                       const QDate &to, const QString &dlSchema,
                                       const QString &officeHead);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::cash
