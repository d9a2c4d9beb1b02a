// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessUserLookupGateway.h"

#include "platform/db/Connection.h"

namespace qeb::access {

std::optional<QVariant> AccessUserLookupGateway::comments(db::Connection &connection,
                                                          const QString &userId)
{
    db::Recordset rs = connection.query(
        QStringLiteral("SELECT comments FROM users WHERE user_id = ?"), {userId});
    if (rs.isEmpty())
        return std::nullopt;
    rs.moveFirst();
    return rs.value(QStringLiteral("comments"));
}

std::optional<QString> AccessUserLookupGateway::idByName(db::Connection &connection,
                                                         const QString &name)
{
    db::Recordset rs = connection.query(
        QStringLiteral("SELECT user_id FROM users WHERE comments = ? LIMIT 1"), {name});
    if (rs.isEmpty())
        return std::nullopt;
    rs.moveFirst();
    return rs.text(QStringLiteral("user_id"));
}

} // namespace qeb::access
