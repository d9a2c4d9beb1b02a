// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/ShellUserGateway.h"

#include "app/Guarded.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDate>

#include <optional>
#include <utility>

namespace qeb::shell {

using UserRefusal = UserAdminOutcome::Refusal;

// Maintains users in two places: USERS with its rows in USR_PERMISSIONS, and the older allusers
// table with one Y/N column per right. The changing methods turn a std::exception from their
// statements into a refused outcome, while the reading ones hand back what openRecordset gives.
// Statements that belong together share one transaction, and returning before its commit drops
// them all. Changes to an existing user answer NoUser when he is missing, known from the affected
// row count or, in setOldRights, from a look-up beforehand.
ShellUserGateway::ShellUserGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// A single statement, so it needs no transaction of its own. The password is stored just as passed
// in; any digest has to be made by the caller.
UserAdminOutcome ShellUserGateway::changePassword(const QString &userId, const QString &password)
{
    try {
        // A user who is not there is said, not reported as changed.
        if (m_cnn.exec(QStringLiteral("update users set password = ? where user_id = ?"),
                       {password, userId})
            == 0)
            return UserAdminOutcome::refused(UserRefusal::NoUser);
        return UserAdminOutcome::doneOutcome();
    } catch (const std::exception &e) {
        return UserAdminOutcome::refused(UserRefusal::Failed, app::errorText(e));
    }
}

// Replaces the user's whole permission set: a menu missing from the list is a permission
// withdrawn, and an empty list withdraws them all. For an existing user, the signer and the day go
// only into the new permission rows; DEAL_CD and OP_DT in USERS stay as they were.
UserAdminOutcome ShellUserGateway::saveUser(const QString &userId, const QString &password,
                                            const QStringList &permissions,
                                            const QString &signedBy, bool approve,
                                            const QString &comments, bool newUser)
{
    const QString approval = approve ? QStringLiteral("Y") : QStringLiteral("N");
    // An empty comment is bound as NULL by the database layer.
    const QDate today = app::workstationToday();
    try {
        db::Transaction tx(m_cnn);
        if (newUser) {
            m_cnn.exec(QStringLiteral("INSERT INTO USERS (USER_ID, PASSWORD, COMMENTS, DEAL_CD, "
                                      "OP_DT, APPROVE) VALUES (?, ?, ?, ?, ?, ?)"),
                       {userId, password, comments, signedBy, today, approval});
        }
        // Runs for a new user too, which clears permissions left under the same id before the new
        // ones go in.
        m_cnn.exec(QStringLiteral("DELETE FROM USR_PERMISSIONS WHERE USER_ID = ?"), {userId});
        for (const QString &menu : permissions) {
            m_cnn.exec(QStringLiteral("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, "
                                      "DEAL_CD, OP_DT) VALUES (?, ?, ?, ?)"),
                       {userId, menu, signedBy, today});
        }
        // An empty password means "keep the stored one", so that column is left out of the update
        // instead of being overwritten.
        if (!newUser) {
            const int updated =
                !password.isEmpty()
                    ? m_cnn.exec(QStringLiteral("UPDATE USERS SET APPROVE = ?, PASSWORD = ?, "
                                                "COMMENTS = ? WHERE USER_ID = ?"),
                                 {approval, password, comments, userId})
                    : m_cnn.exec(QStringLiteral("UPDATE USERS SET APPROVE = ?, COMMENTS = ? "
                                                "WHERE USER_ID = ?"),
                                 {approval, comments, userId});
            // Rights of a user who is not there are not kept: the transaction rolls back.
            if (updated == 0)
                return UserAdminOutcome::refused(UserRefusal::NoUser);
        }
        tx.commit();
        return UserAdminOutcome::doneOutcome();
    } catch (const std::exception &e) {
        return UserAdminOutcome::refused(UserRefusal::Failed, app::errorText(e));
    }
}

// Each code means grant (1), withdraw (-1) or leave as it is (any other value). A password shorter
// than two characters leaves the stored one unchanged.
UserAdminOutcome ShellUserGateway::setOldRights(const QString &user, const QString &password,
                                                const OldRightCodes &codes)
{
    try {
        const db::Recordset rs = m_cnn.query(
            QStringLiteral("select username from allusers where username = ?"), {user});
        if (rs.eof())
            return UserAdminOutcome::refused(UserRefusal::NoUser);
    } catch (const std::exception &e) {
        return UserAdminOutcome::refused(UserRefusal::DbError, app::errorText(e));
    }

    // Declared outside the try blocks so that it lives on until the commit in the second one. That
    // split lets a failing statement be told as DbError and a failing commit as Failed.
    std::optional<db::Transaction> tx;
    try {
        tx.emplace(m_cnn);
        if (password.size() >= 2) {
            m_cnn.exec(QStringLiteral("UPDATE allusers SET password = ? WHERE username = ?"),
                       {password, user});
        }
        // The column names are this program's constants, never a caller's text.
        static const char *const columns[] = {
            "administrator", "operator", "registration", "cash",       "backlog",    "tax",
            "permit",        "fitness",  "challan",      "certificates", "statements", "reports",
        };
        bool all = false;
        for (size_t right = 0; right < codes.size(); ++right) {
            const int code = codes[right];
            // The carry outweighs a code of -1. Codes 0, 1, 0, -1 leave administrator alone and
            // write Y to operator, registration and cash, and to every later column. Codes -1, 0,
            // 1, 0 write N to administrator and Y to registration, and leave operator and cash
            // alone.
            const bool granted = code == 1 || all;
            if (!granted && code != -1)
                continue;
            m_cnn.exec(QStringLiteral("UPDATE allusers SET %1 = ? WHERE username = ?")
                           .arg(QLatin1String(columns[right])),
                       {granted ? QStringLiteral("Y") : QStringLiteral("N"), user});
            // Granting administrator or operator carries every right after it; withdrawing
            // either stops the carry.
            if (right <= size_t(OldRight::Operator))
                all = granted;
        }
    } catch (const std::exception &e) {
        return UserAdminOutcome::refused(UserRefusal::DbError, app::errorText(e));
    }
    // Reached only when every update went through; until this commit none of them is kept.
    try {
        tx->commit();
        return UserAdminOutcome::doneOutcome();
    } catch (const std::exception &e) {
        return UserAdminOutcome::refused(UserRefusal::Failed, app::errorText(e));
    }
}

// Permissions are deleted by id whether or not the user row was there.
UserAdminOutcome ShellUserGateway::deleteUser(const QString &userId)
{
    try {
        db::Transaction tx(m_cnn);
        const int deleted =
            m_cnn.exec(QStringLiteral("DELETE FROM users WHERE user_id = ?"), {userId});
        m_cnn.exec(QStringLiteral("DELETE FROM usr_permissions WHERE user_id = ?"), {userId});
        tx.commit();
        // Checked after the commit, so NoUser still leaves stray permissions of that id removed.
        if (deleted == 0)
            return UserAdminOutcome::refused(UserRefusal::NoUser);
        return UserAdminOutcome::doneOutcome();
    } catch (const std::exception &e) {
        return UserAdminOutcome::refused(UserRefusal::Failed, app::errorText(e));
    }
}

UserAdminOutcome ShellUserGateway::recordCashClose(const QString &userId, const QDate &closeDate,
                                                   const QString &mark, const QString &reason,
                                                   const QString &reopenedBy)
{
    try {
        db::Transaction tx(m_cnn);
        // The row count serves as the check that the user exists, with no separate query. An
        // invalid date changes the mark alone and keeps the stored CLOSE_CASH_DT.
        const int updated =
            closeDate.isValid()
                ? m_cnn.exec(QStringLiteral("UPDATE USERS SET CLOSE_CASH_DT = ?, CLOSE_CASH = ? "
                                            "WHERE USER_ID = ?"),
                             {closeDate, mark, userId})
                : m_cnn.exec(QStringLiteral("UPDATE USERS SET CLOSE_CASH = ? WHERE USER_ID = ?"),
                             {mark, userId});
        // A cash close of a user who is not there writes nothing, the reopening reason
        // included.
        if (updated == 0)
            return UserAdminOutcome::refused(UserRefusal::NoUser);
        // The reopening is dated with the workstation's day, not with closeDate, which may be
        // invalid here.
        if (!reason.isEmpty()) {
            m_cnn.exec(QStringLiteral("INSERT INTO USER_REOPEN (USER_ID, REOPEN_DT, REASON, "
                                      "REOPEN_BY) VALUES (?, ?, ?, ?)"),
                       {userId, app::workstationToday(), reason, reopenedBy});
        }
        tx.commit();
        return UserAdminOutcome::doneOutcome();
    } catch (const std::exception &e) {
        return UserAdminOutcome::refused(UserRefusal::Failed, app::errorText(e));
    }
}

db::Recordset ShellUserGateway::roles()
{
    return m_cnn.openRecordset(QStringLiteral("SELECT * FROM ROLE_MASTER"));
}

db::Recordset ShellUserGateway::menus(int roleId)
{
    // Role 0 stands for no filter, so menus of every role come back.
    if (roleId != 0) {
        return m_cnn.openRecordset(
            QStringLiteral("SELECT * FROM MENU_MASTER WHERE ROLES = ? ORDER BY MENU_NAME"),
            {roleId});
    }
    return m_cnn.openRecordset(QStringLiteral("SELECT * FROM MENU_MASTER ORDER BY MENU_NAME"));
}

db::Recordset ShellUserGateway::roleOneUsers()
{
    // DISTINCT is needed because the join gives one row per permission: a user with three menus of
    // role 1 would otherwise be listed three times. Users without such a menu are left out.
    return m_cnn.openRecordset(QStringLiteral(
        "SELECT DISTINCT USERS.* FROM USERS, MENU_MASTER, USR_PERMISSIONS "
        "WHERE MENU_MASTER.INTERNAL_NAME = USR_PERMISSIONS.INTERNAL_NAME "
        "AND MENU_MASTER.ROLES = 1 AND USERS.USER_ID = USR_PERMISSIONS.USER_ID "
        "ORDER BY USERS.USER_ID"));
}

} // namespace qeb::shell
