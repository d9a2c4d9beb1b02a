// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/ShellDatabaseRoleGateway.h"

#include "app/Guarded.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionParams.h"
#include "platform/db/RolePassword.h"
#include "platform/db/Transaction.h"

#include <QVariant>

namespace qeb::shell {

using RoleRefusal = UserAdminOutcome::Refusal;

ShellDatabaseRoleGateway::ShellDatabaseRoleGateway(db::Connection &main, db::Connection &admin)
    : m_main(main)
    , m_admin(admin)
{
}

bool ShellDatabaseRoleGateway::logIn(const AdministratorLogIn &logIn)
{
    m_admin.close();
    // The program's role may create functions in the schemas it works in; the administrator's
    // session must never find one of them instead of the server's own.
    return m_admin.open(db::ConnectionParams::fromString(logIn.connectionString), logIn.user,
                        logIn.password, db::SearchPath::CatalogueOnly)
           == db::OpenStatus::Opened;
}

QString ShellDatabaseRoleGateway::roleStatement(const QString &pattern, const QString &name,
                                                const QString &literal)
{
    // format() quotes the name as an identifier (%I) and the password as a literal (%L).
    const QVariant text = literal.isNull()
        ? m_admin.scalar(QStringLiteral("SELECT pg_catalog.format(?::text, ?::text)"),
                         {pattern, name})
        : m_admin.scalar(QStringLiteral("SELECT pg_catalog.format(?::text, ?::text, ?::text)"),
                         {pattern, name, literal});
    return text.toString();
}

QString ShellDatabaseRoleGateway::applicationRole()
{
    // The program's own role owns its tables (the database itself belongs to the server's
    // administrator); the menu catalogue is one of them.
    return m_admin
        .scalar(QStringLiteral("SELECT pg_catalog.pg_get_userbyid(c.relowner) "
                               "FROM pg_catalog.pg_class c "
                               "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                               "WHERE n.nspname = 'public' AND c.relname = 'tpx_menu_master'"))
        .toString();
}

void ShellDatabaseRoleGateway::grantRoles(const QString &role, bool resource, bool connect,
                                          bool dba)
{
    // Connecting, creating objects and administering: the database, the public schema and
    // the program's own role stand for the three roles of the other server.
    if (connect) {
        m_admin.exec(m_admin.scalar(QStringLiteral("SELECT pg_catalog.format('GRANT CONNECT ON "
                                                   "DATABASE %I TO %I', "
                                                   "pg_catalog.current_database(), ?::text)"),
                                    {role})
                         .toString());
    }
    if (resource) {
        m_admin.exec(
            roleStatement(QStringLiteral("GRANT USAGE, CREATE ON SCHEMA public TO %I"), role));
    }
    if (dba) {
        m_admin.exec(m_admin.scalar(QStringLiteral("SELECT pg_catalog.format('GRANT %I TO %I', "
                                                   "?::text, ?::text)"),
                                    {applicationRole(), role})
                         .toString());
    }
}

std::optional<QString> ShellDatabaseRoleGateway::databaseName(const AdministratorLogIn &login)
{
    try {
        if (!logIn(login))
            return std::nullopt;
        const db::Recordset rs =
            m_admin.query(QStringLiteral("SELECT pg_catalog.current_database() AS instance_name"));
        if (rs.eof())
            return std::nullopt;
        return rs.text(QStringLiteral("instance_name"));
    } catch (const std::exception &e) {
        app::logFailure("the database name", e);
        return std::nullopt;
    }
}

db::Recordset ShellDatabaseRoleGateway::loginRoles(const AdministratorLogIn &login)
{
    if (!logIn(login))
        return db::Recordset::closed(m_admin.openError());
    return m_admin.openRecordset(QStringLiteral(
        "SELECT rolname AS username FROM pg_catalog.pg_roles "
        "WHERE rolcanlogin AND NOT rolsuper AND rolname !~ '^pg_' ORDER BY rolname"));
}

std::optional<db::Recordset> ShellDatabaseRoleGateway::grantedRoles(const QString &role,
                                                                    const AdministratorLogIn &login)
{
    try {
        if (!logIn(login))
            return std::nullopt;
        // Role names are compared without regard to case, as the upper-cased look-up was.
        return m_admin.query(QStringLiteral(
            "SELECT r.rolname AS granted_role FROM pg_catalog.pg_auth_members m "
            "JOIN pg_catalog.pg_roles r ON r.oid = m.roleid "
            "JOIN pg_catalog.pg_roles u ON u.oid = m.member "
            "WHERE pg_catalog.upper(u.rolname) = pg_catalog.upper(?::text) ORDER BY r.rolname"),
            {role});
    } catch (const std::exception &e) {
        app::logFailure("the roles granted", e);
        return std::nullopt;
    }
}

UserAdminOutcome ShellDatabaseRoleGateway::administer(const AdministratorLogIn &login,
                                                      UserAdminOutcome::Refusal failure,
                                                      const std::function<void()> &statements)
{
    if (!logIn(login))
        return UserAdminOutcome::refused(RoleRefusal::ConnectionError);
    try {
        db::Transaction tx(m_admin);
        statements();
        tx.commit();
        return UserAdminOutcome::doneOutcome();
    } catch (const std::exception &e) {
        return UserAdminOutcome::refused(failure, app::errorText(e));
    }
}

UserAdminOutcome ShellDatabaseRoleGateway::createRole(const AdministratorLogIn &login,
                                                      const QString &role,
                                                      const QString &password, bool resource,
                                                      bool connect, bool dba)
{
    return administer(login, RoleRefusal::CannotAdd, [&] {
        // Only the password's verifier goes to the server, never the password itself.
        m_admin.exec(roleStatement(QStringLiteral("CREATE ROLE %I LOGIN PASSWORD %L"), role,
                                   db::scramSha256Verifier(password)));
        grantRoles(role, resource, connect, dba);
    });
}

UserAdminOutcome ShellDatabaseRoleGateway::alterRole(const AdministratorLogIn &login,
                                                     const QString &role,
                                                     const QString &newPassword, bool resource,
                                                     bool connect, bool dba)
{
    if (role.size() < 2)
        return UserAdminOutcome::refused(RoleRefusal::NoUser);
    // The password and the grants of one role change together or not at all.
    return administer(login, RoleRefusal::UpdateError, [&] {
        if (newPassword.size() >= 2) {
            m_admin.exec(roleStatement(QStringLiteral("ALTER ROLE %I PASSWORD %L"), role,
                                       db::scramSha256Verifier(newPassword)));
        }
        grantRoles(role, resource, connect, dba);
    });
}

UserAdminOutcome ShellDatabaseRoleGateway::dropRole(const AdministratorLogIn &login,
                                                    const QString &role)
{
    // The grants this class gives go with the role; a role that still owns objects is
    // refused by the server, which names them.
    return administer(login, RoleRefusal::Failed, [&] {
        for (const char *pattern : {"REVOKE ALL ON DATABASE %2$I FROM %1$I",
                                    "REVOKE ALL ON SCHEMA public FROM %1$I", "DROP ROLE %1$I"}) {
            m_admin.exec(m_admin.scalar(QStringLiteral("SELECT pg_catalog.format(?::text, ?::text, "
                                                       "pg_catalog.current_database())"),
                                        {QString::fromLatin1(pattern), role})
                             .toString());
        }
    });
}

db::Recordset ShellDatabaseRoleGateway::tablespaces()
{
    return m_main.openRecordset(
        QStringLiteral("SELECT spcname AS tablespace_name FROM pg_tablespace ORDER BY spcname"));
}

} // namespace qeb::shell
