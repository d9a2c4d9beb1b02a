// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::db {

class Connection;

/// One unit of work: begins on construction, rolls back on destruction
/// unless commit() was called. Leaving the scope through an exception
/// therefore leaves nothing behind.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    Connection &m_connection;
    bool m_done = false;
};

} // namespace qeb::db
