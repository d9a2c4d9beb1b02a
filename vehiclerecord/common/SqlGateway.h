// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::vehiclerecord {

/**
 * @brief What a gateway of the registration record class stands on: the connection it runs
 * its statements on, and read(), the reads that hand a recordset back to the class's callers
 * (a failing read gives a closed recordset whose first use reports why).
 */
class SqlGateway
{
protected:
    explicit SqlGateway(db::Connection &connection)
        : m_cnn(connection)
    {
    }

    db::Recordset read(const QString &sql, const db::Params &params = {})
    {
        return m_cnn.openRecordset(sql, params);
    }

    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
