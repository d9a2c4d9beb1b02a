// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::access {

/// Look-ups in the vehicle system's user table, by exact value.
class AccessUserLookupGateway
{
public:
    /// COMMENTS (the full name, possibly null) of the user with this id; nothing when none.
    static std::optional<QVariant> comments(db::Connection &connection, const QString &userId);
    /// The id of the first user whose full name is @p name; nothing when none.
    static std::optional<QString> idByName(db::Connection &connection, const QString &name);
};

} // namespace qeb::access
