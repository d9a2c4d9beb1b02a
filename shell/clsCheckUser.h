// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "shell/UserAdminOutcome.h"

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
 * A face over the shell's gateways (ShellLogonGateway, ShellUserGateway,
 * ShellDatabaseRoleGateway). Writes answer a UserAdminOutcome and never
 * show a message. The members named for the other server type answer NotSupported (or
 * nothing).
 */
class clsCheckUser
{
public:
    /// Works on @p main (application data) and @p test (role administration).
    clsCheckUser(db::Connection &main, db::Connection &test);
    /// On cnnMain() and cnnTest().
    clsCheckUser();

    /// Rows of the older rights table by name and clear password, or of USERS by id alone
    /// when the password has fewer than two characters.
    db::Recordset checkUser(const QString &strUserName, const QString &strPassword = {});

    // Database roles (the server's own users), on the administrator's typed log-in.
    /// The database's name; nothing when the log-in is refused or the read fails.
    std::optional<QString> getDbNameOracle(const QString &strUserName, const QString &strPassword,
                                           const QString &strCnnStr);
    std::optional<QString> getDbNameSQL(const QString &strUserName, const QString &strPassword,
                                        const QString &strCnnStr);
    db::Recordset getUserNamesOracle(const QString &strUserName, const QString &strPassword,
                                     const QString &strCnnStr);
    db::Recordset getUserNamesSQL(const QString &strUserName, const QString &strPassword,
                                  const QString &strCnnStr);
    UserAdminOutcome addUserOracle(const QString &strUserName, const QString &strPassword,
                                   const QString &strCnnStr, const QString &strNewUserName,
                                   const QString &strNewPassword, const QString &strDefTabSpace,
                                   const QString &strTempTabSpace, bool blnResource,
                                   bool blnConnect, bool blnDBA);
    UserAdminOutcome addUserSQL(const QString &strUserName, const QString &strPassword,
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
    UserAdminOutcome upDateUserOracle(const QString &strUserName, const QString &strCnnStr,
                                      const QString &strPassword,
                                      const QString &strUpUserName = {},
                                      const QString &strNewPassword = {},
                                      bool blnResource = false, bool blnConnect = false,
                                      bool blnDBA = false);
    UserAdminOutcome upDateUserSQL(const QString &strUserName, const QString &strCnnStr,
                                   const QString &strPassword, const QString &strUpUserName = {},
                                   const QString &strNewPassword = {},
                                   const QString &strOldPasswd = {}, bool blnReader = false,
                                   bool blnWriter = false, bool blnOwner = false);

    /// The permission rows of one user whose digest matches (both given), of one user
    /// (no password) or of every user (no user id).
    db::Recordset getAllAppUsers(const QString &strUserID = {}, const QString &strPassword = {});

    // Application users.
    /// @p strPermissions: menus joined by "#", of which the first @p intNoOfPermissions are
    /// granted (more than there are: Failed, nothing written).
    UserAdminOutcome addAppUser(const QString &strUserName, const QString &strPassword,
                                const QString &strPermissions, int intNoOfPermissions,
                                const QString &strLoggedIn, bool blnApprove,
                                const QString &strComments = {}, bool blnNewUsr = false);
    /// Rights codes: 1 grants, -1 withdraws, anything else leaves the right alone.
    UserAdminOutcome updateAppUser(const QString &strUserName, const QString &strPassword = {},
                                   const QString &strComments = {}, int intRegn = 0,
                                   int intTax = 0, int intPmt = 0, int intFit = 0,
                                   int intChaln = 0, int intAdmin = 0, int intFee = 0,
                                   int intBackLog = 0, int intOperator = 0, int intEnbld = 0,
                                   int intReports = 0, int intStmts = 0, int intCerts = 0);
    UserAdminOutcome deleteAppUser(const QString &strUserID);
    /// Drops the database role @p strUserName on the test connection, opened afresh with
    /// the administrator's typed log-in: the program's own role may not administer roles.
    UserAdminOutcome deleteDbUser(const QString &strUserName, const QString &strAdminName,
                                  const QString &strAdminPassword, const QString &strCnnStr);
    db::Recordset getTableSpaceNames();
    UserAdminOutcome changePassword(const QString &strUserName, const QString &strNewPassword);
    db::Recordset getAllRoles();
    db::Recordset getMenus(int intRoleID = 0);
    /// The 32 hexadecimal digits of the MD5 digest of the text's single-byte form.
    static QString MD5String(const QString &p);
    /// @p strCloseDt is stored only when it reads as a date.
    UserAdminOutcome UpdateCashClose(const QString &strUserID, const QString &strCloseDt,
                                     const QString &strCashClose, const QString &strReason = {},
                                     const QString &strReopenUser = {});
    db::Recordset getAllUsers();

private:
    db::Connection &m_main;
    db::Connection &m_test;
};

} // namespace qeb::shell
