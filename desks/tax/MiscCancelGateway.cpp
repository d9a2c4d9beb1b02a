// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/MiscCancelGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::tax {

// Finds and cancels a single arrear receipt. lookUp() only reads, to show the amount before the
// user decides; cancel() relies on nothing found earlier and tests the receipt again inside a
// transaction, since it may have changed in between. Both trim the typed number and compare it
// with the trimmed column, so padding on either side does not matter. Their outcome is a Refusal,
// which message() turns into the text for the user.
QString MiscCancelGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Blocked:
        return QStringLiteral("The Receipt Has Been Blocked. !!!");
    case Refusal::NotFound:
        return QStringLiteral("There Is No Such Receipt No./Receipt Already Cancel !!!");
    case Refusal::NoRemark:
        return QStringLiteral("Please Insert The Remark !!!");
    case Refusal::NotToday:
        return QStringLiteral("Receipt No. Can't Be Canceled (Not Today's Receipt) !!!");
    }
    return {};
}

MiscCancelGateway::MiscCancelGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

MiscCancelGateway::Found MiscCancelGateway::lookUp(const QString &typed)
{
    Found f;
    const QString number = typed.trimmed();
    // The query has no FROM of its own, so it gives one row even when nothing matches. The flag
    // "live" is asked for apart from the total, because a live receipt may have a null amount.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM tpx_rcpt_block WHERE btrim(rcpt_no) = ?)"
                       " AS blocked, (SELECT arrear_amount FROM tpx_arrear_tax_collection"
                       " WHERE btrim(arrear_rcpt_no) = ? AND cancel IS NULL LIMIT 1) AS total,"
                       " EXISTS (SELECT 1 FROM tpx_arrear_tax_collection"
                       " WHERE btrim(arrear_rcpt_no) = ? AND cancel IS NULL) AS live"),
        {number, number, number});
    // The block is tested first, so a blocked number is refused even when its receipt is live.
    if (rs.value(QStringLiteral("blocked")).toBool())
        f.refusal = Refusal::Blocked;
    else if (rs.value(QStringLiteral("live")).toBool()) {
        f.refusal = Refusal::None;
        f.total = rs.value(QStringLiteral("total"));
    }
    return f;
}

MiscCancelGateway::Refusal MiscCancelGateway::cancel(const QString &typed, const QString &remark)
{
    const QString number = typed.trimmed();
    // The remark is tested before the transaction begins, so a missing one costs no lock.
    if (remark.trimmed().isEmpty())
        return Refusal::NoRemark;
    db::Transaction tx(m_cnn);
    // The day is a half-open range on the database's clock: on the 5th it runs from 00:00 up to,
    // but not including, 00:00 on the 6th. FOR UPDATE holds the row until the commit, which keeps
    // its ctid valid for the update below. LIMIT 1 restricts the cancellation to one row.
    const db::Recordset row = m_cnn.query(
        QStringLiteral("SELECT ctid::text AS row_id FROM tpx_arrear_tax_collection"
                       " WHERE btrim(arrear_rcpt_no) = ? AND cancel IS NULL"
                       " AND arrear_dt >= date_trunc('day', localtimestamp)"
                       " AND arrear_dt < date_trunc('day', localtimestamp) + interval '1 day'"
                       " AND NOT EXISTS (SELECT 1 FROM tpx_rcpt_block WHERE btrim(rcpt_no) = ?)"
                       " ORDER BY arrear_rcpt_no LIMIT 1 FOR UPDATE"),
        {number, number});
    if (row.isEmpty()) {
        tx.rollback();
        // Nothing was locked, so a second query finds the reason. It leaves out the cancel test on
        // purpose of the answer: a receipt of today that is already cancelled counts as "today"
        // and gives NotFound.
        const db::Recordset why = m_cnn.query(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM tpx_rcpt_block WHERE btrim(rcpt_no) = ?)"
                           " AS blocked, EXISTS (SELECT 1 FROM tpx_arrear_tax_collection"
                           " WHERE btrim(arrear_rcpt_no) = ?"
                           " AND arrear_dt >= date_trunc('day', localtimestamp)"
                           " AND arrear_dt < date_trunc('day', localtimestamp)"
                           " + interval '1 day') AS today"),
            {number, number});
        if (why.value(QStringLiteral("blocked")).toBool())
            return Refusal::Blocked;
        return why.value(QStringLiteral("today")).toBool() ? Refusal::NotFound
                                                           : Refusal::NotToday;
    }
    m_cnn.exec(QStringLiteral("UPDATE tpx_arrear_tax_collection SET cancel = 'C', remarks = ?"
                              " WHERE ctid = ?::tid AND cancel IS NULL"),
               {remark.trimmed(), row.text(QStringLiteral("row_id"))});
    tx.commit();
    return Refusal::None;
}

} // namespace qeb::tax
