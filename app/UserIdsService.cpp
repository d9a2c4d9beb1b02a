// SPDX-License-Identifier: LicenseRef-QEB
#include "app/UserIdsService.h"

#include "platform/db/Connection.h"

namespace qeb::app {

// Lists the user ids over the connection given at construction; both public methods differ only in
// their SQL and share read, which runs it and takes the first column of each row.
QStringList UserIdsService::userIdsIgnoringCase()
{
    return read(QStringLiteral("SELECT user_id FROM users ORDER BY upper(user_id)"));
}

QStringList UserIdsService::userIdsAsStored()
{
    return read(QStringLiteral("SELECT user_id FROM users"));
}

QStringList UserIdsService::read(const QString &sql)
{
    QStringList ids;
    const db::Recordset users = m_cnn.query(sql);
    for (const db::Recordset::Row &row : users.rows())
        ids << row.value(0).toString();
    return ids;
}

} // namespace qeb::app
