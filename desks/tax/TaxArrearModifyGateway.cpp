// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxArrearModifyGateway.h"

#include "app/DayText.h"
#include "app/TypedReceipt.h"
#include "desks/tax/TaxArrearCaseGateway.h"
#include "desks/tax/TaxComplaintGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qeb::tax {

namespace {

// Shared by save and message, so the limit named in the refusal is the one the amount was read
// against.
constexpr app::AmountColumn::Least kArrearPaid = app::AmountColumn::Least::Zero;

} // namespace

// Two texts depend on this object: BadAmount asks the database for the column's limits, and
// ReceiptNotPlain repeats what the last save stored. Ask the same gateway that refused the save.
QString TaxArrearModifyGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        // Unlike the desk's message, None has a text here, as a saved correction is confirmed to
        // the operator.
        return QStringLiteral("Data Has Been Updated!!!");
    case Refusal::NoRegNo:
        return QStringLiteral("Excuse Me,There Is No Registration No. !!!");
    case Refusal::NoVehicleCode:
        return QStringLiteral("Please Insert The Vehicle Code !!!");
    case Refusal::NoTaxTo:
        return QStringLiteral("Please Insert The Tax To Date !!!");
    case Refusal::ReceiptIncomplete:
        return QStringLiteral("Please Fill Up The Receipt NO/Receipt Dt./Amount !!!");
    case Refusal::BadAmount:
        return amountColumn().refusal(QStringLiteral("Amount"), kArrearPaid);
    case Refusal::NoRecord:
        return QStringLiteral("There Is No Such Record!!!");
    case Refusal::AlreadyPaid:
        return QStringLiteral("Tax Already Paid!!!");
    case Refusal::BookStillGives:
        return app::stillToBeGivenMessage();
    case Refusal::ReceiptNotPlain:
        return m_receiptRefusal;
    }
    return {};
}

TaxArrearModifyGateway::TaxArrearModifyGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

app::AmountColumn TaxArrearModifyGateway::amountColumn()
{
    // The column is described anew on each call and nothing is kept, so the call in save runs
    // inside its open transaction.
    return app::AmountColumn::of(m_cnn, QStringLiteral("tpx_tax_arrear"),
                                 QStringLiteral("amount"));
}

int TaxArrearModifyGateway::amountLength()
{
    return amountColumn().maxLength();
}

QStringList TaxArrearModifyGateway::vehicleCodes()
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT DISTINCT veh_cd FROM tpx_v_code WHERE veh_cd IS NOT NULL"));
    QStringList codes;
    for (const db::Recordset::Row &row : rs.rows())
        codes << row.at(0).toString();
    return codes;
}

// Looks only at what was typed and needs no connection, so a window can call it before saving;
// save runs it again in any case.
TaxArrearModifyGateway::Refusal TaxArrearModifyGateway::check(const Correction &c)
{
    if (c.regNo.trimmed().isEmpty())
        return Refusal::NoRegNo;
    if (c.vehCd.trimmed().isEmpty())
        return Refusal::NoVehicleCode;
    if (!c.taxToTyped)
        return Refusal::NoTaxTo;
    const bool number = !c.receiptNo.trimmed().isEmpty();
    const bool amount = !c.amount.trimmed().isEmpty();
    // The receipt number is compared with each of the other two, which makes all three agree. A
    // number and a day without an amount are refused, while three empty boxes pass as a correction
    // without payment.
    if (number != c.receiptDateTyped || number != amount)
        return Refusal::ReceiptIncomplete;
    return Refusal::None;
}

