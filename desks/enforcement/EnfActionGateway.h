// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The enforcement action entry: its three lists and the rows it adds.
class EnfActionGateway
{
public:
    struct Action
    {
        QString receiptNo; ///< trimmed when stored
        QString regnNo;    ///< stored as typed
        QString inspector;
        QString remarks;
        QString actionTypes; ///< comma-joined
        QString jobTypes;    ///< comma-joined
    };

    explicit EnfActionGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The fee purposes' descriptions, each once, trimmed.
    QStringList actionTypes();
    /// The enforcement jobs, trimmed, duplicates included.
    QStringList jobTypes();
    /// Every inspector's name as stored.
    QStringList inspectorNames();

    /**
     * @brief Adds @p action saved by @p user; false, with nothing written,
     * when a stored action has the same trimmed receipt number and the same
     * registration number.
     */
    bool add(const Action &action, const QString &user);

private:
    QStringList column(const QString &sql, bool trimmed);

    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
