// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessUserLookupGateway.h"

#include "platform/db/Connection.h"

namespace qeb::access {

namespace {

/// The first row's only column; nothing when there is no row.
std::optional<QVariant> firstUserValue(db::Connection &connection, const QString &sql,
                                       const QString &value)
{
    // The value is bound to the ? mark apart from the SQL text, so a quote in a name needs no
    // escaping.
    db::Recordset rs = connection.query(sql, {value});
    if (rs.isEmpty())
        return std::nullopt;
    rs.moveFirst();
    return rs.value(0);
}

} // namespace

// The result has two layers: nothing means no such user, while a null QVariant inside it means the
// user exists with no comments stored. Callers must test both.
std::optional<QVariant> AccessUserLookupGateway::comments(db::Connection &connection,
                                                          const QString &userId)
{
    return firstUserValue(connection,
                          QStringLiteral("SELECT comments FROM users WHERE user_id = ?"), userId);
}

// Reads one row at most, even when several users share the name.
std::optional<QString> AccessUserLookupGateway::idByName(db::Connection &connection,
                                                         const QString &name)
{
    const std::optional<QVariant> id = firstUserValue(
        connection, QStringLiteral("SELECT user_id FROM users WHERE comments = ? LIMIT 1"), name);
    if (!id)
        return std::nullopt;
    // A null user_id comes out as an empty string, not as nothing.
    return id->toString();
}

} // namespace qeb::access
