// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// The user ids the report windows offer as cashiers or as the users who did a thing.
class UserIdsService
{
public:
    explicit UserIdsService(db::Connection &connection) : m_cnn(connection) {}

    /// Every user id, ordered without regard to letter case. Throws DbError.
    QStringList userIdsIgnoringCase();
    /// Every user id, in the order the table gives them. Throws DbError.
    QStringList userIdsAsStored();

private:
    QStringList read(const QString &sql);

    db::Connection &m_cnn;
};

} // namespace qeb::app
