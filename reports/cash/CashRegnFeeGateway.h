// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::cash {

/// Everything the program's own desks collected or hold on record for one vehicle.
class CashRegnFeeGateway
{
public:
    enum class Purpose { List, Printout };

    explicit CashRegnFeeGateway(db::Connection &connection);

    /**
     * @brief One row per collection: rownum, rd (date), rn (receipt), am (fee), pn (fine)
     * and md (description: with a blank around the bar in the list, without one in the
     * printout). Rows equal in every column are listed once. Throws DbError.
     */
    db::Recordset collections(const QString &key, Purpose purpose);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::cash
