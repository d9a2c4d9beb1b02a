// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/RoadTaxRefundGateway.h"

#include "app/AmountColumn.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::taxreports {

namespace {

// Looks up a vehicle for a tax refund, stores the order and reads stored refunds back. The amount
// box length, the check in save() and the refusal text all start from this one description of the
// refund_amt column, so they follow the same limits. lookUp() supplies the period that comes back
// in RefundOrder; save() then checks and writes in one transaction and returns a Refusal, which
// message() turns into text. An empty period or order date is thrown as a DbError instead, so
// callers must handle both ways out.
app::AmountColumn refundAmount(db::Connection &connection)
{
    return app::AmountColumn::of(connection, QStringLiteral("tpx_tax_refund"),
                                 QStringLiteral("refund_amt"));
}

// Shared by save() and message(), so the check and the text explaining it use the same lower
// limit.
constexpr app::AmountColumn::Least kRefunded = app::AmountColumn::Least::AboveZero;

} // namespace

QString RoadTaxRefundGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return {};
    case Refusal::BadAmount:
        return refundAmount(m_cnn).refusal(QStringLiteral("REFUND AMOUNT"), kRefunded);
    case Refusal::FutureOrder:
        return QStringLiteral("Order Date Must Not Be Greater Than Current  Date");
    case Refusal::AlreadySaved:
        return QStringLiteral("This Refund Order Is Already Saved For This Vehicle .");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new refusal gets no text.
    return {};
}

int RoadTaxRefundGateway::amountLength()
{
    return refundAmount(m_cnn).maxLength();
}

std::optional<RefundVehicle> RoadTaxRefundGateway::lookUp(const QString &regnKey)
{
    // A clearance without an end date sorts last and is taken only when the vehicle has no
    // clearance with one.
    const db::Recordset row = m_cnn.query(
        QStringLiteral("SELECT a.o_name, b.clear_fr, b.clear_to FROM owner a"
                       " JOIN tax_clear b ON a.regn_no = b.regn_no WHERE a.regn_no = ?"
                       " ORDER BY b.clear_to DESC NULLS LAST, b.clear_fr DESC NULLS LAST LIMIT 1"),
        {regnKey});
    if (row.isEmpty())
        return std::nullopt;
    return RefundVehicle{row.date(QStringLiteral("clear_fr")), row.date(QStringLiteral("clear_to")),
                         row.text(QStringLiteral("o_name"))};
}

RoadTaxRefundGateway::Refusal RoadTaxRefundGateway::save(const RefundOrder &order)
{
    // Opened before the checks so that the duplicate test and both inserts share one transaction.
    // Each refusal returns before commit().
    db::Transaction transaction(m_cnn);
    const std::optional<double> amount = refundAmount(m_cnn).read(order.amount, kRefunded);
    if (!amount)
        return Refusal::BadAmount;
    const QDate today = m_cnn.serverToday();
    // A null order date passes this test, because a null QDate sorts before every valid one; the
    // isValid() test below catches it.
    if (order.orderDate > today)
        return Refusal::FutureOrder;
    // The period comes with the vehicle looked up: without it (no period stored, or the
    // number edited, cleared or saved since) there is no refund to store, whatever the
    // office's table would take.
    if (order.taxFrom.isNull() || order.taxTo.isNull())
        throw db::DbError(QStringLiteral("The tax paid period is empty: nothing is saved."));
    if (!order.orderDate.isValid())
        throw db::DbError(QStringLiteral("The order date is empty: nothing is saved."));
    // Two workstations saving one order wait for each other here; the second finds it.
    db::lockKey(m_cnn, QStringLiteral("tax-refund:") + order.regnKey);
    // This must run after the lock is taken, or two saves could both find no row and both insert.
    // Trimming both sides makes " 12" and "12" the same order, though the insert stores the number
    // as passed in.
    if (!m_cnn
             .query(QStringLiteral("SELECT 1 FROM tpx_tax_refund WHERE regn_no = ?"
                                   " AND btrim(order_no) = btrim(?) LIMIT 1"),
                    {order.regnKey, order.orderNo})
             .isEmpty())
        return Refusal::AlreadySaved;
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_tax_refund (regn_no, tax_fr, tax_to, order_no,"
                              " order_dt, order_by, refund_amt, user_cd, log_dt)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {order.regnKey, order.taxFrom, order.taxTo, order.orderNo, order.orderDate,
                order.orderBy, *amount, order.user, today});
    // The complaint type and text are literals in the statement, so only five values are bound for
    // the seven columns.
    m_cnn.exec(QStringLiteral("INSERT INTO veh_black_list (regn_no, complain_type, complain,"
                              " complain_dt, deal_cd, state_cd, rto_cd)"
                              " VALUES (?, 2, 'Tax Refunded', ?, ?, ?, ?)"),
               {order.regnKey, today, order.user, order.stateCode, order.rtoCode});
    transaction.commit();
    return Refusal::None;
}

db::Recordset RoadTaxRefundGateway::refundsEnteredBetween(const QDate &from, const QDate &to)
{
    // The range goes by log_dt, the day save() stored the refund, not by the order's own date: an
    // order dated 28 March and entered on 2 April belongs to April.
    return m_cnn.query(QStringLiteral("SELECT * FROM tpx_tax_refund"
                                      " WHERE log_dt >= ? AND log_dt < ?"
                                      " ORDER BY order_dt, order_no, order_by"),
                       {from, to.addDays(1)});
}

db::Recordset RoadTaxRefundGateway::refundsOf(const QString &regnNo)
{
    // No range applies here: refunds of every entry day are returned.
    return m_cnn.query(QStringLiteral("SELECT * FROM tpx_tax_refund WHERE regn_no = ?"
                                      " ORDER BY order_dt, order_no, order_by, regn_no"),
                       {regnNo});
}

} // namespace qeb::taxreports
