// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxMiscCollectionGateway.h"

#include "app/AmountColumn.h"
#include "app/SchemaCatalogue.h"
#include "app/CounterSwitches.h"
#include "app/RegnNoKey.h"
#include "desks/tax/TaxPayment.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace qeb::tax {

namespace {

// Checks and records miscellaneous receipts in tpx_arrear_tax_collection. The static rules derive
// fees, period limits and printing from the head and counter, and checkEntry() applies the period
// rules to what was typed. generate() works on the values to be stored: in one transaction it
// checks the head, reference, amounts, period and vehicle, confirms that both counters are open,
// takes a receipt number and inserts the row. The remaining queries supply lists, names and column
// limits.
const QString kPostalFee = QStringLiteral("Postal Fee");

} // namespace

QString TaxMiscCollectionGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NoReference:
        return QStringLiteral("Please Enter The Tax DCR No.");
    case Refusal::NoAmount:
        return QStringLiteral("Please Enter The Tax Amount.");
    // Both invalid days give the same text, so a caller that must know which box is wrong has to
    // look at the refusal itself.
    case Refusal::InvalidFrom:
    case Refusal::InvalidTo:
        return QStringLiteral("Invalid date.");
    case Refusal::FutureFrom:
        return QStringLiteral("Future date can not be accepted.");
    case Refusal::ToBeforeFrom:
        return QStringLiteral("Date to cannot be earlier than date from.");
    case Refusal::FeeCounterClosed:
        return app::CounterSwitches::text(app::CounterText::FeeNotOpened);
    case Refusal::TaxCounterClosed:
        return app::CounterSwitches::text(app::CounterText::TaxNotOpened);
    case Refusal::NoBook:
        return QStringLiteral("All Receipt has used. Please Issue Receipt.");
    case Refusal::BadAmounts:
        return QStringLiteral("AMOUNT, FINE, Service Fee and Postal Fee must each be 0 or more,"
                              " TOTAL must be their sum, and each must fit the receipt.");
    case Refusal::BadHead:
        return QStringLiteral("Select a head of the counter's list.");
    case Refusal::VehicleChanged:
        return QStringLiteral("The registration number has been changed since it was looked up."
                              " Look it up again.");
    }
    return {};
}

// Returns the first refusal in a fixed order: reference, amount, From day, To day, then the two
// days together. Changing the order changes which message the cashier sees when several entries
// are wrong.
TaxMiscCollectionGateway::Refusal TaxMiscCollectionGateway::checkEntry(const Entry &e,
                                                                       const QDate &today)
{
    if (e.referenceRequired && e.reference.trimmed().isEmpty())
        return Refusal::NoReference;
    if (e.amount.trimmed().isEmpty())
        return Refusal::NoAmount;
    // The filled flag separates an empty box, which is accepted, from one whose content is not a
    // date.
    if (e.fromFilled && !e.from.isValid())
        return Refusal::InvalidFrom;
    // A From day in the future is refused before the To day is read.
    const QDate from = e.fromFilled ? e.from : QDate();
    // The To day is passed as a null date, so only the future-date rule can refuse at this point.
    if (const Refusal future = periodRefusal(e.head, e.counter, from, QDate(), today);
        future != Refusal::None)
        return future;
    if (e.toFilled && !e.to.isValid())
        return Refusal::InvalidTo;
    return periodRefusal(e.head, e.counter, e.fromFilled ? e.from : QDate(),
                         e.toFilled ? e.to : QDate(), today);
}

// A null QDate is not valid, so a missing day skips the tests that need it. With today at 10 May,
// a From day of 10 May passes and 11 May is refused unless the head or counter allows it. A To day
// equal to the From day passes. Both checkEntry() and generate() use this, so the two apply the
// same limits.
TaxMiscCollectionGateway::Refusal TaxMiscCollectionGateway::periodRefusal(const QString &head,
                                                                          const QString &counter,
                                                                          const QDate &from,
                                                                          const QDate &to,
                                                                          const QDate &today)
{
    if (from.isValid() && !futureFromAllowed(head, counter) && from > today)
        return Refusal::FutureFrom;
    if (from.isValid() && to.isValid() && to < from)
        return Refusal::ToBeforeFrom;
    return Refusal::None;
}

bool TaxMiscCollectionGateway::toBeforeFrom(const Entry &e)
{
    return e.toFilled && e.from.isValid() && e.to.isValid() && e.to < e.from;
}

// Two heads carry no service charge; for any other the charge passed in is returned as it is. A
// charge of 30 therefore gives 0 for "Postal Fee" and 30 for "IDP".
int TaxMiscCollectionGateway::serviceFee(const QString &head, int serviceCharge)
{
    const QString h = head.trimmed();
    return h == QLatin1String("Lamination Fees") || h == kPostalFee ? 0 : serviceCharge;
}

