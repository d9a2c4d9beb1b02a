// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/clsCheckUser.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "shell/ShellDatabaseRoleGateway.h"
#include "shell/ShellLogonGateway.h"
#include "shell/ShellUserGateway.h"

#include <QCryptographicHash>
#include <QDate>

namespace qeb::shell {

using CheckUserRefusal = UserAdminOutcome::Refusal;

// Both connections are kept as references, so they must outlive this object. The gateways are
// built afresh in each call, which leaves no other state between calls.
clsCheckUser::clsCheckUser(db::Connection &main, db::Connection &test)
    : m_main(main)
    , m_test(test)
{
}

clsCheckUser::clsCheckUser()
    : clsCheckUser(db::cnnMain(), db::cnnTest())
{
}

// The text becomes Latin-1 bytes before hashing, and toHex gives lowercase digits. Both are part
// of the result: "é" is the one byte E9 here but C3 A9 in UTF-8, so another encoding would change
// the digest of such a password and stored digests would stop matching.
QString clsCheckUser::MD5String(const QString &p)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(p.toLatin1(), QCryptographicHash::Md5).toHex());
}

db::Recordset clsCheckUser::getAllAppUsers(const QString &strUserID, const QString &strPassword)
{
    return ShellLogonGateway(m_main).permissionRows(strUserID, strPassword);
}

db::Recordset clsCheckUser::checkUser(const QString &strUserName, const QString &strPassword)
{
    return ShellLogonGateway(m_main).userRows(strUserName, strPassword);
}

UserAdminOutcome clsCheckUser::changePassword(const QString &strUserName,
                                              const QString &strNewPassword)
{
    // No digest is made on the way: the text is stored as it comes. Since the logon compares
    // digests, a caller passes MD5String of the new password, not the typed text.
    return ShellUserGateway(m_main).changePassword(strUserName, strNewPassword);
}

// ---------------------------------------------------------------- database roles

std::optional<QString> clsCheckUser::getDbNameOracle(const QString &strUserName,
                                                     const QString &strPassword,
                                                     const QString &strCnnStr)
{
    // The braces build the administrator's log-in in the order user, password, connection text.
    // The gateway is a temporary that gets both connections and lives for this call only.
    return ShellDatabaseRoleGateway(m_main, m_test)
        .databaseName({strUserName, strPassword, strCnnStr});
}

std::optional<QString> clsCheckUser::getDbNameSQL(const QString &, const QString &,
                                                  const QString &)
{
    // The empty answer is the same one getDbNameOracle gives for a refused log-in, so a caller
    // cannot tell the two cases apart by the result.
    return std::nullopt;
}

db::Recordset clsCheckUser::getUserNamesOracle(const QString &strUserName,
                                               const QString &strPassword,
                                               const QString &strCnnStr)
{
    return ShellDatabaseRoleGateway(m_main, m_test)
        .loginRoles({strUserName, strPassword, strCnnStr});
}

db::Recordset clsCheckUser::getUserNamesSQL(const QString &, const QString &, const QString &)
{
    // A recordset has no place for a refusal code, so the closed one is given the refusal's fixed
    // text instead.
    return db::Recordset::closed(UserAdminOutcome::message(CheckUserRefusal::NotSupported));
}

UserAdminOutcome clsCheckUser::addUserOracle(const QString &strUserName,
                                             const QString &strPassword,
                                             const QString &strCnnStr,
                                             const QString &strNewUserName,
                                             const QString &strNewPassword, const QString &,
                                             const QString &, bool blnResource, bool blnConnect,
                                             bool blnDBA)
{
    // Tablespaces have no counterpart worth setting here: new roles use the database's.
    return ShellDatabaseRoleGateway(m_main, m_test)
        .createRole({strUserName, strPassword, strCnnStr}, strNewUserName, strNewPassword,
                    blnResource, blnConnect, blnDBA);
}

UserAdminOutcome clsCheckUser::addUserSQL(const QString &, const QString &, const QString &,
                                          const QString &, const QString &, bool, bool, bool)
{
    return UserAdminOutcome::refused(CheckUserRefusal::NotSupported);
}

// The role being asked about comes first here, ahead of the administrator's log-in; the gateway
// call keeps that order.
std::optional<db::Recordset> clsCheckUser::getUserDetailsOracle(const QString &strGetUserName,
                                                                const QString &strUserName,
                                                                const QString &strPassword,
                                                                const QString &strCnnStr)
{
    return ShellDatabaseRoleGateway(m_main, m_test)
        .grantedRoles(strGetUserName, {strUserName, strPassword, strCnnStr});
}

std::optional<db::Recordset> clsCheckUser::getUserDetailsSQL(const QString &, const QString &,
                                                             const QString &, const QString &)
{
    return std::nullopt;
}

// The connection text comes before the password in this signature, unlike in addUserOracle, while
// the braces below put the password second again. All of them are strings, so a swapped pair would
// compile without a warning.
UserAdminOutcome clsCheckUser::upDateUserOracle(const QString &strUserName,
                                                const QString &strCnnStr,
                                                const QString &strPassword,
                                                const QString &strUpUserName,
                                                const QString &strNewPassword, bool blnResource,
                                                bool blnConnect, bool blnDBA)
{
    return ShellDatabaseRoleGateway(m_main, m_test)
        .alterRole({strUserName, strPassword, strCnnStr}, strUpUserName, strNewPassword,
                   blnResource, blnConnect, blnDBA);
}

