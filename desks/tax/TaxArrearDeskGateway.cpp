// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxArrearDeskGateway.h"

#include "app/CounterSwitches.h"
#include "app/DayText.h"
#include "app/NumberText.h"
#include "desks/tax/TaxPayment.h"
#include "desks/tax/TaxArrearCaseGateway.h"
#include "desks/tax/TaxComplaintGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <cmath>

namespace qeb::tax {

namespace {

/// Of a vehicle's several cases, the unpaid one of the earliest period.
QString deskCaseOrder()
{
    // lookUp and collect both sort by this text, so a collection without a shown case settles on
    // the same row the look-up would pick from the same data.
    return TaxArrearCaseGateway::orderBy(TaxArrearCaseGateway::Order::UnpaidFirst);
}

/// Two amounts that the amount column stores alike.
bool sameAmount(double a, double b)
{
    // Both amounts are scaled to whole hundredths before comparing, so 0.1 + 0.2 and 0.3 count as
    // equal although the doubles differ. Infinity and NaN are turned away first, because llround
    // gives no usable result for them.
    return std::isfinite(a) && std::isfinite(b) && std::llround(a * 100) == std::llround(b * 100);
}

/// The owner's column a basis letter names; empty for any other letter.
QString attributeColumn(const QString &basis)
{
    // Each name returned must be among the columns that the owner query in assess selects. An
    // empty result leaves the bound value null there, and the look-up ends in NoRate.
    if (basis == QLatin1String("C"))
        return QStringLiteral("cubic_cap");
    if (basis == QLatin1String("S"))
        return QStringLiteral("seat_cap");
    if (basis == QLatin1String("U"))
        return QStringLiteral("unld_wt");
    if (basis == QLatin1String("L"))
        return QStringLiteral("ld_wt");
    if (basis == QLatin1String("F"))
        return QStringLiteral("fuel");
    return {};
}

/// A limit read as a number; a limit that is no number matches nothing.
QString numericLimit(const char *column)
{
    // PostgreSQL raises an error when it casts text such as "12a" to numeric, so the pattern is
    // tested first and the CASE yields null instead. A comparison with null is not true, so that
    // rate row drops out while the others are still tried. The column name is pasted into the
    // statement, so pass only fixed names.
    return QStringLiteral("CASE WHEN btrim(%1) ~ '^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$'"
                          " THEN btrim(%1)::numeric END")
        .arg(QLatin1String(column));
}

} // namespace

QString TaxArrearDeskGateway::message(Refusal refusal, const QString &description)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NotDue:
        return QStringLiteral("Arrear Of Tax Not Due.");
    case Refusal::AlreadyPaid:
        return QStringLiteral("Arrear of Tax  Has Already Been Paid!!!");
    case Refusal::NoCategory:
        return QStringLiteral("Vehicle Catagory(Code) Does Not Exist!!!");
    case Refusal::NoBasis:
        return QStringLiteral("Please Define The Basis For The Vech. Catagory ");
    case Refusal::NoOwner:
        return QStringLiteral("There Is No Such Vehicle No. Please Check.!!!");
    case Refusal::NoRate:
        // The only message that uses the description; callers must hand over the one from the
        // Arrear or the Receipt, or the sentence ends without a category.
        return QStringLiteral("Please Define The Tax Rate (Arrear) For The Vech. Catagory ")
               + description.trimmed() + QLatin1Char('!');
    case Refusal::NoTaxTo:
        return QStringLiteral("Please Contact The Taxing Officer (Tax-To Is  Null) !!!");
    case Refusal::CounterClosed:
        return app::CounterSwitches::text(app::CounterText::TaxNotOpened);
    case Refusal::NoBook:
        return QStringLiteral("Receipt book not alloted/finished. Ask for new receipt book.");
    case Refusal::FiguresChanged:
        return QStringLiteral("The arrear has been changed since it was shown. Check the amounts"
                              " and print again.");
    }
    // Each enumerator returns above, so this serves only a value outside the enumeration.
    return {};
}

int TaxArrearDeskGateway::weeksCharged(const QDate &taxTo)
{
    // An end on 15 September 2003 itself gives 0 days and so no week. QDate also gives 0 for an
    // invalid date, but assess refuses that case before it asks for the weeks.
    const qint64 days = chargedFrom().daysTo(taxTo);
    if (days <= 0)
        return 0;
    // Adding 6 before the whole-number division rounds up: 1 day gives 7 / 7 = 1 week, 7 days give
    // 13 / 7 = 1, and 8 days give 14 / 7 = 2.
    return int((days + 6) / 7);
}

