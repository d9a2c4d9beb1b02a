// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qeb::enforcementreports {

/// The detailed account statement of enforcement fees by every cashier or one: the paid cases
/// of the period numbered in the order of receipt date, case and cashier, their total, and the
/// receipts cancelled in the period.
class EnfCashierStatement
{
public:
    /// The sum of the column total of @p rows, an empty value counting 0.
    static double total(const db::Recordset &rows);

    /**
     * @brief "CANCELLED  RECEIPT.NO. :   " followed, for each of @p receipts, by a blank, its
     * number and a comma.
     */
    static QString cancelledLine(const QStringList &receipts);

    /// The printout of @p rows (EnfStatementGateway::cashierLines, not empty) on
    /// rptEnfCollectionAll.
    static report::Report fill(const db::Recordset &rows, const QDate &from, const QDate &to,
                               const QString &dealingAssistant, const QString &officeHead,
                               const QString &cancelledLine);
};

} // namespace qeb::enforcementreports