UserAdminOutcome clsCheckUser::upDateUserSQL(const QString &, const QString &, const QString &,
                                             const QString &strUpUserName, const QString &,
                                             const QString &, bool, bool, bool)
{
    // The name is tested before the server type is refused: "" or "a" answers NoUser, "ab" answers
    // NotSupported. The reason "no user" makes text() show that spelling in place of "No User".
    if (strUpUserName.size() < 2)
        return UserAdminOutcome::refused(CheckUserRefusal::NoUser, QStringLiteral("no user"));
    return UserAdminOutcome::refused(CheckUserRefusal::NotSupported);
}

// The role to drop comes first and the administrator second, the reverse of the order in which the
// gateway takes them.
UserAdminOutcome clsCheckUser::deleteDbUser(const QString &strUserName,
                                            const QString &strAdminName,
                                            const QString &strAdminPassword,
                                            const QString &strCnnStr)
{
    // This server type is refused before a gateway exists, so the test connection is not touched.
    if (app::globals().intDbType == 1)
        return UserAdminOutcome::refused(CheckUserRefusal::NotSupported);
    return ShellDatabaseRoleGateway(m_main, m_test)
        .dropRole({strAdminName, strAdminPassword, strCnnStr}, strUserName);
}

db::Recordset clsCheckUser::getTableSpaceNames()
{
    return ShellDatabaseRoleGateway(m_main, m_test).tablespaces();
}

// ---------------------------------------------------------------- application users

UserAdminOutcome clsCheckUser::addAppUser(const QString &strUserName, const QString &strPassword,
                                          const QString &strPermissions, int intNoOfPermissions,
                                          const QString &strLoggedIn, bool blnApprove,
                                          const QString &strComments, bool blnNewUsr)
{
    // An empty text holds no permission, not one empty one.
    const QStringList pieces =
        strPermissions.isEmpty() ? QStringList() : strPermissions.split(QLatin1Char('#'));
    // A count beyond the pieces is refused before anything is written. "10#20#30" gives three
    // pieces, so a count of 3 passes and 4 fails; an empty text gives none, so even a count of 1
    // fails.
    if (intNoOfPermissions > pieces.size())
        return UserAdminOutcome::refused(CheckUserRefusal::Failed,
                                         QStringLiteral("Subscript out of range"));
    // With "10#20#30" and a count of 2, only 10 and 20 go on. qMax matters because mid() takes a
    // length of -1 as "all the rest", so a negative count would otherwise grant every piece. A
    // count of 0 saves the user with an empty list, which replaces the permissions he had.
    return ShellUserGateway(m_main).saveUser(strUserName, strPassword,
                                             pieces.mid(0, qMax(intNoOfPermissions, 0)),
                                             strLoggedIn, blnApprove, strComments, blnNewUsr);
}

UserAdminOutcome clsCheckUser::updateAppUser(const QString &strUserName,
                                             const QString &strPassword, const QString &,
                                             int intRegn, int intTax, int intPmt, int intFit,
                                             int intChaln, int intAdmin, int intFee,
                                             int intBackLog, int intOperator, int,
                                             int intReports, int intStmts, int intCerts)
{
    // The codes must stand in OldRight's order, which differs from the parameter order; all are
    // plain ints, so a misplaced one would silently set another right. With intFee = 1 and the
    // rest 0, the fourth slot holds 1 and only Cash is granted.
    const OldRightCodes codes{intAdmin, intOperator, intRegn, intFee,   intBackLog, intTax,
                              intPmt,   intFit,      intChaln, intCerts, intStmts,  intReports};
    return ShellUserGateway(m_main).setOldRights(strUserName, strPassword, codes);
}

UserAdminOutcome clsCheckUser::deleteAppUser(const QString &strUserID)
{
    // Works on application users through the main connection; a role of the database server is
    // dropped by deleteDbUser instead.
    return ShellUserGateway(m_main).deleteUser(strUserID);
}

db::Recordset clsCheckUser::getAllRoles()
{
    return ShellUserGateway(m_main).roles();
}

db::Recordset clsCheckUser::getMenus(int intRoleID)
{
    // The default of 0 passes through unchanged and asks for the menus of every role.
    return ShellUserGateway(m_main).menus(intRoleID);
}

db::Recordset clsCheckUser::getAllUsers()
{
    // The answer is narrower than the method's name: only users holding a menu of role 1 are
    // listed. getAllAppUsers without a user id gives the permission rows of every user.
    return ShellUserGateway(m_main).roleOneUsers();
}

UserAdminOutcome clsCheckUser::UpdateCashClose(const QString &strUserID,
                                               const QString &strCloseDt,
                                               const QString &strCashClose,
                                               const QString &strReason,
                                               const QString &strReopenUser)
{
    // The date text is parsed here because the gateway takes a QDate; the mark is stored whether
    // or not the text reads as a date. With strReason left empty no reopening is recorded, so
    // strReopenUser counts only together with a reason.
    return ShellUserGateway(m_main).recordCashClose(strUserID, app::parseDateText(strCloseDt),
                                                    strCashClose, strReason, strReopenUser);
}

} // namespace qeb::shell
