// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/KeyLock.h"

#include "platform/db/Connection.h"

namespace qeb::db {

void lockKey(Connection &connection, const QString &key)
{
    connection.query(
        QStringLiteral("SELECT count(*) FROM (SELECT pg_advisory_xact_lock(hashtext(?)))"
                       " AS l"),
        {key});
}

} // namespace qeb::db
