// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/clsCheckUser.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RecordsetHelpers.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionParams.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/db/RolePassword.h"
#include "platform/db/Transaction.h"

#include <QCryptographicHash>
#include <QDate>

namespace qeb::shell {

namespace {

const QString kSuccess = QStringLiteral("success");

const QString kLoginColumns = QStringLiteral(
    "SELECT USERS.USER_ID, USERS.PASSWORD, USERS.COMMENTS, USERS.APPROVE, USERS.DEAL_CD, "
    "USERS.OP_DT, USERS.CLOSE_CASH, USR_PERMISSIONS.INTERNAL_NAME, MENU_MASTER.MENU_NAME, "
    "MENU_MASTER.INTERNAL_NAME, MENU_MASTER.ROLES, MENU_MASTER.PARENT_MENU1, "
    "MENU_MASTER.PARENT_MENU2, USERS.CLOSE_CASH_DT ");
const QString kListColumns =
    QStringLiteral("SELECT USERS.*, USR_PERMISSIONS.INTERNAL_NAME, MENU_MASTER.* ");
const QString kLoginJoin = QStringLiteral(
    "FROM USERS, USR_PERMISSIONS, MENU_MASTER "
    "WHERE USERS.USER_ID = USR_PERMISSIONS.USER_ID "
    "AND MENU_MASTER.INTERNAL_NAME = USR_PERMISSIONS.INTERNAL_NAME");

} // namespace

QString clsCheckUser::notSupported()
{
    return QStringLiteral("This database type is not supported.");
}

clsCheckUser::clsCheckUser(db::Connection &main, db::Connection &test)
    : m_main(main)
    , m_test(test)
{
}

clsCheckUser::clsCheckUser()
    : clsCheckUser(db::cnnMain(), db::cnnTest())
{
}

QString clsCheckUser::MD5String(const QString &p)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(p.toLatin1(), QCryptographicHash::Md5).toHex());
}

db::Recordset clsCheckUser::getAllAppUsers(const QString &strUserID, const QString &strPassword)
{
    // The digest is compared without regard to case: either stored form of it matches.
    if (!strUserID.isEmpty() && !strPassword.isEmpty()) {
        return m_main.openRecordset(
            kLoginColumns + kLoginJoin
                + QStringLiteral(" AND USERS.USER_ID = ? AND lower(USERS.PASSWORD) = lower(?)"),
            {strUserID, strPassword});
    }
    if (!strUserID.isEmpty()) {
        return m_main.openRecordset(kListColumns + kLoginJoin
                                        + QStringLiteral(" AND USERS.USER_ID = ?"),
                                    {strUserID});
    }
    return m_main.openRecordset(kListColumns + kLoginJoin
                                + QStringLiteral(" ORDER BY USERS.USER_ID"));
}

db::Recordset clsCheckUser::checkUser(const QString &strUserName, const QString &strPassword)
{
    if (strPassword.size() >= 2) {
        return m_main.openRecordset(
            QStringLiteral("select * from allusers where username = ? and password = ?"),
            {strUserName, strPassword});
    }
    return m_main.openRecordset(QStringLiteral("select * from users where user_id = ?"),
                                {strUserName});
}

QString clsCheckUser::changePassword(const QString &strUserName, const QString &strNewPassword)
{
    try {
        m_main.exec(QStringLiteral("update users set password = ? where user_id = ?"),
                    {strNewPassword, strUserName});
        return kSuccess;
    } catch (const std::exception &e) {
        return app::errorText(e);
    }
}

// ---------------------------------------------------------------- database roles

bool clsCheckUser::reconnectTest(const QString &strUserName, const QString &strPassword,
                                 const QString &strCnnStr)
{
    m_test.close();
    return m_test.open(db::ConnectionParams::fromString(strCnnStr), strUserName, strPassword)
           == db::OpenStatus::Opened;
}

QString clsCheckUser::roleStatement(const QString &pattern, const QString &name,
                                    const QString &literal)
{
    // format() quotes the name as an identifier (%I) and the password as a literal (%L).
    const QVariant text = literal.isNull()
        ? m_test.scalar(QStringLiteral("SELECT format(?::text, ?::text)"), {pattern, name})
        : m_test.scalar(QStringLiteral("SELECT format(?::text, ?::text, ?::text)"),
                        {pattern, name, literal});
    return text.toString();
}

QString clsCheckUser::applicationRole()
{
    // The role that owns the database is the program's own role.
    return m_test
        .scalar(QStringLiteral("SELECT pg_get_userbyid(datdba) FROM pg_database "
                               "WHERE datname = current_database()"))
        .toString();
}

