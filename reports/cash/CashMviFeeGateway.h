// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>

namespace qeb::db {
class Connection;
}

namespace qeb::cash {

/// The registration counter's fee lines and fitness fees of a range of days.
class CashMviFeeGateway
{
public:
    explicit CashMviFeeGateway(db::Connection &connection);

    /**
     * @brief One row per purpose description of the fee lines from @p from to the end of
     * @p to, ordered by it: dd (description), tt (fees), tt1 (fines), and beside each the
     * fitness totals fitness_fee and fitness_fine and the grand totals total_fee and
     * total_fine as plain number texts. Fee lines of a purpose without a description have a
     * line under their purpose code. Throws DbError.
     */
    db::Recordset lines(const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::cash
