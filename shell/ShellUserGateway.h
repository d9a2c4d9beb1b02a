// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "shell/UserAdminOutcome.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace qeb::db {
class Connection;
}

namespace qeb::shell {

/// The rights of the older rights table (AllUsers), in the order they are set.
enum class OldRight {
    Administrator, Operator, Registration, Cash, Backlog, Tax,
    Permit, Fitness, Challan, Certificates, Statements, Reports,
};
/// One code per right, in OldRight's order: 1 grants, -1 withdraws, anything else leaves the
/// right alone. An administrator gets every right, an operator every right after his own.
using OldRightCodes = std::array<int, 12>;

/**
 * @brief The application's users: a user with his menu permissions, his password, the rights
 * of the older rights table, his cash close, and the roles and menus they refer to. Every
 * write runs in one transaction on its connection and answers how it ended; nothing is shown.
 */
class ShellUserGateway
{
public:
    explicit ShellUserGateway(db::Connection &connection);

    /// Stores @p password as passed (the logon compares the digest of the typed password).
    UserAdminOutcome changePassword(const QString &userId, const QString &password);
    /**
     * @brief Creates (@p newUser) or updates a user and replaces his menu permissions with
     * @p permissions, dated with the workstation's day and signed by @p signedBy. An empty
     * comment is stored as NULL; an empty password leaves an existing user's alone.
     */
    UserAdminOutcome saveUser(const QString &userId, const QString &password,
                              const QStringList &permissions, const QString &signedBy,
                              bool approve, const QString &comments, bool newUser);
    /// Sets the old rights of @p user; a password of two characters or more replaces his.
    /// NoUser when the old table has no such user, DbError when a statement fails.
    UserAdminOutcome setOldRights(const QString &user, const QString &password,
                                  const OldRightCodes &codes);
    UserAdminOutcome deleteUser(const QString &userId);
    /**
     * @brief Stores the cash-close @p mark (and @p closeDate when it is a date) of @p userId;
     * with a @p reason it also records a reopening by @p reopenedBy on the workstation's day.
     */
    UserAdminOutcome recordCashClose(const QString &userId, const QDate &closeDate,
                                     const QString &mark, const QString &reason,
                                     const QString &reopenedBy);

    db::Recordset roles();
    /// The menus of one role (0: of every role), by caption.
    db::Recordset menus(int roleId = 0);
    /// Each user holding a menu of role 1, once, by user id.
    db::Recordset roleOneUsers();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::shell
