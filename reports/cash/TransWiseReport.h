// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/cash/CashTransWiseGateway.h"

#include <QString>

namespace qeb::cash {

/// The receipts behind one transaction of a cashier's transaction-wise summary.
class TransWiseReport
{
public:
    /// One summary row as the list shows it.
    struct Line
    {
        QString transaction;
        QString amount;
        QString receipts;
    };

    /**
     * @brief The filled printout of @p line's receipts under the criteria of the Show that
     * listed it; nothing when the line names no transaction. Throws ReportRefused ("No
     * Records ") when the transaction has no receipt, DbError when a read fails.
     */
    static std::optional<report::Report> fill(CashTransWiseGateway &gateway,
                                              const CashTransWiseGateway::Criteria &shown,
                                              const Line &line);
};

} // namespace qeb::cash
