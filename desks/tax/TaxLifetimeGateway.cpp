// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxLifetimeGateway.h"

#include "app/CounterSwitches.h"
#include "app/NumberText.h"
#include "desks/tax/TaxPayment.h"
#include "app/ReceiptTextLookup.h"
#include "desks/tax/TaxMiscAccount.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qeb::tax {

namespace {

// Prices, collects, finds and cancels lifetime tax receipts, which are the tpx_misc_account rows
// with tax_mode 'L'. lookUp() tests the counter switch and hands over to examine(), which checks
// the vehicle and works out age, rate and penalty. collect() runs examine() again inside its
// transaction and stores a receipt only if the figures still agree. cancel() moves a receipt into
// tpx_can_tax_arrear. Expected failures come back as a Refusal for message() to put into words,
// while a failed owner update throws.
bool lastOfMonth(const QDate &day)
{
    return day.day() == day.daysInMonth();
}

} // namespace

QString TaxLifetimeGateway::message(Refusal refusal)
{
    switch (refusal) {
    // NotCleared has no text either, so a caller must test the refusal itself and not whether the
    // message is empty.
    case Refusal::None:
    case Refusal::NotCleared:
        return {};
    case Refusal::CounterClosed:
        return app::CounterSwitches::text(app::CounterText::TaxClosedAtLookUp);
    case Refusal::NoVehicle:
        return QStringLiteral("Vehicle Number does not exists....");
    case Refusal::NotTwoWheeler:
        return QStringLiteral("This is not a two wheeler number.....");
    case Refusal::AlreadyPaid:
        return QStringLiteral("Lifetime Tax already paid for this vehicle number");
    case Refusal::NoRate:
        return QStringLiteral("No lifetime tax rate is defined for this class, engine size"
                              " and age.");
    case Refusal::CounterNotOpened:
        return app::CounterSwitches::text(app::CounterText::TaxNotOpened);
    case Refusal::NoBook:
        return QStringLiteral("Receipt book not alloted/finished. Ask for new receipt book.");
    case Refusal::NotFound:
        return QStringLiteral("Number not found......... ");
    case Refusal::NotLifetime:
        return QStringLiteral("This vehicle has not paid lifetime Tax.....");
    case Refusal::SharedNumber:
        return app::sharedReceiptNumberMessage();
    case Refusal::FiguresChanged:
        return QStringLiteral("The vehicle's details or amounts have changed since it was"
                              " looked up. Look it up again.");
    case Refusal::BadServiceFee:
        return QStringLiteral("Service Fee must be a whole amount of 0 or more.");
    }
    return {};
}

// Whole calendar months plus a fraction on a fixed 31-day month. From 10 January 00:00 to 15 March
// 12:00 it is 2 months and 5.5 days, so 2 + 5.5 / 31, about 2.18.
double TaxLifetimeGateway::monthsBetween(const QDateTime &later, const QDateTime &earlier)
{
    const QDate a = later.date();
    const QDate b = earlier.date();
    const int months = (a.year() - b.year()) * 12 + (a.month() - b.month());
    // The same day number, or the last day of both months, counts as whole months and the time of
    // day is ignored: 31 January to 28 February in a common year is exactly 1.
    if (a.day() == b.day() || (lastOfMonth(a) && lastOfMonth(b)))
        return months;
    // This goes negative when the later date has the smaller day number: 20 January to 5 March is
    // 2 - 15 / 31, about 1.52.
    const double days = (a.day() - b.day())
                        + (later.time().msecsSinceStartOfDay()
                           - earlier.time().msecsSinceStartOfDay())
                              / 86400000.0;
    return months + days / 31.0;
}

double TaxLifetimeGateway::ageYears(const QDate &registered, const QDateTime &now)
{
    return monthsBetween(now, QDateTime(registered, QTime(0, 0))) / 12.0;
}

