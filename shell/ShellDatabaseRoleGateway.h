// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "shell/UserAdminOutcome.h"

#include <QString>

#include <functional>
#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::shell {

/// The log-in a database administrator types: the program's own role may not administer
/// roles, so every change runs on a connection opened afresh with it.
struct AdministratorLogIn
{
    QString user;
    QString password;
    QString connectionString;
};

/**
 * @brief The server's own log-in roles: the database's name, the roles that log in, the roles
 * granted to one, and creating, changing and dropping one with the grants that stand for
 * connecting, creating objects and administering.
 *
 * Works on the administration connection, reopened with the administrator's log-in for each
 * call (the tablespaces are read on the program's connection). That session finds unqualified
 * names in the server's catalogue alone and names the catalogue's functions in full, so nothing
 * the program's own role created runs with the administrator's rights. Role names are quoted
 * as identifiers by the server's format(%I); a password reaches the server only as its
 * verifier.
 */
class ShellDatabaseRoleGateway
{
public:
    /// @p main for the tablespaces, @p admin for everything else.
    ShellDatabaseRoleGateway(db::Connection &main, db::Connection &admin);

    /// The database the log-in reaches; nothing when it is refused or anything fails.
    std::optional<QString> databaseName(const AdministratorLogIn &logIn);
    /// The roles that may log in, but for superusers and the server's own; a closed
    /// recordset with the reason when the log-in is refused.
    db::Recordset loginRoles(const AdministratorLogIn &logIn);
    /// The roles granted to @p role (compared without regard to case); nothing when
    /// anything fails.
    std::optional<db::Recordset> grantedRoles(const QString &role, const AdministratorLogIn &logIn);
    /// ConnectionError; CannotAdd with the server's reason (nothing kept); done.
    UserAdminOutcome createRole(const AdministratorLogIn &logIn, const QString &role,
                                const QString &password, bool resource, bool connect, bool dba);
    /**
     * @brief A new password (two characters or more) and the chosen grants, together or not
     * at all. NoUser for a role name shorter than two characters, before connecting;
     * ConnectionError; UpdateError with the server's reason; done.
     */
    UserAdminOutcome alterRole(const AdministratorLogIn &logIn, const QString &role,
                               const QString &newPassword, bool resource, bool connect, bool dba);
    /// Takes back this class's grants and drops @p role. ConnectionError; Failed with the
    /// server's reason (a role that still owns objects is refused, named); done.
    UserAdminOutcome dropRole(const AdministratorLogIn &logIn, const QString &role);
    db::Recordset tablespaces();

private:
    bool logIn(const AdministratorLogIn &logIn);
    /// Runs @p statements in one transaction on the administrator's fresh connection:
    /// ConnectionError when the log-in is refused, @p failure with the server's reason when a
    /// statement or the commit fails (nothing kept), else done.
    UserAdminOutcome administer(const AdministratorLogIn &login, UserAdminOutcome::Refusal failure,
                                const std::function<void()> &statements);
    /// A role statement with the name quoted as an identifier and the password as a literal,
    /// built by the server from bound values.
    QString roleStatement(const QString &pattern, const QString &name,
                          const QString &literal = {});
    QString applicationRole();
    /// Grants what the other server's CONNECT, RESOURCE and DBA roles gave.
    void grantRoles(const QString &role, bool resource, bool connect, bool dba);

    db::Connection &m_main;
    db::Connection &m_admin;
};

} // namespace qeb::shell