void clsCheckUser::grantRoles(const QString &role, bool resource, bool connect, bool dba)
{
    // Connecting, creating objects and administering: the database, the public schema and
    // the program's own role stand for the three roles of the other server.
    if (connect) {
        m_test.exec(m_test.scalar(QStringLiteral("SELECT format('GRANT CONNECT ON DATABASE %I "
                                                 "TO %I', current_database(), ?::text)"),
                                  {role})
                        .toString());
    }
    if (resource) {
        m_test.exec(
            roleStatement(QStringLiteral("GRANT USAGE, CREATE ON SCHEMA public TO %I"), role));
    }
    if (dba) {
        m_test.exec(m_test.scalar(QStringLiteral("SELECT format('GRANT %I TO %I', ?::text, "
                                                 "?::text)"),
                                  {applicationRole(), role})
                        .toString());
    }
}

QString clsCheckUser::getDbNameOracle(const QString &strUserName, const QString &strPassword,
                                      const QString &strCnnStr)
{
    try {
        if (!reconnectTest(strUserName, strPassword, strCnnStr))
            return QStringLiteral("Error");
        const db::Recordset rs =
            m_test.query(QStringLiteral("SELECT current_database() AS instance_name"));
        return rs.eof() ? QStringLiteral("Error") : rs.text(QStringLiteral("instance_name"));
    } catch (const std::exception &) {
        return QStringLiteral("Error");
    }
}

QString clsCheckUser::getDbNameSQL(const QString &, const QString &, const QString &)
{
    return notSupported();
}

db::Recordset clsCheckUser::getUserNamesOracle(const QString &strUserName,
                                               const QString &strPassword,
                                               const QString &strCnnStr)
{
    if (!reconnectTest(strUserName, strPassword, strCnnStr))
        return db::Recordset::closed(m_test.openError());
    return m_test.openRecordset(QStringLiteral(
        "SELECT rolname AS username FROM pg_roles "
        "WHERE rolcanlogin AND NOT rolsuper AND rolname !~ '^pg_' ORDER BY rolname"));
}

db::Recordset clsCheckUser::getUserNamesSQL(const QString &, const QString &, const QString &)
{
    return db::Recordset::closed(notSupported());
}

QString clsCheckUser::addUserOracle(const QString &strUserName, const QString &strPassword,
                                    const QString &strCnnStr, const QString &strNewUserName,
                                    const QString &strNewPassword, const QString &,
                                    const QString &, bool blnResource, bool blnConnect,
                                    bool blnDBA)
{
    // Tablespaces have no counterpart worth setting here: new roles use the database's.
    if (!reconnectTest(strUserName, strPassword, strCnnStr))
        return QStringLiteral("Connection Error");
    try {
        db::Transaction tx(m_test);
        // Only the password's verifier goes to the server, never the password itself.
        m_test.exec(roleStatement(QStringLiteral("CREATE ROLE %I LOGIN PASSWORD %L"),
                                  strNewUserName, db::scramSha256Verifier(strNewPassword)));
        grantRoles(strNewUserName, blnResource, blnConnect, blnDBA);
        tx.commit();
        return kSuccess;
    } catch (const std::exception &e) {
        return QStringLiteral("Cannot Add: ") + app::errorText(e);
    }
}

QString clsCheckUser::addUserSQL(const QString &, const QString &, const QString &,
                                 const QString &, const QString &, bool, bool, bool)
{
    return notSupported();
}

