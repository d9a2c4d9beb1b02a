// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::shell {

/**
 * @brief The user class: the login check and the password digest, the administration of
 * database roles and of the application's users, roles and cash close.
 *
 * Every value is bound as a parameter; role names and passwords that must stand inside a
 * role statement are quoted by the server itself. Members that report by text answer
 * "success" or the failure's text and never show a message.
 */
class clsCheckUser
{
public:
    /// The answer of the members that stand for the other server type.
    static QString notSupported();

    /// Works on @p main (application data) and @p test (role administration).
    clsCheckUser(db::Connection &main, db::Connection &test);
    /// On cnnMain() and cnnTest().
    clsCheckUser();

    /// Rows of the older rights table by name and clear password, or of USERS by id alone
    /// when the password has fewer than two characters.
    db::Recordset checkUser(const QString &strUserName, const QString &strPassword = {});

    // Database roles (the server's own users).
    QString getDbNameOracle(const QString &strUserName, const QString &strPassword,
                            const QString &strCnnStr);
    QString getDbNameSQL(const QString &strUserName, const QString &strPassword,
                         const QString &strCnnStr);
    db::Recordset getUserNamesOracle(const QString &strUserName, const QString &strPassword,
                                     const QString &strCnnStr);
    db::Recordset getUserNamesSQL(const QString &strUserName, const QString &strPassword,
                                  const QString &strCnnStr);
    QString addUserOracle(const QString &strUserName, const QString &strPassword,
                          const QString &strCnnStr, const QString &strNewUserName,
                          const QString &strNewPassword, const QString &strDefTabSpace,
                          const QString &strTempTabSpace, bool blnResource, bool blnConnect,
                          bool blnDBA);
    QString addUserSQL(const QString &strUserName, const QString &strPassword,
                       const QString &strCnnStr, const QString &strNewUserName,
                       const QString &strNewPassword, bool blnReader, bool blnWriter,
                       bool blnOwner);
    /// The roles granted to @p strGetUserName; nothing when anything fails.
    std::optional<db::Recordset> getUserDetailsOracle(const QString &strGetUserName,
                                                      const QString &strUserName,
                                                      const QString &strPassword,
                                                      const QString &strCnnStr);
    std::optional<db::Recordset> getUserDetailsSQL(const QString &strGetUserName,
                                                   const QString &strUserName,
                                                   const QString &strPassword,
                                                   const QString &strCnnStr);
    QString upDateUserOracle(const QString &strUserName, const QString &strCnnStr,
                             const QString &strPassword, const QString &strUpUserName = {},
                             const QString &strNewPassword = {}, bool blnResource = false,
                             bool blnConnect = false, bool blnDBA = false);
    QString upDateUserSQL(const QString &strUserName, const QString &strCnnStr,
                          const QString &strPassword, const QString &strUpUserName = {},
                          const QString &strNewPassword = {}, const QString &strOldPasswd = {},
                          bool blnReader = false, bool blnWriter = false, bool blnOwner = false);

    /// The permission rows of one user whose digest matches (both given), of one user
    /// (no password) or of every user (no user id).
    db::Recordset getAllAppUsers(const QString &strUserID = {}, const QString &strPassword = {});

    // Application users.
    QString addAppUser(const QString &strUserName, const QString &strPassword,
                       const QString &strPermissions, int intNoOfPermissions,
                       const QString &strLoggedIn, bool blnApprove,
                       const QString &strComments = {}, bool blnNewUsr = false);
    /// Rights codes: 1 grants, -1 withdraws, anything else leaves the right alone.
    QString updateAppUser(const QString &strUserName, const QString &strPassword = {},
                          const QString &strComments = {}, int intRegn = 0, int intTax = 0,
                          int intPmt = 0, int intFit = 0, int intChaln = 0, int intAdmin = 0,
                          int intFee = 0, int intBackLog = 0, int intOperator = 0,
                          int intEnbld = 0, int intReports = 0, int intStmts = 0,
                          int intCerts = 0);
    QString deleteAppUser(const QString &strUserID);
    /// Drops the database role @p strUserName on the test connection, opened afresh with
    /// the administrator's typed log-in: the program's own role may not administer roles.
    /// "success", "Connection Error" or the server's reason.
    QString deleteDbUser(const QString &strUserName, const QString &strAdminName,
                         const QString &strAdminPassword, const QString &strCnnStr);
    db::Recordset getTableSpaceNames();
    QString changePassword(const QString &strUserName, const QString &strNewPassword);
    db::Recordset getAllRoles();
    db::Recordset getMenus(int intRoleID = 0);
    /// The 32 hexadecimal digits of the MD5 digest of the text's single-byte form.
    static QString MD5String(const QString &p);
    QString UpdateCashClose(const QString &strUserID, const QString &strCloseDt,
                            const QString &strCashClose, const QString &strReason = {},
                            const QString &strReopenUser = {});
    db::Recordset getAllUsers();

private:
    bool reconnectTest(const QString &strUserName, const QString &strPassword,
                       const QString &strCnnStr);
    /// A role statement with the name quoted as an identifier and the password as a literal,
    /// built by the server from bound values.
    QString roleStatement(const QString &pattern, const QString &name,
                          const QString &literal = {});
    QString applicationRole();
    /// Grants what the other server's CONNECT, RESOURCE and DBA roles gave.
    void grantRoles(const QString &role, bool resource, bool connect, bool dba);

    db::Connection &m_main;
    db::Connection &m_test;
};

} // namespace qeb::shell
