// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCashierDayGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcement {

// Answers what one cashier took in enforcement receipts on one day: whether there are receipts,
// their count and sum, the list of them, and those cancelled. Current receipts come from the case
// table and cancelled ones from the cancel table, with the same cashier and half-open day range in
// each query. readAsOneView() wraps several of these reads so that their figures agree with each
// other.
bool EnfCashierDayGateway::hasReceipts(const QString &cashier, const QDate &day)
{
    return !m_cnn
                .query(QStringLiteral("SELECT 1 FROM tpx_enforcement_trans WHERE cashier_cd = ?"
                                      " AND receipt_dt >= ? AND receipt_dt < ? LIMIT 1"),
                       {cashier, day, day.addDays(1)})
                .isEmpty();
}

EnfCashierDayGateway::Totals EnfCashierDayGateway::totals(const QString &cashier, const QDate &day)
{
    // Each sum gets its own coalesce, because a sum over no rows or only NULLs is NULL and would
    // make the whole addition NULL. A day without receipts thus gives 0 and 0.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT count(enf_no) AS counttotal, coalesce(sum(tax_amnt), 0)"
                       " + coalesce(sum(penalty), 0) + coalesce(sum(fee_amnt), 0)"
                       " + coalesce(sum(fine), 0) + coalesce(sum(service_fee), 0) AS cash"
                       " FROM tpx_enforcement_trans"
                       " WHERE cashier_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"),
        {cashier, day, day.addDays(1)});
    return {rs.integer(QStringLiteral("counttotal")), rs.number(QStringLiteral("cash"))};
}

db::Recordset EnfCashierDayGateway::cancelledReceipts(const QString &cashier, const QDate &day)
{
    return m_cnn.query(
        QStringLiteral("SELECT receipt_no FROM tpx_enforcement_receipt_cancel"
                       " WHERE cashier_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"),
        {cashier, day, day.addDays(1)});
}

db::Recordset EnfCashierDayGateway::receipts(const QString &cashier, const QDate &day)
{
    // Here coalesce works on each amount of a row: tax 200, fine 50 and three NULLs give 250 and
    // not NULL.
    return m_cnn.query(
        QStringLiteral("SELECT row_number() OVER () AS slno, receipt_no, regn_no, enf_no, fees_head,"
                       " coalesce(tax_amnt, 0) + coalesce(penalty, 0) + coalesce(fee_amnt, 0)"
                       " + coalesce(fine, 0) + coalesce(service_fee, 0) AS tot"
                       " FROM tpx_enforcement_trans"
                       " WHERE cashier_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"),
        {cashier, day, day.addDays(1)});
}

void EnfCashierDayGateway::readAsOneView(const std::function<void()> &read)
{
    // Inside a caller's transaction the reads are that transaction's.
    if (m_cnn.inTransaction()) {
        read();
        return;
    }
    db::Transaction tx(m_cnn);
    // PostgreSQL accepts the isolation level only before the first query of a transaction, so
    // nothing may be read between opening it and this line. The snapshot is then taken by the
    // first read and kept for the later ones.
    m_cnn.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
    read();
    tx.commit();
}

} // namespace qeb::enforcement
