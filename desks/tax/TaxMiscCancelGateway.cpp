// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxMiscCancelGateway.h"

#include "app/CounterSwitches.h"
#include "app/ReceiptTextLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::tax {

namespace {

// Finds and cancels miscellaneous receipts in tpx_arrear_tax_collection. lookUp() only reads,
// while cancel() repeats the checks in its own transaction, because the receipt may change between
// the two calls. Both turn the typed number into its stored text through the same helper, so they
// search for the same receipt. Cancelling keeps the row and marks it, and a row counts as live
// while its cancel column is null.
QString miscReceiptText(db::Connection &cnn, const QString &typed)
{
    return app::receiptTextOf(cnn, QStringLiteral("tpx_arrear_tax_collection"),
                              QStringLiteral("arrear_rcpt_no"), typed,
                              app::ReceiptColumn::Trimmed);
}

} // namespace

QString TaxMiscCancelGateway::message(Refusal refusal)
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
    case Refusal::SharedNumber:
        return app::sharedReceiptNumberMessage();
    case Refusal::CounterClosed:
        return app::CounterSwitches::text(app::CounterText::TaxClosedAskAuthority);
    }
    return {};
}

TaxMiscCancelGateway::TaxMiscCancelGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

TaxMiscCancelGateway::Found TaxMiscCancelGateway::lookUp(const QString &typed)
{
    Found f;
    const QString number = miscReceiptText(m_cnn, typed);
    // The statement is built from scalar subqueries, so it returns one row even when no receipt
    // matches; live is then 0 and total is null.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM tpx_rcpt_block WHERE btrim(rcpt_no) = ?)"
                       " AS blocked, (SELECT arrear_amount FROM tpx_arrear_tax_collection"
                       " WHERE btrim(arrear_rcpt_no) = ? AND cancel IS NULL LIMIT 1) AS total,"
                       " (SELECT count(*) FROM tpx_arrear_tax_collection"
                       " WHERE btrim(arrear_rcpt_no) = ? AND cancel IS NULL) AS live"),
        {number, number, number});
    const qint64 live = rs.integer(QStringLiteral("live"));
    // A block outranks the other answers. With no live receipt no branch applies, and the default
    // NotFound of Found stands.
    if (rs.value(QStringLiteral("blocked")).toBool())
        f.refusal = Refusal::Blocked;
    else if (live > 1)
        f.refusal = Refusal::SharedNumber;
    else if (live == 1) {
        f.refusal = Refusal::None;
        // The subquery takes its amount with LIMIT 1 and no order, so the total is meaningful only
        // here, where exactly one live receipt exists.
        f.total = rs.value(QStringLiteral("total"));
    }
    return f;
}

TaxMiscCancelGateway::Refusal TaxMiscCancelGateway::cancel(const QString &typed,
                                                           const QString &remark)
{
    // A blank remark is refused before any database work, so no transaction is opened for it.
    if (remark.trimmed().isEmpty())
        return Refusal::NoRemark;
    const QString number = miscReceiptText(m_cnn, typed);
    db::Transaction tx(m_cnn);
    // The counter may have been closed since the menu opened the window.
    if (!app::CounterSwitches(m_cnn).isOpen(app::CounterSwitch::Tax, app::OpenWhen::NotMarkedN))
        return Refusal::CounterClosed;
    // Every live receipt of the number is locked: a number that two receipts carry names
    // neither of them.
    const db::Recordset live = m_cnn.query(
        QStringLiteral("SELECT ctid::text AS row_id,"
                       " arrear_dt >= date_trunc('day', localtimestamp)"
                       " AND arrear_dt < date_trunc('day', localtimestamp) + interval '1 day'"
                       " AS today FROM tpx_arrear_tax_collection"
                       " WHERE btrim(arrear_rcpt_no) = ? AND cancel IS NULL FOR UPDATE"),
        {number});
    // This second query also counts cancelled receipts, which the locking query leaves out, so
    // that a refusal can be explained. In PostgreSQL localtimestamp is fixed at the start of the
    // transaction, so both queries judge the same day even across midnight. The lower bound is
    // inclusive because generate() in the collection gateway stamps receipts at 00:00.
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
    if (live.recordCount() > 1)
        return Refusal::SharedNumber;
    // If no live receipt is found but one of today carries the number, it has already been
    // cancelled, hence NotFound. Without a receipt of today the answer is NotToday.
    if (live.isEmpty() || !live.value(QStringLiteral("today")).toBool())
        return why.value(QStringLiteral("today")).toBool() ? Refusal::NotFound : Refusal::NotToday;
    // A ctid names a physical row version and changes when the row is updated. It can be used here
    // because the FOR UPDATE lock keeps other sessions from updating the row until this
    // transaction ends.
    const int touched = m_cnn.exec(
        QStringLiteral("UPDATE tpx_arrear_tax_collection SET cancel = 'C', remarks = ?"
                       " WHERE ctid = ?::tid AND cancel IS NULL"),
        {remark.trimmed(), live.text(QStringLiteral("row_id"))});
    if (touched != 1)
        return Refusal::NotFound;
    tx.commit();
    return Refusal::None;
}

} // namespace qeb::tax
