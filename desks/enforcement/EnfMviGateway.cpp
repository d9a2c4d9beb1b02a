// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfMviGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcement {

// Keeps the inspector master under a trimmed code: lookups and writes alike strip the blanks at
// the ends of the code before using it. Adding locks the code, asks exists and inserts within one
// transaction, while an update is a single statement that reports by its row count whether it
// found the inspector.
bool EnfMviGateway::exists(const QString &code)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_mvimaster WHERE slno = ?"),
                        {code.trimmed()})
                .isEmpty();
}

bool EnfMviGateway::add(const Inspector &i, const QString &user)
{
    db::Transaction tx(m_cnn);
    // The office's table may keep no key on the code: the code is checked here, under a lock
    // that every add of it takes first, so a code added meanwhile elsewhere is refused.
    db::lockKey(m_cnn, QStringLiteral("inspector-code:") + i.code.trimmed());
    // Leaving here drops the transaction without a commit; no row has been written by then. The
    // check must stay after the lock, or two adds could both find the code free.
    if (exists(i.code))
        return false;
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_mvimaster (slno, mvi_name, mvi_desg, status,"
                              " mvi_usr_id, op_dt) VALUES (?, ?, ?, ?, ?,"
                              " date_trunc('day', localtimestamp))"),
               {i.code.trimmed(), i.name.trimmed(), i.designation.trimmed(), i.status.trimmed(),
                user});
    tx.commit();
    return true;
}

// The code only finds the row and is never changed itself; the saving user and the day are
// overwritten along with the other fields.
bool EnfMviGateway::update(const Inspector &i, const QString &user)
{
    return m_cnn.exec(QStringLiteral("UPDATE tpx_mvimaster SET mvi_name = ?, mvi_desg = ?,"
                                     " status = ?, mvi_usr_id = ?,"
                                     " op_dt = date_trunc('day', localtimestamp)"
                                     " WHERE slno = ?"),
                      {i.name.trimmed(), i.designation.trimmed(), i.status.trimmed(), user,
                       i.code.trimmed()})
           == 1;
}

bool EnfMviGateway::isEmpty()
{
    // One row is enough to answer, so the query stops at the first.
    return m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_mvimaster LIMIT 1")).isEmpty();
}

db::Recordset EnfMviGateway::list()
{
    // The quoted aliases keep their capitals in PostgreSQL and are the column names the recordset
    // carries. ctid is the row's physical place, so an inspector may move in the list after an
    // update.
    return m_cnn.query(QStringLiteral("SELECT slno AS \"CODE\", mvi_name AS \"MVINAME\","
                                      " mvi_desg AS \"DESIGNATION\", status AS \"STATUS\""
                                      " FROM tpx_mvimaster ORDER BY ctid"));
}

std::optional<EnfMviGateway::Inspector> EnfMviGateway::byCode(const QString &code)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT * FROM tpx_mvimaster WHERE slno = ? ORDER BY slno"),
        {code.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    // The texts are trimmed on reading too, so blanks stored around them do not reach the caller.
    return Inspector{rs.text(QStringLiteral("slno")).trimmed(),
                     rs.text(QStringLiteral("mvi_name")).trimmed(),
                     rs.text(QStringLiteral("mvi_desg")).trimmed(),
                     rs.text(QStringLiteral("status")).trimmed()};
}

} // namespace qeb::enforcement
