// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxArrearCancelGateway.h"

#include "app/CounterSwitches.h"
#include "app/ReceiptLock.h"
#include "desks/tax/TaxComplaintGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qeb::tax {

// Undoes the payment of one arrear case. cancel() opens a transaction, checks the counter, locks
// the receipt number and then the paid row, and makes sure the number was not cancelled before.
// Only then does it reopen the complaint, clear the case and store the copy, so every refusal
// comes before the first change. message() gives the desk the text for the outcome.
QString TaxArrearCancelGateway::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Cancelled: return QStringLiteral("Receipt Has Been Cancelled!!!");
    case Outcome::NoRecord: return QStringLiteral("There Is No Such Record!!!");
    case Outcome::CounterClosed:
        return app::CounterSwitches::text(app::CounterText::TaxClosedAskAuthority);
    }
    return {};
}

TaxArrearCancelGateway::TaxArrearCancelGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

TaxArrearCancelGateway::Outcome TaxArrearCancelGateway::cancel(const QString &typedRegNo,
                                                               const QString &receiptNo,
                                                               const QString &user)
{
    const QString regNo = typedRegNo.trimmed();
    const QString number = receiptNo.trimmed();
    // A blank number must stop here, since the query below would otherwise match a paid case whose
    // stored receipt number is blank.
    if (regNo.isEmpty() || number.isEmpty())
        return Outcome::NoRecord;

    db::Transaction tx(m_cnn);
    // The counter may have been closed since the menu opened the window.
    if (!app::CounterSwitches(m_cnn).isOpen(app::CounterSwitch::Tax, app::OpenWhen::NotMarkedN))
        return Outcome::CounterClosed;
    // Two cases may carry one hand-typed number: a second cancel of the number waits
    // here and then finds it among the cancelled receipts.
    app::lockReceipts(m_cnn, {number});
    // A second cancellation of the same case waits here and then finds it unpaid.
    const db::Recordset paid = m_cnn.query(
        QStringLiteral("SELECT ctid::text AS row_id, receipt_dt, amount, penelty, service_fee,"
                       " usr_cd FROM tpx_tax_arrear WHERE reg_no = ? AND switch = 'P'"
                       " AND btrim(receipt_no) = ? LIMIT 1 FOR UPDATE"),
        {regNo, number});
    if (paid.isEmpty())
        return Outcome::NoRecord;
    // The number is compared as a whole, without btrim, which fits the copies stored below because
    // they hold the trimmed number.
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_can_tax_arrear WHERE receipt_no = ?"
                                    " LIMIT 1"),
                     {number})
             .isEmpty())
        return Outcome::NoRecord;

    TaxComplaintGateway(m_cnn).reopenArrear(regNo);
    // The ctid points at one physical row, so a vehicle's other cases stay untouched. The row lock
    // taken by the SELECT keeps other sessions from moving the row meanwhile.
    const int touched = m_cnn.exec(
        QStringLiteral("UPDATE tpx_tax_arrear SET receipt_no = NULL, receipt_dt = NULL,"
                       " amount = NULL, penelty = NULL, usr_cd = NULL, switch = NULL,"
                       " service_fee = NULL WHERE ctid = ?::tid"),
        {paid.text(QStringLiteral("row_id"))});
    // Throwing here skips the commit, so the complaint is not left reopened for a case that still
    // counts as paid.
    if (touched != 1)
        throw db::DbError(QStringLiteral("The arrear case could not be returned to unpaid."));
    // The receipt values come from the record read before the UPDATE set those columns to null.
    // usr_cd keeps the cashier stored on the case, and cancel_by the user who cancels.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_can_tax_arrear (reg_no, receipt_no, receipt_dt,"
                              " amount, penelty, usr_cd, service_fee, cancel_by, cancel_on)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?,"
                              " date_trunc('day', localtimestamp))"),
               {typedRegNo.toUpper(), number, paid.value(QStringLiteral("receipt_dt")),
                paid.value(QStringLiteral("amount")), paid.value(QStringLiteral("penelty")),
                paid.value(QStringLiteral("usr_cd")), paid.value(QStringLiteral("service_fee")),
                user.trimmed()});
    tx.commit();
    return Outcome::Cancelled;
}

} // namespace qeb::tax
