// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/ShellCashCloseGateway.h"

#include "app/Guarded.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::shell {

// Writes a user's cash-close mark and, when a reason is given, a reopening row in the same
// transaction. A std::exception from the database does not leave recordClose: it becomes a refused
// outcome carrying its text, so callers must look at the outcome.
ShellCashCloseGateway::ShellCashCloseGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

UserAdminOutcome ShellCashCloseGateway::recordClose(const QString &userId, const QDate &closeDate,
                                                    const QString &mark, const QString &reason,
                                                    const QString &reopenedBy)
{
    try {
        db::Transaction tx(m_cnn);
        // An invalid date leaves CLOSE_CASH_DT as stored, so the mark can change while the earlier
        // closing day stays.
        if (closeDate.isValid()) {
            m_cnn.exec(QStringLiteral("UPDATE USERS SET CLOSE_CASH_DT = ?, CLOSE_CASH = ? "
                                      "WHERE USER_ID = ?"),
                       {closeDate, mark, userId});
        } else {
            m_cnn.exec(QStringLiteral("UPDATE USERS SET CLOSE_CASH = ? WHERE USER_ID = ?"),
                       {mark, userId});
        }
        if (!reason.isEmpty()) {
            m_cnn.exec(QStringLiteral("INSERT INTO USER_REOPEN (USER_ID, REOPEN_DT, REASON, "
                                      "REOPEN_BY) VALUES (?, ?, ?, ?)"),
                       {userId, app::workstationToday(), reason, reopenedBy});
        }
        tx.commit();
        return UserAdminOutcome::doneOutcome();
    } catch (const std::exception &e) {
        // A throwing statement skips the commit, so a mark already written is not kept when the
        // reopening row fails.
        return UserAdminOutcome::refused(UserAdminOutcome::Refusal::Failed, app::errorText(e));
    }
}

} // namespace qeb::shell
