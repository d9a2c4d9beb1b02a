// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxAdditionalArrearGateway.h"

#include "app/CounterSwitches.h"
#include "desks/tax/TaxPayment.h"
#include "desks/tax/TaxMiscAccount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::tax {

// Quotes and collects a fixed-rate arrear for a listed vehicle. check() reads without locking and
// prepares the figures; collect() then works in one transaction and tests the counter, the
// figures, the vehicle and its unpaid rows before it takes a receipt number and writes. A refusal
// travels back inside the returned struct and leaves collect() ahead of the commit; message()
// turns it into text for the desk.
QString TaxAdditionalArrearGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NoVehicle:
        return QStringLiteral("Vehicle not found.");
    case Refusal::BlackListed:
        return QStringLiteral("Vehicle is Black listed");
    case Refusal::NotDue:
        return QStringLiteral("Arrear not due");
    case Refusal::AlreadyPaid:
        return QStringLiteral("Additional Arrear of Tax Already Paid or not due");
    case Refusal::CounterClosed:
        return app::CounterSwitches::text(app::CounterText::TaxNotOpened);
    case Refusal::NoBook:
        return QStringLiteral("Receipt book not alloted/finished. Ask for new receipt book.");
    case Refusal::BadAmounts:
        return QStringLiteral("Amount must be the number of months times %1, Penalty 0 and"
                              " Service Fee a whole amount of 0 or more.")
            .arg(kMonthlyRate);
    }
    return {};
}

bool TaxAdditionalArrearGateway::isCritical(Refusal refusal)
{
    return refusal == Refusal::BlackListed || refusal == Refusal::NotDue
           || refusal == Refusal::AlreadyPaid;
}

int TaxAdditionalArrearGateway::months()
{
    // daysTo does not count the last day: 1 January to 15 September 2003 gives 257, and (257 + 29)
    // / 30 in whole numbers gives 9 months.
    const qint64 days = periodFrom().daysTo(periodTo());
    return int((days + 29) / 30);
}

TaxAdditionalArrearGateway::TaxAdditionalArrearGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

TaxAdditionalArrearGateway::Vehicle TaxAdditionalArrearGateway::check(const QString &typed,
                                                                      int serviceCharge)
{
    Vehicle v;
    v.regNo = typed.trimmed();
    const QString &r = v.regNo;
    // Scalar subqueries without an outer FROM return exactly one row, so an unknown vehicle shows
    // up as owners = 0 and not as an empty result. Complaints are counted apart from the text
    // because an open complaint may have a null text.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral(
            "SELECT (SELECT count(*) FROM owner WHERE regn_no = ?) AS owners,"
            " (SELECT complain FROM veh_black_list WHERE regn_no = ? AND action_taken IS NULL"
            "  ORDER BY complain_dt LIMIT 1) AS complaint,"
            " (SELECT count(*) FROM veh_black_list WHERE regn_no = ? AND action_taken IS NULL)"
            "  AS complaints,"
            " (SELECT count(*) FROM tpx_atax_difference WHERE reg_no = ?) AS listed,"
            " (SELECT count(*) FROM tpx_atax_difference WHERE reg_no = ? AND receipt_no IS NULL)"
            "  AS unpaid,"
            " (SELECT max(clear_to) FROM tax_clear WHERE regn_no = ?) AS clear_to"),
        {r, r, r, r, r, r});
    // The first match wins, so a black-listed vehicle is refused as such whether or not it is
    // listed. Testing listed before unpaid separates "never listed" from "listed, but every row
    // has a receipt".
    if (rs.integer(QStringLiteral("owners")) == 0)
        v.refusal = Refusal::NoVehicle;
    else if (rs.integer(QStringLiteral("complaints")) > 0) {
        v.refusal = Refusal::BlackListed;
        v.complaint = rs.text(QStringLiteral("complaint"));
    } else if (rs.integer(QStringLiteral("listed")) == 0)
        v.refusal = Refusal::NotDue;
    else if (rs.integer(QStringLiteral("unpaid")) == 0)
        v.refusal = Refusal::AlreadyPaid;
    // A refused vehicle goes back with its amounts still 0 and validTo null.
    if (v.refusal != Refusal::None)
        return v;
    v.months = months();
    v.amount = v.months * kMonthlyRate;
    v.serviceFee = serviceCharge;
    // The penalty keeps its default of 0. With a service charge of 40 the total is 0 + 9 * 85 + 40
    // = 805.
    v.total = v.penalty + v.amount + v.serviceFee;
    v.validTo = rs.date(QStringLiteral("clear_to"));
    return v;
}

