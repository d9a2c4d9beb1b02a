// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QStringList>

namespace qeb::db {

class Connection;

/**
 * @brief Serialises writers of one key until the current transaction of @p connection ends:
 * a second connection locking the same key waits for the first one's commit or rollback.
 * Call it inside a db::Transaction (outside one it throws db::DbError), before re-checking
 * what the key guards.
 */
void lockKey(Connection &connection, const QString &key);

/**
 * @brief lockKey() for each of @p keys, in one order whatever the order given (sorted, each
 * once): two transactions locking the same keys typed in opposite orders wait for each other
 * instead of deadlocking.
 */
void lockKeys(Connection &connection, QStringList keys);

/**
 * @brief Holds one key for the session of a connection, across and outside its transactions,
 * until the object goes or the session ends: for work that runs outside a transaction (an
 * index built concurrently) and that one session at a time does. Nothing waits for it: where
 * another session holds the key, held() is false and the work is that session's.
 */
class SessionKeyLock
{
public:
    /// Tries @p key; throws db::DbError when the server cannot be asked.
    SessionKeyLock(Connection &connection, const QString &key);
    ~SessionKeyLock();
    SessionKeyLock(const SessionKeyLock &) = delete;
    SessionKeyLock &operator=(const SessionKeyLock &) = delete;

    bool held() const { return m_held; }

private:
    Connection &m_connection;
    QString m_key;
    bool m_held = false;
};

} // namespace qeb::db
