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

} // namespace qeb::db
