// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/KeyLock.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace qeb::db {

// The lock is taken on the key's 32-bit hash, so two different keys with the same hash also wait
// for each other.
void lockKey(Connection &connection, const QString &key)
{
    // Outside a transaction the lock would end with its own statement.
    if (!connection.inTransaction())
        throw DbError(QStringLiteral("A key is locked only inside a transaction."));
    static const Statement kLock(
        QStringLiteral("SELECT count(*) FROM (SELECT pg_advisory_xact_lock(hashtext(?))) AS l"));
    connection.query(kLock, {key});
}

void lockKeys(Connection &connection, QStringList keys)
{
    // The keys "b", "a", "b" are locked as "a", then "b".
    keys.sort();
    keys.removeDuplicates();
    for (const QString &key : keys)
        lockKey(connection, key);
}

SessionKeyLock::SessionKeyLock(Connection &connection, const QString &key)
    : m_connection(connection)
    , m_key(key)
{
    // Answers at once instead of waiting. The server counts session locks, so a second try by the
    // same session succeeds and needs a release of its own.
    static const Statement kTry(QStringLiteral("SELECT pg_try_advisory_lock(hashtext(?))"));
    m_held = connection.scalar(kTry, {key}).toBool();
}

SessionKeyLock::~SessionKeyLock()
{
    if (!m_held)
        return;
    static const Statement kRelease(QStringLiteral("SELECT pg_advisory_unlock(hashtext(?))"));
    // A destructor is noexcept by default: a DbError leaving it would end the program.
    try {
        m_connection.scalar(kRelease, {m_key});
    } catch (const DbError &) {
        // A session that is gone holds nothing any more.
    }
}

} // namespace qeb::db