qint64 TaxLifetimeGateway::penaltyDays(const QDateTime &now)
{
    // The count starts at a fixed day and not at a date of the vehicle, so the penalty rate
    // depends on the current time alone. Part days are rounded: 16 April 2005 at 18:00 is 15.75
    // days and counts as 16, already past the first limit in penalty().
    const QDateTime start(QDate(2005, 4, 1), QTime(0, 0));
    return qint64(app::roundHalfEven(start.secsTo(now) / 86400.0));
}

double TaxLifetimeGateway::penalty(double amount, const QDateTime &now)
{
    // The limits are inclusive, so day 15 is still free and day 45 still costs a quarter. The
    // amount is rounded before the share is taken, but the full penalty is not: 100.6 gives 25.25
    // on day 30, 50.5 on day 60 and 100.6 from day 76.
    const qint64 days = penaltyDays(now);
    if (days <= 15)
        return 0;
    if (days <= 45)
        return app::roundHalfEven(amount) * 0.25;
    if (days <= 75)
        return app::roundHalfEven(amount) * 0.5;
    return amount;
}

TaxLifetimeGateway::TaxLifetimeGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

TaxLifetimeGateway::Vehicle TaxLifetimeGateway::lookUp(const QString &key)
{
    // With the counter closed the vehicle is not read at all, and only the key and the refusal are
    // filled. collect() calls examine() directly because it tests the counter itself and reports a
    // different refusal.
    if (!app::CounterSwitches(m_cnn).isOpen(app::CounterSwitch::Tax, app::OpenWhen::ExactlyY)) {
        Vehicle v;
        v.key = key;
        v.refusal = Refusal::CounterClosed;
        return v;
    }
    return examine(key);
}

// The checks run in a fixed order and the first failure returns, with only the fields read so far
// filled. A vehicle refused as NotCleared has its owner name and class but no age, amount or
// penalty. The key is used as passed, without trimming.
TaxLifetimeGateway::Vehicle TaxLifetimeGateway::examine(const QString &key)
{
    Vehicle v;
    v.key = key;
    // Every check of the vehicle in one trip; the rate follows from its answers.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral(
            "SELECT o.regn_no IS NOT NULL AS found, o.regn_dt, o.cubic_cap, btrim(o.vh_class) AS"
            " vh_class, o.o_name, localtimestamp AS now,"
            " EXISTS (SELECT 1 FROM tpx_misc_account m WHERE m.reg_no = ?) AS receipted,"
            " c.clearances, c.clear_to, c.lifetime"
            " FROM (SELECT 1) one LEFT JOIN owner o ON o.regn_no = ?"
            " CROSS JOIN (SELECT count(*) AS clearances, max(clear_to) AS clear_to,"
            "   coalesce(bool_or(btrim(remark) = 'LTT'), false) AS lifetime"
            "   FROM tax_clear WHERE regn_no = ?) c"),
        {key, key, key});
    // The query starts from a one-row select and joins the owner to it, so it returns a row even
    // for an unknown number. An emptiness test would not notice a missing vehicle.
    if (!rs.value(QStringLiteral("found")).toBool()) {
        v.refusal = Refusal::NoVehicle;
        return v;
    }
    v.ownerName = rs.text(QStringLiteral("o_name"));
    v.registered = rs.date(QStringLiteral("regn_dt"));
    v.now = rs.dateTime(QStringLiteral("now"));
    v.vehicleClass = rs.text(QStringLiteral("vh_class"));
    bool numeric = false;
    const double vehicleClass = v.vehicleClass.toDouble(&numeric);
    // The class is text and must read as a number strictly between 0 and 7; an empty or
    // non-numeric class is refused too.
    if (!numeric || vehicleClass <= 0 || vehicleClass >= 7) {
        v.refusal = Refusal::NotTwoWheeler;
        return v;
    }
    if (rs.value(QStringLiteral("receipted")).toBool()) {
        v.refusal = Refusal::AlreadyPaid;
        return v;
    }
    if (rs.integer(QStringLiteral("clearances")) == 0) {
        v.refusal = Refusal::NotCleared;
        return v;
    }
    if (rs.value(QStringLiteral("lifetime")).toBool()) {
        v.refusal = Refusal::AlreadyPaid;
        return v;
    }
    v.clearTo = rs.date(QStringLiteral("clear_to"));
    v.cubicCapacity = rs.number(QStringLiteral("cubic_cap"));
    v.age = ageYears(v.registered, v.now);

    // Engine size matches both ends of a band, but age only the lower: an age of exactly 5 falls
    // in the band starting at 5, not the one ending there. If 50 lies in the bands 0 to 50 and 50
    // to 100, the order picks the one with the smaller lowcc.
    const db::Recordset rate = m_cnn.query(
        QStringLiteral("SELECT rate FROM tpx_lifetime_tax WHERE veh_cd = ? AND lowcc <= ?"
                       " AND upcc >= ? AND lyear <= ? AND uyear > ?"
                       " ORDER BY lowcc, lyear LIMIT 1"),
        {v.vehicleClass, v.cubicCapacity, v.cubicCapacity, v.age, v.age});
    // A missing engine size or registration date is refused here whatever the rate query returned,
    // since its conditions were then built on empty values.
    if (rs.isNull(QStringLiteral("cubic_cap")) || !v.registered.isValid() || rate.isEmpty()) {
        v.refusal = Refusal::NoRate;
        return v;
    }
    v.amount = rate.number(QStringLiteral("rate"));
    v.penalty = penalty(v.amount, v.now);
    v.refusal = Refusal::None;
    return v;
}