void TaxArrearDeskGateway::narrowToCase(QString &sql, QVariantList &params, const CaseKey &shown)
{
    // IS NOT DISTINCT FROM lets a null equal a null, where a plain = would lose a case whose end
    // or category is not filled in. The casts to date leave any time of day out of the comparison.
    sql += QStringLiteral(" AND CAST(tax_fr AS date) IS NOT DISTINCT FROM CAST(? AS date)"
                          " AND CAST(tax_to AS date) IS NOT DISTINCT FROM CAST(? AS date)"
                          " AND nullif(btrim(veh_cd), '') IS NOT DISTINCT FROM ?");
    // The values are bound by position, so the caller's own parameters must already be in the list
    // and the three conditions must directly follow its text. An empty category becomes null to
    // meet the nullif in the condition. The key's registration number is not used, as the caller's
    // query already selects by it.
    params << shown.taxFrom << shown.taxTo
           << (shown.vehCd.isEmpty() ? QVariant() : QVariant(shown.vehCd));
}

TaxArrearDeskGateway::TaxArrearDeskGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

TaxArrearDeskGateway::Arrear TaxArrearDeskGateway::lookUp(const QString &typed)
{
    const QString regNo = typed.trimmed();
    // No lock is taken here, so the row and its rate may change while the cashier looks at them;
    // collect therefore works the figures out again.
    const db::Recordset arrear = m_cnn.query(
        QStringLiteral("SELECT switch, tax_fr, tax_to, veh_cd FROM tpx_tax_arrear"
                       " WHERE reg_no = ? ORDER BY %1 LIMIT 1")
            .arg(deskCaseOrder()),
        {regNo});
    return assess(regNo, arrear);
}

TaxArrearDeskGateway::Arrear TaxArrearDeskGateway::assess(const QString &regNo,
                                                          const db::Recordset &arrear)
{
    // The checks run in a fixed order and the first failure returns, leaving the later fields at
    // their defaults. A refused result thus has weeks and amount 0, and its other fields hold only
    // what was read before the refusal.
    Arrear a;
    a.regNo = regNo;
    if (arrear.isEmpty()) {
        a.refusal = Refusal::NotDue;
        return a;
    }
    // This returns before the period and category are read, so the key() of a paid case carries
    // null dates and an empty category.
    if (arrear.text(QStringLiteral("switch")).trimmed() == QLatin1String("P")) {
        a.refusal = Refusal::AlreadyPaid;
        return a;
    }
    a.taxFrom = arrear.date(QStringLiteral("tax_fr"));
    a.taxTo = arrear.date(QStringLiteral("tax_to"));
    a.vehCd = arrear.text(QStringLiteral("veh_cd")).trimmed();

    const db::Recordset category = m_cnn.query(
        QStringLiteral("SELECT descr FROM tpx_v_code WHERE veh_cd = ? LIMIT 1"), {a.vehCd});
    if (category.isEmpty()) {
        a.refusal = Refusal::NoCategory;
        return a;
    }
    // Stored before the rate is looked for, because the NoRate message names it.
    a.description = category.text(QStringLiteral("descr"));

    // One row speaks for the whole category, with no order set, so the rate rows of a category are
    // taken to share one basis.
    const db::Recordset basis = m_cnn.query(
        QStringLiteral("SELECT basis FROM tpx_tax_arrear_rate WHERE veh_cd = ? LIMIT 1"),
        {a.vehCd});
    if (basis.isEmpty()) {
        a.refusal = Refusal::NoBasis;
        return a;
    }
    a.basis = basis.text(QStringLiteral("basis")).trimmed();

    const db::Recordset owner = m_cnn.query(
        QStringLiteral("SELECT o_name, ac_fitted, cubic_cap, seat_cap, unld_wt, ld_wt, fuel"
                       " FROM owner WHERE regn_no = ?"),
        {a.regNo});
    if (owner.isEmpty()) {
        a.refusal = Refusal::NoOwner;
        return a;
    }
    a.ownerName = owner.text(QStringLiteral("o_name"));
    // Whatever is not "Y" after trimming, a blank included, is charged at the "N" rate.
    a.acFlag = owner.text(QStringLiteral("ac_fitted")).trimmed() == QLatin1String("Y")
                   ? QStringLiteral("Y")
                   : QStringLiteral("N");
    const QString column = attributeColumn(a.basis);
    QVariant value; // null: no attribute, so no rate matches
    if (!column.isEmpty() && !owner.isNull(column)) {
        if (a.basis == QLatin1String("F")) {
            a.attribute = owner.text(column).trimmed();
            value = a.attribute;
        } else {
            const double number = owner.number(column);
            a.attribute = app::plainNumber(number);
            value = number;
        }
    }

    // Numbers compare as numbers, fuel codes as texts.
    const QString compare = a.basis == QLatin1String("F")
                                ? QStringLiteral("llimit <= ? AND ulimit >= ?")
                                : QStringLiteral("%1 <= CAST(? AS numeric) AND %2 >= CAST(? AS"
                                                 " numeric)")
                                      .arg(numericLimit("llimit"), numericLimit("ulimit"));
    // Both limits are inclusive: a value of 1000 fits a row running from 1000 to 1500. The value
    // is bound twice, once for each limit, and a null value makes both comparisons fail.
    const db::Recordset rate = m_cnn.query(
        QStringLiteral("SELECT rate FROM tpx_tax_arrear_rate WHERE veh_cd = ? AND ac_rate = ?"
                       " AND %1 LIMIT 1")
            .arg(compare),
        {a.vehCd, a.acFlag, value, value});
    if (rate.isEmpty()) {
        a.refusal = Refusal::NoRate;
        return a;
    }
    a.rate = rate.number(QStringLiteral("rate"));

    // Tested last, so a case that also lacks a category, owner or rate is refused for that reason
    // first.
    if (!a.taxTo.isValid()) {
        a.refusal = Refusal::NoTaxTo;
        return a;
    }
    // With a rate of 50 and an end on 1 October 2003 there are 16 days, (16 + 6) / 7 = 3 weeks and
    // an amount of 150.
    a.weeks = weeksCharged(a.taxTo);
    a.amount = a.rate * a.weeks;
    a.refusal = Refusal::None;
    return a;
}

