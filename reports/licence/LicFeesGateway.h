// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>

namespace qeb::db {
class Connection;
}

namespace qeb::licence {

/// The licence fees collected in a period, summed per payment type, mode and transaction.
class LicFeesGateway
{
public:
    /// Throws db::DbError when @p schema cannot name licence tables.
    LicFeesGateway(db::Connection &connection, const QString &schema);

    /// patype, pamode, trabbrv, feesamt, fineamt, totamt of the payments made on the days
    /// from @p from to @p to: each payment mode's lines, then its "SUB TOTAL" line (blank
    /// mode), and the "GRAND TOTAL" line last (also when there is no payment).
    db::Recordset consolidated(const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::licence