TaxLifetimeGateway::Receipt TaxLifetimeGateway::collect(const Collection &c)
{
    Receipt receipt;
    const QString user = c.user.trimmed();
    db::Transaction tx(m_cnn);
    if (!taxCounterStillOpen(m_cnn, receipt, Refusal::CounterNotOpened))
        return receipt;
    // What the look-up allowed may no longer hold: the vehicle is checked again, and the
    // receipt carries only the figures the look-up gives now.
    miscaccount::lockVehicle(m_cnn, c.key);
    // Examined after lockVehicle and in the same transaction as the insert, so keep this order:
    // checks made before the lock could be outdated when the receipt is written.
    const Vehicle now = examine(c.key);
    if (now.refusal != Refusal::None) {
        receipt.refusal = now.refusal;
        return receipt;
    }
    // Exact comparison of the amounts works because both sides come from the same calculation.
    // Time alone can cause a mismatch: looked up on day 45 and collected on day 46, a rate of 100
    // has its penalty go from 25 to 50.
    if (c.amount != now.amount || c.penalty != now.penalty || c.registered != now.registered
        || c.ownerName != now.ownerName) {
        receipt.refusal = Refusal::FiguresChanged;
        return receipt;
    }
    if (!miscaccount::takesServiceFee(m_cnn, c.serviceFee)) {
        receipt.refusal = Refusal::BadServiceFee;
        return receipt;
    }
    // The receipt number is taken after the checks above, so a collection they refuse does not use
    // one up.
    if (!takeReceipt(m_cnn, user, receipt))
        return receipt;
    receipt.day = m_cnn.serverToday();
    // The period runs from the registration date to the server's day. The mode 'L' is what find()
    // and cancel() later recognise the receipt by.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_misc_account (reg_no, name, receipt_no,"
                              " receipt_dt, prd_fr, prd_to, amnt, pnlty, service_fee, usr_cd,"
                              " tax_mode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'L')"),
               {c.key, c.ownerName, receipt.receiptNo, receipt.day, c.registered, receipt.day,
                c.amount, c.penalty, c.serviceFee, user});
    // Anything but one changed row throws before the commit, so the receipt and the owner's tax
    // option are stored together or not at all.
    if (m_cnn.exec(QStringLiteral("UPDATE owner SET tax_opt = 'L' WHERE regn_no = ?"), {c.key})
        != 1)
        throw db::DbError(QStringLiteral("The vehicle's tax option could not be set to lifetime."));
    tx.commit();
    return receipt;
}

