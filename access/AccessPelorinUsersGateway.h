// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::access {

/**
 * @brief The users of the licence system, read from the usr table of the licence schema.
 * The schema name comes from the settings; it is checked before it is put into a statement
 * (db::DbError when it is empty or not a plain identifier).
 */
class AccessPelorinUsersGateway
{
public:
    /// One licence-system user as the access report prints it.
    struct User
    {
        QString loginId;
        QVariant level;
        QString name;
    };

    AccessPelorinUsersGateway(db::Connection &connection, const QString &schema);

    /// Every user name, ordered by its upper-case form.
    QStringList names();
    /// The first user whose name is @p name (trimmed), or nothing.
    std::optional<User> find(const QString &name);

    /// The designation printed for a user level: "Officer" .. "Clerk", or "Not in Known Group".
    static QString designation(const QVariant &level);

private:
    QString table() const;

    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::access
