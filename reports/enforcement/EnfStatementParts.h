// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcementreports {

/// What the detailed collection statements share: the line of receipts cancelled in the
/// period and the totals of the cases they list.
class EnfStatementParts
{
public:
    /**
     * @brief "CANCELLED  RECEIPT.NO. :   " followed, for each receipt cancelled whose receipt
     * date lies in the period (of @p cashier alone unless it is empty), by a blank, its number
     * and a comma.
     */
    static QString cancelledLine(db::Connection &connection, const QDate &from, const QDate &to,
                                 const QString &cashier = QString());

    /// The sum of column @p field over @p rows, an empty value counting 0.
    static double columnTotal(const db::Recordset &rows, const QString &field);

    /// "(RS. " or the like, the amount in words with the sub-unit "Paisa", and ")".
    static QString inWords(const QString &opening, double amount);
};

} // namespace qeb::enforcementreports