std::optional<db::Recordset> clsCheckUser::getUserDetailsOracle(const QString &strGetUserName,
                                                                const QString &strUserName,
                                                                const QString &strPassword,
                                                                const QString &strCnnStr)
{
    try {
        if (!reconnectTest(strUserName, strPassword, strCnnStr))
            return std::nullopt;
        // Role names are compared without regard to case, as the upper-cased look-up was.
        return m_test.query(QStringLiteral(
            "SELECT r.rolname AS granted_role FROM pg_auth_members m "
            "JOIN pg_roles r ON r.oid = m.roleid JOIN pg_roles u ON u.oid = m.member "
            "WHERE upper(u.rolname) = upper(?) ORDER BY r.rolname"),
            {strGetUserName});
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<db::Recordset> clsCheckUser::getUserDetailsSQL(const QString &, const QString &,
                                                             const QString &, const QString &)
{
    return std::nullopt;
}

QString clsCheckUser::upDateUserOracle(const QString &strUserName, const QString &strCnnStr,
                                       const QString &strPassword, const QString &strUpUserName,
                                       const QString &strNewPassword, bool blnResource,
                                       bool blnConnect, bool blnDBA)
{
    if (strUpUserName.size() < 2)
        return QStringLiteral("No User");
    if (!reconnectTest(strUserName, strPassword, strCnnStr))
        return QStringLiteral("Connection Error");
    try {
        // The password and the grants of one user change together or not at all.
        db::Transaction tx(m_test);
        if (strNewPassword.size() >= 2) {
            m_test.exec(roleStatement(QStringLiteral("ALTER ROLE %I PASSWORD %L"), strUpUserName,
                                      db::scramSha256Verifier(strNewPassword)));
        }
        grantRoles(strUpUserName, blnResource, blnConnect, blnDBA);
        tx.commit();
        return kSuccess;
    } catch (const std::exception &e) {
        return QStringLiteral("Update Error: ") + app::errorText(e);
    }
}

QString clsCheckUser::upDateUserSQL(const QString &, const QString &, const QString &,
                                    const QString &strUpUserName, const QString &,
                                    const QString &, bool, bool, bool)
{
    if (strUpUserName.size() < 2)
        return QStringLiteral("no user");
    return notSupported();
}

QString clsCheckUser::deleteDbUser(const QString &strUserName, const QString &strAdminName,
                                   const QString &strAdminPassword, const QString &strCnnStr)
{
    if (app::globals().intDbType == 1)
        return notSupported();
    if (!reconnectTest(strAdminName, strAdminPassword, strCnnStr))
        return QStringLiteral("Connection Error");
    try {
        // The grants this class gives go with the role; a role that still owns objects is
        // refused by the server, which names them.
        db::Transaction tx(m_test);
        for (const char *pattern : {"REVOKE ALL ON DATABASE %2$I FROM %1$I",
                                    "REVOKE ALL ON SCHEMA public FROM %1$I", "DROP ROLE %1$I"}) {
            m_test.exec(m_test.scalar(QStringLiteral("SELECT format(?::text, ?::text, "
                                                     "current_database())"),
                                      {QString::fromLatin1(pattern), strUserName})
                            .toString());
        }
        tx.commit();
        return kSuccess;
    } catch (const std::exception &e) {
        return app::errorText(e);
    }
}

db::Recordset clsCheckUser::getTableSpaceNames()
{
    return m_main.openRecordset(
        QStringLiteral("SELECT spcname AS tablespace_name FROM pg_tablespace ORDER BY spcname"));
}

// ---------------------------------------------------------------- application users

QString clsCheckUser::addAppUser(const QString &strUserName, const QString &strPassword,
                                 const QString &strPermissions, int intNoOfPermissions,
                                 const QString &strLoggedIn, bool blnApprove,
                                 const QString &strComments, bool blnNewUsr)
{
    const QString approve = blnApprove ? QStringLiteral("Y") : QStringLiteral("N");
    // An empty comment is bound as NULL by the database layer.
    const QDate today = app::workstationToday();
    try {
        db::Transaction tx(m_main);
        if (blnNewUsr) {
            m_main.exec(QStringLiteral("INSERT INTO USERS (USER_ID, PASSWORD, COMMENTS, DEAL_CD, "
                                       "OP_DT, APPROVE) VALUES (?, ?, ?, ?, ?, ?)"),
                        {strUserName, strPassword, strComments, strLoggedIn, today, approve});
        }
        m_main.exec(QStringLiteral("DELETE FROM USR_PERMISSIONS WHERE USER_ID = ?"),
                    {strUserName});
        const QStringList pieces = strPermissions.split(QLatin1Char('#'));
        if (intNoOfPermissions > pieces.size())
            throw db::DbError(QStringLiteral("Subscript out of range"));
        for (int i = 0; i < intNoOfPermissions; ++i) {
            m_main.exec(QStringLiteral("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, "
                                       "DEAL_CD, OP_DT) VALUES (?, ?, ?, ?)"),
                        {strUserName, pieces[i], strLoggedIn, today});
        }
        if (!blnNewUsr) {
            if (!strPassword.isEmpty()) {
                m_main.exec(QStringLiteral("UPDATE USERS SET APPROVE = ?, PASSWORD = ?, "
                                           "COMMENTS = ? WHERE USER_ID = ?"),
                            {approve, strPassword, strComments, strUserName});
            } else {
                m_main.exec(QStringLiteral("UPDATE USERS SET APPROVE = ?, COMMENTS = ? "
                                           "WHERE USER_ID = ?"),
                            {approve, strComments, strUserName});
            }
        }
        tx.commit();
        return kSuccess;
    } catch (const std::exception &e) {
        return app::errorText(e);
    }
}

QString clsCheckUser::updateAppUser(const QString &strUserName, const QString &strPassword,
                                    const QString &, int intRegn, int intTax, int intPmt,
                                    int intFit, int intChaln, int intAdmin, int intFee,
                                    int intBackLog, int intOperator, int, int intReports,
                                    int intStmts, int intCerts)
{
    try {
        const db::Recordset rs = m_main.query(
            QStringLiteral("select username from allusers where username = ?"), {strUserName});
        if (rs.eof())
            return QStringLiteral("No User");
    } catch (const std::exception &) {
        return QStringLiteral("DB Error");
    }

    db::Transaction tx(m_main);
    try {
        auto setRight = [&](const char *column, bool granted) {
            m_main.exec(QStringLiteral("UPDATE allusers SET %1 = ? WHERE username = ?")
                            .arg(QLatin1String(column)),
                        {granted ? QStringLiteral("Y") : QStringLiteral("N"), strUserName});
        };
        if (strPassword.size() >= 2) {
            m_main.exec(QStringLiteral("UPDATE allusers SET password = ? WHERE username = ?"),
                        {strPassword, strUserName});
        }
        // An administrator gets every right, an operator every right after his own.
        bool all = false;
        if (intAdmin == 1) {
            setRight("administrator", true);
            all = true;
        } else if (intAdmin == -1) {
            setRight("administrator", false);
            all = false;
        }
        if (intOperator == 1 || all) {
            setRight("operator", true);
            all = true;
        } else if (intOperator == -1) {
            setRight("operator", false);
            all = false;
        }
        const std::pair<const char *, int> rest[] = {
            {"registration", intRegn}, {"cash", intFee},        {"backlog", intBackLog},
            {"tax", intTax},           {"permit", intPmt},      {"fitness", intFit},
            {"challan", intChaln},     {"certificates", intCerts},
            {"statements", intStmts},  {"reports", intReports},
        };
        for (const auto &[column, code] : rest) {
            if (code == 1 || all)
                setRight(column, true);
            else if (code == -1)
                setRight(column, false);
        }
    } catch (const std::exception &) {
        return QStringLiteral("DB Error");
    }
    try {
        tx.commit();
        return kSuccess;
    } catch (const std::exception &e) {
        return app::errorText(e);
    }
}

QString clsCheckUser::deleteAppUser(const QString &strUserID)
{
    try {
        db::Transaction tx(m_main);
        m_main.exec(QStringLiteral("DELETE FROM users WHERE user_id = ?"), {strUserID});
        m_main.exec(QStringLiteral("DELETE FROM usr_permissions WHERE user_id = ?"), {strUserID});
        tx.commit();
        return kSuccess;
    } catch (const std::exception &e) {
        return app::errorText(e);
    }
}

db::Recordset clsCheckUser::getAllRoles()
{
    return m_main.openRecordset(QStringLiteral("SELECT * FROM ROLE_MASTER"));
}

db::Recordset clsCheckUser::getMenus(int intRoleID)
{
    if (intRoleID != 0) {
        return m_main.openRecordset(
            QStringLiteral("SELECT * FROM MENU_MASTER WHERE ROLES = ? ORDER BY MENU_NAME"),
            {intRoleID});
    }
    return m_main.openRecordset(QStringLiteral("SELECT * FROM MENU_MASTER ORDER BY MENU_NAME"));
}

db::Recordset clsCheckUser::getAllUsers()
{
    return m_main.openRecordset(QStringLiteral(
        "SELECT DISTINCT USERS.* FROM USERS, MENU_MASTER, USR_PERMISSIONS "
        "WHERE MENU_MASTER.INTERNAL_NAME = USR_PERMISSIONS.INTERNAL_NAME "
        "AND MENU_MASTER.ROLES = 1 AND USERS.USER_ID = USR_PERMISSIONS.USER_ID "
        "ORDER BY USERS.USER_ID"));
}

QString clsCheckUser::UpdateCashClose(const QString &strUserID, const QString &strCloseDt,
                                      const QString &strCashClose, const QString &strReason,
                                      const QString &strReopenUser)
{
    try {
        db::Transaction tx(m_main);
        const QDate closeDate = app::parseDateText(strCloseDt);
        if (closeDate.isValid()) {
            m_main.exec(QStringLiteral("UPDATE USERS SET CLOSE_CASH_DT = ?, CLOSE_CASH = ? "
                                       "WHERE USER_ID = ?"),
                        {closeDate, strCashClose, strUserID});
        } else {
            m_main.exec(QStringLiteral("UPDATE USERS SET CLOSE_CASH = ? WHERE USER_ID = ?"),
                        {strCashClose, strUserID});
        }
        if (!strReason.isEmpty()) {
            m_main.exec(QStringLiteral("INSERT INTO USER_REOPEN (USER_ID, REOPEN_DT, REASON, "
                                       "REOPEN_BY) VALUES (?, ?, ?, ?)"),
                        {strUserID, app::workstationToday(), strReason, strReopenUser});
        }
        tx.commit();
        return kSuccess;
    } catch (const std::exception &e) {
        return app::errorText(e);
    }
}

} // namespace qeb::shell
