// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::taxreports {

/// The user ids the tax report windows offer as cashiers.
class TaxCashierGateway
{
public:
    explicit TaxCashierGateway(db::Connection &connection) : m_cnn(connection) {}

    /// Every user id, in the order of the ids.
    QStringList userIds();
    /// Every user id, ordered without regard to letter case.
    QStringList userIdsIgnoringCase();

private:
    QStringList read(const QString &sql);

    db::Connection &m_cnn;
};

} // namespace qeb::taxreports