int TaxMiscCollectionGateway::postalFee(const QString &head)
{
    // The head whose amount is locked is also the one that bears the postal fee, so a change to
    // amountLocked() changes this charge as well.
    return amountLocked(head) ? 50 : 0;
}

bool TaxMiscCollectionGateway::amountLocked(const QString &head)
{
    return head.trimmed() == kPostalFee;
}

// Either condition is enough: a listed head may start in the future at any counter, and the
// counter "FEES" allows it for every head.
bool TaxMiscCollectionGateway::futureFromAllowed(const QString &head, const QString &counter)
{
    static const QStringList heads{
        QStringLiteral("Permit Appln. Fees"),     QStringLiteral("Permit Fees"),
        QStringLiteral("Permit Renewal Fees"),    QStringLiteral("Spl / Temp Permit Fees"),
        QStringLiteral("Special Fees"),           QStringLiteral("Installment of Tax"),
        QStringLiteral("Tax for Reciprocal Permit")};
    return heads.contains(head) || counter == QLatin1String("FEES");
}

bool TaxMiscCollectionGateway::printsPostalFee(const QString &head)
{
    static const QStringList heads{
        QStringLiteral("Auto License (Lr/New)"), QStringLiteral("Auto License (Renew)"),
        QStringLiteral("Conductor License"),     QStringLiteral("IDP"),
        QStringLiteral("Permit Renewal Fees"),   QStringLiteral("Permit Fees")};
    return heads.contains(head.trimmed());
}

bool TaxMiscCollectionGateway::vehicleShown(const QString &series, const QString &number,
                                            const QString &key)
{
    // The look-up wrote the key's parts back into the boxes, so they give it again as they
    // stand until one is edited.
    return app::regnNoParts(series, number).key() == key;
}

TaxMiscCollectionGateway::TaxMiscCollectionGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// One digit limit has to suit both the amount and the fine, so the narrower column decides:
// columns of 8 and 6 whole digits give 6.
int TaxMiscCollectionGateway::amountDigits()
{
    return std::min(app::AmountColumn::of(m_cnn, QStringLiteral("tpx_arrear_tax_collection"),
                                          QStringLiteral("feeamount"))
                        .wholeDigits(),
                    app::AmountColumn::of(m_cnn, QStringLiteral("tpx_arrear_tax_collection"),
                                          QStringLiteral("fineamount"))
                        .wholeDigits());
}

app::AmountColumn TaxMiscCollectionGateway::totalColumn()
{
    return app::AmountColumn::of(m_cnn, QStringLiteral("tpx_arrear_tax_collection"),
                                 QStringLiteral("arrear_amount"));
}

QStringList TaxMiscCollectionGateway::departments()
{
    QStringList list;
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT DISTINCT dept_cd FROM tpx_misc_cd WHERE dept_cd IS NOT NULL"
                       " ORDER BY dept_cd"));
    for (const db::Recordset::Row &row : rs.rows())
        list << row.at(0).toString();
    return list;
}

QStringList TaxMiscCollectionGateway::heads(const QString &department)
{
    QStringList list;
    // Descriptions are returned exactly as stored, because generate() looks for the sent head in
    // this list by exact match.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT misc_desc FROM tpx_misc_cd WHERE dept_cd = ? ORDER BY misc_desc"),
        {department.trimmed()});
    for (const db::Recordset::Row &row : rs.rows())
        list << row.at(0).toString();
    return list;
}

// The search is by description alone, not by department. Where several codes share a description
// the lowest is taken, so repeated calls agree and generate() can compare its result with the
// number sent. No match gives an empty string.
QString TaxMiscCollectionGateway::headNumber(const QString &head)
{
    const QVariant code = m_cnn.scalar(
        QStringLiteral("SELECT misc_cd FROM tpx_misc_cd WHERE misc_desc = ? ORDER BY misc_cd"
                       " LIMIT 1"),
        {head});
    // generate() compares this as text, so a sent "012" would not match a stored 12.
    return code.isNull() ? QString() : QString::number(code.toLongLong());
}

QString TaxMiscCollectionGateway::ownerName(const QString &key)
{
    return m_cnn
        .scalar(QStringLiteral("SELECT o_name FROM owner WHERE regn_no = ?"), {key.trimmed()})
        .toString();
}

QString TaxMiscCollectionGateway::currentNumber(const QString &user)
{
    return runningBookNumber(m_cnn, user, QString());
}