TaxAdditionalArrearGateway::Receipt TaxAdditionalArrearGateway::collect(const Collection &c)
{
    Receipt receipt;
    const QString regNo = c.regNo.trimmed();
    const QString user = c.user.trimmed();
    db::Transaction tx(m_cnn);
    if (!taxCounterStillOpen(m_cnn, receipt, Refusal::CounterClosed))
        return receipt;
    // The same lock as the lifetime desk: both record the vehicle in the misc account.
    miscaccount::lockVehicle(m_cnn, regNo);
    // The window fills the figures from the check; nothing else may be charged.
    if (c.amount != double(months() * kMonthlyRate) || c.penalty != 0
        || !miscaccount::takesServiceFee(m_cnn, c.serviceFee)) {
        // With 9 months at 85 only an amount of 765 gets past this test. Whole numbers of this
        // size are exact in a double, so the plain comparison needs no tolerance.
        receipt.refusal = Refusal::BadAmounts;
        return receipt;
    }
    // A vehicle gone or a complaint filed since the check stops the collection as the check
    // would have.
    if (const Vehicle now = check(regNo, 0);
        now.refusal == Refusal::BlackListed || now.refusal == Refusal::NoVehicle) {
        // Only these two refusals are taken over from check(); a vehicle not listed or already
        // paid falls through to the locking query below, which answers both as AlreadyPaid. The
        // service charge of 0 passed to check() does not matter, as its figures are not used here.
        receipt.refusal = now.refusal;
        receipt.complaint = now.complaint;
        return receipt;
    }
    // FOR UPDATE holds the unpaid rows until the transaction ends, so no other session can mark
    // them paid between this test and the UPDATE.
    const db::Recordset unpaid = m_cnn.query(
        QStringLiteral("SELECT 1 FROM tpx_atax_difference WHERE reg_no = ?"
                       " AND receipt_no IS NULL FOR UPDATE"),
        {regNo});
    if (unpaid.isEmpty()) {
        receipt.refusal = Refusal::AlreadyPaid;
        return receipt;
    }
    // The number is taken after the other tests, so a collection they refuse never gets as far as
    // the cashier's book. Both writes below need the receiptNo set here.
    if (!takeReceipt(m_cnn, user, receipt))
        return receipt;
    // Every listed row of the vehicle carries the receipt, paid before or not.
    m_cnn.exec(QStringLiteral("UPDATE tpx_atax_difference SET receipt_no = ?,"
                              " receipt_dt = date_trunc('day', localtimestamp), arrear_paid = ?,"
                              " usr_cd = ?, log_dt = date_trunc('day', localtimestamp)"
                              " WHERE reg_no = ?"),
               {receipt.receiptNo, c.total(), user, regNo});
    // One account row stands for the whole receipt, however many listed rows were marked. It keeps
    // amount, penalty and fee apart, while arrear_paid above holds their sum on each listed row.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_misc_account (reg_no, receipt_no, receipt_dt,"
                              " prd_fr, prd_to, amnt, pnlty, service_fee, usr_cd, tax_mode)"
                              " VALUES (?, ?, date_trunc('day', localtimestamp), ?, ?, ?, ?, ?,"
                              " ?, 'A')"),
               {regNo, receipt.receiptNo, periodFrom(), periodTo(), c.amount, c.penalty,
                c.serviceFee, user});
    // Read in the transaction, the day is the one its rows were stamped with.
    receipt.day = m_cnn.serverToday();
    // The marked rows, the account entry and the receipt number taken on this connection become
    // final together.
    tx.commit();
    return receipt;
}

} // namespace qeb::tax
