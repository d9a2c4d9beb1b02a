// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "shell/UserAdminOutcome.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::shell {

/// A user's cash-close mark and date in USERS, and the reopenings of his cash in USER_REOPEN.
class ShellCashCloseGateway
{
public:
    explicit ShellCashCloseGateway(db::Connection &connection);

    /**
     * @brief Stores @p mark (and @p closeDate when it is a date) for @p userId; with a
     * @p reason it also records a reopening by @p reopenedBy on the workstation's day.
     * One transaction: both or nothing.
     */
    UserAdminOutcome recordClose(const QString &userId, const QDate &closeDate,
                                 const QString &mark, const QString &reason,
                                 const QString &reopenedBy);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::shell