// Accepts the amounts only if each part and the total fit their columns unchanged and the total
// equals the sum of the parts. A missing amount counts as 0 here, so the caller must refuse it
// separately.
bool TaxMiscCollectionGateway::amountsHold(const Collection &c)
{
    const QString table = QStringLiteral("tpx_arrear_tax_collection");
    // One read of the catalogue serves all five columns checked below.
    const app::SchemaCatalogue catalogue = app::SchemaCatalogue::read(m_cnn, {table});
    using Least = app::AmountColumn::Least;
    const std::pair<const char *, double> parts[] = {{"feeamount", c.amount.value_or(0)},
                                                     {"fineamount", c.fine},
                                                     {"sfeeamount", c.serviceFee},
                                                     {"pfeeamount", c.postalFee}};
    double sum = 0;
    for (const auto &[column, value] : parts) {
        const app::AmountColumn stored =
            app::AmountColumn::of(catalogue, table, QString::fromLatin1(column));
        // More decimals than the column keeps would be stored rounded: refused, not changed.
        if (!stored.holds(value, Least::Zero) || stored.rounded(value) != value)
            return false;
        sum += value;
    }
    const app::AmountColumn total =
        app::AmountColumn::of(catalogue, table, QStringLiteral("arrear_amount"));
    // The sum is rounded to the column's decimals before it is compared, because adding doubles
    // leaves small errors: 0.1 + 0.2 gives 0.30000000000000004, which would not equal a total of
    // 0.3. The total itself must already be free of surplus decimals.
    return total.holds(c.total, Least::Zero) && total.rounded(c.total) == c.total
           && c.total == total.rounded(sum);
}

// Each refusal returns before the commit. The receipt number is taken after all the other checks,
// so a collection refused by one of them never reaches the cashier's book.
TaxMiscCollectionGateway::Receipt TaxMiscCollectionGateway::generate(const Collection &c)
{
    Receipt receipt;
    const QString user = c.user.trimmed();
    db::Transaction tx(m_cnn);
    // A head comes from the counter's list, with its own number when one is sent (the
    // licence counter sends no head, and Clear empties the number).
    const QString headNo = c.headNo.trimmed();
    // The counter serves as the department code here, and the same value is stored in dept_cd. An
    // empty head skips the whole test, its number included.
    if (!c.head.isEmpty()
        && (!heads(c.counter).contains(c.head)
            || (!headNo.isEmpty() && headNo != headNumber(c.head)))) {
        receipt.refusal = Refusal::BadHead;
        return receipt;
    }
    // The window opens the reference box for a head whose number it found, and Clear, which
    // closes the box, empties the number.
    if (!headNo.isEmpty() && c.reference.trimmed().isEmpty()) {
        receipt.refusal = Refusal::NoReference;
        return receipt;
    }
    // The insert dereferences the optional amount, so an absent one has to stop here;
    // amountsHold() would treat it as 0 and could let it through.
    if (!c.amount) {
        receipt.refusal = Refusal::NoAmount;
        return receipt;
    }
    if (!amountsHold(c)) {
        receipt.refusal = Refusal::BadAmounts;
        return receipt;
    }
    // The day comes from the server, so a wrong workstation clock cannot shift the limit on future
    // dates.
    receipt.refusal = periodRefusal(c.head, c.counter, c.from, c.to, m_cnn.serverToday());
    if (receipt.refusal != Refusal::None)
        return receipt;
    // A receipt carries only the vehicle shown, as its look-up found it.
    if (!vehicleShown(c.series, c.number, c.regnKey)) {
        receipt.refusal = Refusal::VehicleChanged;
        return receipt;
    }
    // Both counters may have been closed since the window checked them.
    app::CounterSwitches switches(m_cnn);
    if (!switches.isOpen(app::CounterSwitch::Fee, app::OpenWhen::ExactlyY)) {
        receipt.refusal = Refusal::FeeCounterClosed;
        return receipt;
    }
    if (!switches.isOpen(app::CounterSwitch::Tax, app::OpenWhen::ExactlyY)) {
        receipt.refusal = Refusal::TaxCounterClosed;
        return receipt;
    }
    // On success receipt holds the number that the insert below stores. On failure it is returned
    // as takeReceipt() left it.
    if (!takeReceipt(m_cnn, user, receipt))
        return receipt;
    // The values are bound by position, and tod stands before frd, so the To day comes before the
    // From day; swapping them would reverse the stored period without an error. arrear_dt takes no
    // parameter: it is the server's day at 00:00, which the cancellation's test for today relies
    // on.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no,"
                              " arrear_regn_no, arrear_user_cd, arrear_amount, feeamount,"
                              " fineamount, sfeeamount, pfeeamount, arrear_dt, head, remarks,"
                              " headno, tod, frd, dept_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?,"
                              " date_trunc('day', localtimestamp), ?, ?, CAST(? AS numeric), ?,"
                              " ?, ?)"),
               {receipt.receiptNo, c.regnKey.trimmed(), user, c.total, *c.amount, c.fine,
                c.serviceFee, c.postalFee, c.head, c.reference, headNo, c.to, c.from,
                c.counter.trimmed()});
    // Read in the transaction, the day is the one its row was stamped with.
    receipt.at = m_cnn.serverNow();
    // The number was taken on this same connection, so it and the inserted row are committed
    // together.
    tx.commit();
    return receipt;
}

} // namespace qeb::tax
