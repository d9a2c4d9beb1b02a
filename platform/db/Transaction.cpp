// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"

namespace qeb::db {

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
{
    m_connection.begin();
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_connection.rollback();
        } catch (...) {
            // The connection is gone; the server drops the transaction itself.
        }
    }
}

void Transaction::commit()
{
    m_done = true;
    m_connection.commit();
}

void Transaction::rollback()
{
    m_done = true;
    m_connection.rollback();
}

} // namespace qeb::db
