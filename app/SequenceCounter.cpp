// SPDX-License-Identifier: LicenseRef-QEB
#include "app/SequenceCounter.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace qeb::app {

// Raises one of three counters in tpt_sequence and returns its new value; the kind only selects
// the column, and an unknown kind returns before the database is touched.
qint32 getNextSequence(const QString &kind, db::Connection &connection)
{
    QString column;
    if (kind == QLatin1String("OWNER"))
        column = QStringLiteral("owner_id");
    else if (kind == QLatin1String("FITNESS"))
        column = QStringLiteral("fitness_id");
    else if (kind == QLatin1String("DRAFT"))
        column = QStringLiteral("draft_cd");
    else
        return 0;
    // RETURNING gives the value after the increment: a stored 41 returns 42.
    const QVariant next = connection.scalar(
        QStringLiteral("UPDATE tpt_sequence SET %1 = %1 + 1 RETURNING %1").arg(column));
    if (next.isNull())
        throw db::DbError(QStringLiteral("The counter table tpt_sequence has no row."));
    return qint32(next.toLongLong());
}

} // namespace qeb::app
