// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::vehiclerecord {

/**
 * @brief What the gateways of the registration record class and of the road-tax engine stand
 * on (a base holding no SQL of its own): the connection they run their statements on, and
 * read(), the reads that hand a recordset back to their callers (a failing read gives a closed
 * recordset whose first use reports why).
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
