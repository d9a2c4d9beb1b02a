// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/ShellLogonGateway.h"

#include "platform/db/Connection.h"

namespace qeb::shell {

namespace {

// Builds and runs the logon's queries on one borrowed connection, which must outlive the gateway.
// The permission query is put together from a column list, a shared join and a filter or ordering,
// so the pieces must keep the spaces where they meet. The other reads are self-contained
// statements.
const QString kLogonPermissionColumns = QStringLiteral(
    "SELECT USERS.USER_ID, USERS.PASSWORD, USERS.COMMENTS, USERS.APPROVE, USERS.DEAL_CD, "
    "USERS.OP_DT, USERS.CLOSE_CASH, USR_PERMISSIONS.INTERNAL_NAME, MENU_MASTER.MENU_NAME, "
    "MENU_MASTER.INTERNAL_NAME, MENU_MASTER.ROLES, MENU_MASTER.PARENT_MENU1, "
    "MENU_MASTER.PARENT_MENU2, USERS.CLOSE_CASH_DT ");
const QString kLogonListColumns =
    QStringLiteral("SELECT USERS.*, USR_PERMISSIONS.INTERNAL_NAME, MENU_MASTER.* ");
// Inner joins: a user without a single permission matching a menu yields no row, even when id and
// digest are right. Ends inside the WHERE clause, so a further condition must start with " AND".
const QString kLogonPermissionJoin = QStringLiteral(
    "FROM USERS, USR_PERMISSIONS, MENU_MASTER "
    "WHERE USERS.USER_ID = USR_PERMISSIONS.USER_ID "
    "AND MENU_MASTER.INTERNAL_NAME = USR_PERMISSIONS.INTERNAL_NAME");

} // namespace

ShellLogonGateway::ShellLogonGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// The digest counts only together with a user id. With both, the named columns are read; the other
// two forms take whole rows of USERS and MENU_MASTER.
db::Recordset ShellLogonGateway::permissionRows(const QString &userId, const QString &digest)
{
    // The digest is compared without regard to case: either stored form of it matches.
    if (!userId.isEmpty() && !digest.isEmpty()) {
        return m_cnn.openRecordset(
            kLogonPermissionColumns + kLogonPermissionJoin
                + QStringLiteral(" AND USERS.USER_ID = ? AND lower(USERS.PASSWORD) = lower(?)"),
            {userId, digest});
    }
    if (!userId.isEmpty()) {
        return m_cnn.openRecordset(kLogonListColumns + kLogonPermissionJoin
                                       + QStringLiteral(" AND USERS.USER_ID = ?"),
                                   {userId});
    }
    return m_cnn.openRecordset(kLogonListColumns + kLogonPermissionJoin
                               + QStringLiteral(" ORDER BY USERS.USER_ID"));
}

db::Recordset ShellLogonGateway::userRows(const QString &user, const QString &password)
{
    // A password of one character counts as none and leads to the look-up by id in the other
    // table, whose columns may differ.
    if (password.size() >= 2) {
        return m_cnn.openRecordset(
            QStringLiteral("select * from allusers where username = ? and password = ?"),
            {user, password});
    }
    return m_cnn.openRecordset(QStringLiteral("select * from users where user_id = ?"), {user});
}

db::Recordset ShellLogonGateway::latestVersion()
{
    // An aggregate without GROUP BY gives one row even for an empty table, and coalesce turns its
    // null into 0.
    return m_cnn.openRecordset(
        QStringLiteral("select coalesce(max(ver), 0) as curVer from tpx_kord_version"));
}

db::Recordset ShellLogonGateway::cardGrants(const QString &user)
{
    // Both sides are trimmed, so a stored name padded with blanks still matches. A grant whose
    // slno has no menu row is left out.
    return m_cnn.openRecordset(
        QStringLiteral("SELECT a.slno, b.module FROM tpx_carduser_master a, tpx_menu_master b "
                       "WHERE a.slno = b.slno AND rtrim(ltrim(a.usr)) = ? ORDER BY a.slno"),
        {user.trimmed()});
}

} // namespace qeb::shell
