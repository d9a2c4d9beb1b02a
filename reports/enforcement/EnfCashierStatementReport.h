// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::enforcementreports {

class EnfReportStatementGateway;

/// The detailed account statement of enforcement fees by every cashier or one: the paid cases
/// of the period numbered in the order of receipt date, case and cashier, their total, and the
/// receipts cancelled in the period.
class EnfCashierStatementReport
{
public:
    /// The sum of the column total of @p rows, an empty value counting 0.
    static double total(const db::Recordset &rows);

    /**
     * @brief "CANCELLED  RECEIPT.NO. :   " followed, for each of @p receipts, by a blank, its
     * number and a comma.
     */
    static QString cancelledLine(const QStringList &receipts);

    /**
     * @brief The printout on rptEnfCollectionAll of the cases paid from @p from to @p to (both
     * whole days) to @p cashier (empty: every cashier), read through @p statements, with the
     * receipts cancelled in the period; @p dealingAssistant is the cashier box's text. Nothing
     * when no case was paid.
     */
    static std::optional<report::Report> fill(EnfReportStatementGateway &statements,
                                              const QDate &from, const QDate &to,
                                              const QString &cashier,
                                              const QString &dealingAssistant,
                                              const QString &officeHead);
};

} // namespace qeb::enforcementreports
