// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {

class Connection;

/**
 * @brief Serialises writers of one key until the current transaction of @p connection ends:
 * a second connection locking the same key waits for the first one's commit or rollback.
 * Call it inside a db::Transaction (outside one it throws db::DbError), before re-checking
 * what the key guards.
 */
void lockKey(Connection &connection, const QString &key);

} // namespace qeb::db