TaxArrearDeskGateway::Receipt TaxArrearDeskGateway::collect(const Collection &collection)
{
    Receipt receipt;
    const QString regNo = collection.regNo.trimmed();
    const QString user = collection.user.trimmed();

    // Each refusal below returns without reaching the commit, so the checks, the book number, the
    // case row and the complaint stand or fall together.
    db::Transaction tx(m_cnn);
    if (!taxCounterStillOpen(m_cnn, receipt, Refusal::CounterClosed))
        return receipt;
    // The case is locked first: a second desk collecting it waits here and
    // then finds it paid. The case shown is paid, never another of the vehicle.
    QString sql = QStringLiteral("SELECT ctid::text AS row_id, switch, tax_fr, tax_to, veh_cd"
                                 " FROM tpx_tax_arrear WHERE reg_no = ?");
    db::Params params{regNo};
    if (collection.shown)
        narrowToCase(sql, params, *collection.shown);
    // Added only after narrowToCase, since its conditions belong to the WHERE clause and must come
    // before the ordering.
    sql += QStringLiteral(" ORDER BY %1 LIMIT 1 FOR UPDATE").arg(deskCaseOrder());
    const db::Recordset arrear = m_cnn.query(sql, params);
    // What the look-up refuses is refused here too, on the locked case as it stands now.
    const Arrear now = assess(regNo, arrear);
    if (now.refusal != Refusal::None) {
        // The description travels along so that the caller can build the NoRate text from the
        // receipt alone.
        receipt.refusal = now.refusal;
        receipt.description = now.description;
        return receipt;
    }
    // Only what the look-up gives now is charged: a rate or a period corrected since the
    // cashier saw the figures must not be taken at the old ones.
    if (!sameAmount(collection.amount, now.amount) || collection.penalty != 0
        || collection.serviceFee != serviceFee()) {
        // If 150 was shown for 3 weeks at 50 and the rate is now 60, the look-up gives 180 and the
        // collection stops here. A penalty other than 0 or a fee other than the fixed one stops it
        // as well.
        receipt.refusal = Refusal::FiguresChanged;
        return receipt;
    }

    // The number is taken after all checks of the case and its figures, so a refused collection
    // does not use one up.
    const std::optional<app::IssuedReceipt> issued = takeReceipt(m_cnn, user, receipt);
    if (!issued)
        return receipt;
    receipt.number = issued->number;

    // A ctid is the row's physical place and changes when the row is updated; the lock taken above
    // keeps it valid until this statement. The amount written is the one just worked out, not the
    // one handed in.
    const int touched = m_cnn.exec(
        QStringLiteral("UPDATE tpx_tax_arrear SET receipt_no = ?,"
                       " receipt_dt = date_trunc('day', localtimestamp), amount = ?,"
                       " penelty = ?, usr_cd = ?, service_fee = ?, switch = 'P'"
                       " WHERE ctid = ?::tid AND nullif(btrim(switch), '') IS DISTINCT FROM 'P'"),
        {receipt.receiptNo, now.amount, 0, user, serviceFee(),
         arrear.text(QStringLiteral("row_id"))});
    // Throwing leaves before the commit, so no receipt number is given out for a case that was not
    // marked.
    if (touched != 1)
        throw db::DbError(QStringLiteral("The arrear case could not be marked paid."));

    // Read in the transaction, the day is the one its rows were stamped with.
    receipt.day = m_cnn.serverToday();
    const QString today = app::toDayText(receipt.day);
    TaxComplaintGateway(m_cnn).clearArrear(regNo, TaxComplaintGateway::collectedText(today),
                                           user);
    tx.commit();
    return receipt;
}

QString TaxArrearDeskGateway::nextReceiptNumber(const QString &user)
{
    // This only shows what comes next; collect takes its own number through takeReceipt, so the
    // two may differ if the book moves on in between.
    return runningBookNumber(m_cnn, user, QStringLiteral("0"));
}

} // namespace qeb::tax