TaxLifetimeGateway::Found TaxLifetimeGateway::find(const QString &typed)
{
    Found f;
    // Two rows are enough to show that a number is shared, so the query stops there. A shared
    // number is refused before the mode is looked at, even if only one of the two is a lifetime
    // receipt.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT receipt_no, reg_no, name, receipt_dt, prd_fr, prd_to, amnt,"
                       " pnlty, service_fee, usr_cd, tax_mode FROM tpx_misc_account"
                       " WHERE receipt_no = ? LIMIT 2"),
        {app::receiptTextOf(m_cnn, QStringLiteral("tpx_misc_account"),
                            QStringLiteral("receipt_no"), typed)});
    if (rs.isEmpty())
        return f;
    if (rs.recordCount() > 1) {
        f.refusal = Refusal::SharedNumber;
        return f;
    }
    if (rs.text(QStringLiteral("tax_mode")).trimmed() != QLatin1String("L")) {
        f.refusal = Refusal::NotLifetime;
        return f;
    }
    f.refusal = Refusal::None;
    f.receiptNo = rs.text(QStringLiteral("receipt_no"));
    f.regNo = rs.text(QStringLiteral("reg_no"));
    f.name = rs.text(QStringLiteral("name"));
    f.receiptDay = rs.date(QStringLiteral("receipt_dt"));
    f.periodFrom = rs.date(QStringLiteral("prd_fr"));
    f.periodTo = rs.date(QStringLiteral("prd_to"));
    f.amount = rs.value(QStringLiteral("amnt"));
    f.penalty = rs.value(QStringLiteral("pnlty"));
    f.serviceFee = rs.value(QStringLiteral("service_fee"));
    f.user = rs.text(QStringLiteral("usr_cd"));
    return f;
}

TaxLifetimeGateway::Refusal TaxLifetimeGateway::cancel(const QString &receiptNo,
                                                       const QString &user)
{
    db::Transaction tx(m_cnn);
    // Every receipt of the number is locked: a number that two receipts carry names
    // neither of them.
    const db::Recordset row = m_cnn.query(
        QStringLiteral("SELECT ctid::text AS row_id, tax_mode = 'L' AS lifetime"
                       " FROM tpx_misc_account WHERE receipt_no = ? FOR UPDATE"),
        {receiptNo.trimmed()});
    if (row.recordCount() > 1)
        return Refusal::SharedNumber;
    // A receipt of another mode, or with no mode, is answered as NotFound, just like an unknown
    // number.
    if (row.isEmpty() || !row.value(QStringLiteral("lifetime")).toBool())
        return Refusal::NotFound;
    // The ctid names this one physical row. The lock taken above keeps other transactions from
    // changing or deleting it, so the copy and the delete below hit the same receipt.
    const QString rowId = row.text(QStringLiteral("row_id"));
    // The copy has to come before the delete, as it reads its values from the row itself. Both
    // receipt day and cancel day are stored without a time.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_can_tax_arrear (reg_no, receipt_no, receipt_dt,"
                              " amount, penelty, usr_cd, service_fee, cancel_by, cancel_on)"
                              " SELECT reg_no, receipt_no, date_trunc('day', receipt_dt), amnt,"
                              " pnlty, usr_cd, service_fee, ?, date_trunc('day', localtimestamp)"
                              " FROM tpx_misc_account WHERE ctid = ?::tid"),
               {user.trimmed(), rowId});
    // If the delete does not remove exactly one row, the rollback also takes back the copy, so no
    // receipt is listed as cancelled while it still stands.
    if (m_cnn.exec(QStringLiteral("DELETE FROM tpx_misc_account WHERE ctid = ?::tid"), {rowId})
        != 1) {
        tx.rollback();
        return Refusal::NotFound;
    }
    tx.commit();
    return Refusal::None;
}

QString TaxLifetimeGateway::nextReceiptNumber(const QString &user)
{
    return runningBookNumber(m_cnn, user, QStringLiteral("0"));
}

} // namespace qeb::tax