TaxArrearModifyGateway::Refusal TaxArrearModifyGateway::save(const Correction &c)
{
    const Refusal refused = check(c);
    if (refused != Refusal::None)
        return refused;
    const QString regNo = c.regNo.trimmed();
    const QString user = c.user.trimmed();
    // The number alone can stand for the whole payment, because check has already made sure that
    // day and amount come with it.
    const bool payment = !c.receiptNo.trimmed().isEmpty();

    db::Transaction tx(m_cnn);
    // Stays empty without a payment, and the update then writes a null amount.
    std::optional<double> amount;
    if (payment) {
        amount = amountColumn().read(c.amount, kArrearPaid);
        if (!amount)
            return Refusal::BadAmount;
    }
    // The case shown is corrected, never another of the vehicle: a vehicle may be listed
    // for several periods, and the desk may have paid the one shown meanwhile.
    QString sql = QStringLiteral("SELECT ctid::text AS row_id, switch FROM tpx_tax_arrear"
                                 " WHERE reg_no = ?");
    db::Params params{regNo};
    if (c.shown)
        TaxArrearDeskGateway::narrowToCase(sql, params, *c.shown);
    // The order is the desk's own, so without a shown case the vehicle's first unpaid case is
    // taken. The lock makes a desk collecting the same row wait until this transaction ends.
    sql += QStringLiteral(" ORDER BY %1 LIMIT 1 FOR UPDATE")
               .arg(TaxArrearCaseGateway::orderBy(TaxArrearCaseGateway::Order::UnpaidFirst));
    const db::Recordset row = m_cnn.query(sql, params);
    if (row.isEmpty())
        return Refusal::NoRecord;
    // Tested on the locked row, so a payment that a desk committed while this query waited is
    // noticed and not overwritten.
    if (row.text(QStringLiteral("switch")).trimmed() == QLatin1String("P"))
        return Refusal::AlreadyPaid;
    // A number a cashier's book has still to give is no receipt paid, and a desk would give
    // it again: two receipts would carry one text.
    if (payment) {
        if (const auto refused = app::refusalOfTypedReceipt(m_cnn, c.receiptNo, app::TypedReceiptBooks::Card)) {
            // Kept for message, since the enumerator alone does not carry the text. Any reason
            // other than a number still to be given is reported as ReceiptNotPlain.
            m_receiptRefusal = refused->message;
            return refused->reason == app::TypedReceiptRefusal::Reason::StillToBeGiven ? Refusal::BookStillGives
                                                                                      : Refusal::ReceiptNotPlain;
        }
    }

    if (payment) {
        // The complaint text carries the workstation's day in dotted form, whereas the desk's
        // collection uses the server's day.
        const QString day = app::toDottedDayText(c.workstationDay);
        TaxComplaintGateway(m_cnn).clearArrear(regNo, TaxComplaintGateway::collectedText(day),
                                               user);
    }
    // Without a payment these three stay null, so the update empties the receipt number, day and
    // amount of the unpaid case.
    const QVariant receiptNo = payment ? QVariant(c.receiptNo.trimmed()) : QVariant();
    const QVariant receiptDay = payment ? QVariant(c.receiptDate) : QVariant();
    const QVariant paid = amount ? QVariant(*amount) : QVariant();
    // A recorded payment took no service fee and no penalty at this office.
    const int touched = m_cnn.exec(
        QStringLiteral("UPDATE tpx_tax_arrear SET veh_cd = ?, tax_to = ?, receipt_no = ?,"
                       " switch = CASE WHEN ? THEN 'P' END, receipt_dt = ?,"
                       " amount = ?,"
                       " service_fee = CASE WHEN ? THEN 0 ELSE service_fee END,"
                       " penelty = CASE WHEN ? THEN 0 ELSE penelty END, usr_cd = ?"
                       " WHERE ctid = ?::tid"),
        {c.vehCd.trimmed(), c.taxTo, receiptNo, payment, receiptDay, paid, payment, payment,
         user, row.text(QStringLiteral("row_id"))});
    // The complaint may already have been cleared above; leaving before the commit keeps that from
    // standing without the corrected case.
    if (touched != 1)
        throw db::DbError(QStringLiteral("The arrear case could not be corrected."));
    tx.commit();
    return Refusal::None;
}

} // namespace qeb::tax
