// SPDX-License-Identifier: LicenseRef-QEB
// The tax calculation: exemption, slab amount with its components, and tax for a period.
#include "vehiclerecord/tax/ClsTaxSlab.h"

#include "vehiclerecord/common/RegistrationSql.h"

#include "vehiclerecord/tax/TaxArithmetic.h"
#include "vehiclerecord/tax/TaxSlabRateGateway.h"
#include "vehiclerecord/tax/TaxSql.h"
#include "app/Guarded.h"
#include "app/NumberText.h"
#include "platform/db/Connection.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace taxsql;

namespace {

// Carries the reason as UTF-8 in a standard exception. Inside priceStretch the throw ends the
// pricing, and the text comes back to the caller in TaxSlabResult::error.
[[noreturn]] void failSlab(const QString &reason)
{
    throw std::runtime_error(reason.toUtf8().toStdString());
}

bool isPeriodic(const QString &mode)
{
    return mode == QLatin1String("Y") || mode == QLatin1String("H") || mode == QLatin1String("Q")
           || mode == QLatin1String("M");
}

// One-time modes end the pricing loop of priceStretch after one piece, because there is no
// following period to price.
bool isOnceOnly(const QString &mode)
{
    return mode == QLatin1String("O") || mode == QLatin1String("L");
}

// An empty column answers false here and in lt(), so a condition on a missing value counts as not
// met instead of being compared as zero.
bool gt(const std::optional<double> &v, double x)
{
    return v && *v > x;
}

bool lt(double x, const std::optional<double> &v)
{
    return v && x < *v;
}

/// One attached trailer: two weights and a whole number.
struct Trailer
{
    // field1 is what measure code -2 reads and field2 what codes -3 and -4 read; field3 is the
    // amount a component with flat_rate -1 takes its percentage of.
    double field1 = 0;
    double field2 = 0;
    qint64 field3 = 0;
};

Trailer trailerOf(const QString &item)
{
    const QStringList fields = item.split(QStringLiteral(">?<"));
    // Fields beyond the third are ignored; fewer than three stop the whole calculation, so a
    // malformed trailer is not priced as if it were absent.
    if (fields.size() < 3)
        failSlab(QStringLiteral("An attached trailer needs three fields: \"%1\".").arg(item));
    bool ok1 = false, ok2 = false, ok3 = false;
    Trailer t;
    t.field1 = fields[0].trimmed().toDouble(&ok1);
    t.field2 = fields[1].trimmed().toDouble(&ok2);
    // The third field may arrive with decimals and is rounded half to even, so 2.5 becomes 2 and
    // 3.5 becomes 4.
    t.field3 = qint64(app::roundHalfEven(fields[2].trimmed().toDouble(&ok3)));
    if (!ok1 || !ok2 || !ok3)
        failSlab(QStringLiteral("An attached trailer's fields are not numbers: \"%1\".").arg(item));
    return t;
}

} // namespace

/// What one calculation reads once: the class's parameter periods, the vehicle's exemptions,
/// tax parameters 1 and 9999, and the components of each slab it used.
struct ClsTaxSlab::Call
{
    bool paramsRead = false;
    db::Recordset params;
    // Names the vehicle the cached exemptions belong to; another registration number makes
    // exemptedAmount read them again.
    QString exemptionsOf;
    bool exemptionsRead = false;
    QVector<std::pair<QDate, QDate>> exemptions; ///< null dates are open ends
    // grace and penaltyRule stay empty until a piece with a positive net amount needs them, then
    // serve the remaining pieces of the same GetTaxAmt call.
    std::optional<int> grace;
    std::optional<db::Recordset> penaltyRule;
    // ageBands and components share one key, the slab family and slab code, so a slab used for
    // several pieces is read once.
    QHash<QString, db::Recordset> ageBands;
    bool levyRead = false;
    std::optional<std::pair<QString, double>> levy;
    QHash<QString, db::Recordset> components;
    // Side result of measuring a trailer: codes -2, -3 and -4 set it, and a component with
    // flat_rate -1 reads it afterwards in the same pass.
    qint64 trailerValue = 0;

    /// The class's parameter row in force on @p day, positioned in params; false when none.
    bool paramsOn(db::Connection &cnn, int vchClass, const QDate &day)
    {
        // The class matters just for the first read; later calls search the rows already held. One
        // Call must therefore serve one vehicle class.
        if (!paramsRead) {
            params = TaxSlabRateGateway(cnn).parameterPeriods(vchClass);
            paramsRead = true;
        }
        for (int i = 0; i < params.recordCount(); ++i) {
            params.move(i);
            const QDate from = params.date(QStringLiteral("eff_fm"));
            const QDate upto = params.date(QStringLiteral("eff_upto"));
            // Both ends must be filled and both count as inside the period. The first matching row
            // wins, and params stays on it for switchOn().
            if (from.isValid() && upto.isValid() && from <= day && day <= upto)
                return true;
        }
        return false;
    }

    bool switchOn(const QString &name) const
    {
        // Reads the row paramsOn() last stopped at, so it is meaningful only after paramsOn() has
        // returned true for the day in question.
        return params.text(name) == QLatin1String("Y");
    }
};

// ---- Exemption -----------------------------------------------------------------------------

double ClsTaxSlab::exemptedAmount(Call &call, const QString &regNo, const QDate &from,
                                  const QDate &upto, double taxAmount, const QString &taxMode)
{
    // Reads the vehicle's exemptions once per Call, turns the piece's tax into a monthly share,
    // and adds that share for the months each exemption covers. The sum is rounded up once at the
    // end, not per exemption.
    if (!call.exemptionsRead || call.exemptionsOf != regNo) {
        const db::Recordset rs = TaxSlabRateGateway(m_cnn).exemptions(regNo);
        call.exemptions.clear();
        for (const db::Recordset::Row &row : rs.rows())
            call.exemptions.append({row.value(0).toDate(), row.value(1).toDate()});
        call.exemptionsOf = regNo;
        call.exemptionsRead = true;
    }
    // The divisor is the number of months the mode covers: 1200 in mode "Y" gives 100 a month,
    // 1200 in mode "Q" gives 400. Modes "O" and "L" match no branch, so their share stays 0 and
    // nothing is exempted.
    double share = 0;
    if (taxMode == QLatin1String("Y"))
        share = taxAmount / 12;
    else if (taxMode == QLatin1String("H"))
        share = taxAmount / 6;
    else if (taxMode == QLatin1String("Q"))
        share = taxAmount / 3;
    else if (taxMode == QLatin1String("M"))
        share = taxAmount;
    double total = 0;
    for (const auto &[exemFr, exemTo] : call.exemptions) {
        // Every stretch that touches the piece counts, also one that encloses it.
        if ((exemFr.isValid() && exemFr > upto) || (exemTo.isValid() && exemTo < from))
            continue;
        // The exemption is clipped to the piece, with an open start falling back to the piece's
        // own first day. A start inside a month moves to the first of the next one, so an
        // exemption from 10 April counts from 1 May.
        QDate start = exemFr.isValid() && exemFr >= from ? exemFr : from;
        if (start.day() > 1)
            start = taxmath::periodBound(start, QStringLiteral("M"), QStringLiteral("L")).addDays(1);
        QDate end = exemTo.isValid() && exemTo <= upto ? exemTo : upto;
        if (end.day() > 1)
            end = taxmath::periodBound(end, QStringLiteral("M"), QStringLiteral("F")).addDays(-1);
        if (end > start)
            total += share * (taxmath::monthsBetween(start, end) + 1);
    }
    return double(taxmath::ceiling(total));
}

double ClsTaxSlab::GetExmpTaxAmt(const QString &regNo, const QString &effDate,
                                 const QString &uptoDate, double calcTaxAmt,
                                 const QString &taxMode)
{
    // Works on a Call of its own, so the exemptions are read afresh each time. An unreadable date
    // ends in the same catch as a failed read: it is reported and the answer is 0.
    try {
        Call call;
        return exemptedAmount(call, regNo, taxmath::requireDay(effDate),
                              taxmath::requireDay(uptoDate), calcTaxAmt, taxMode);
    } catch (const std::exception &e) {
        regsql::reportFallback("GetExmpTaxAmt", e);
        return 0;
    }
}

// ---- Slab components ---------------------------------------------------------------------

double ClsTaxSlab::computeSlabAmount(Call &call, const db::Recordset &slab,
                                     const TaxVehicle &v, double age, double &rebatePercent)
{
    // Builds the amount in a fixed order: base rate, additional components, the slab's max_tax and
    // min_tax, then the age band, which can replace the result. rebatePercent goes in with the
    // slab's own rebate and may come back higher, so the caller applies it after this call.
    const double seatDeduct = number(slab, QStringLiteral("seat_deduct"));
    // The deduction applies only while it leaves at least something to charge: 3 off 40 seats
    // gives 37, but 5 off 5 seats leaves 5.
    const double seats = seatDeduct > 0 && seatDeduct < v.seat ? v.seat - seatDeduct : v.seat;
    const int trailerCount = int(v.trailers.size());

    // Turns a unit_on or tax_on code into the vehicle's quantity. Negative codes concern trailers,
    // whose index counts from 1; an unknown code measures 0.
    auto measure = [&](int code, int trailerIndex) -> double {
        switch (code) {
        case 0: return seats;
        case 1: return double(v.unladenWt);
        case 2: return double(v.ladenWt);
        case 3: return v.hp;
        case 4: return v.cc;
        case 5: return double(v.saleAmt);
        case 6: return double(v.noOfTrips * v.routeOneWay);
        case 7: return double(v.routeOneWay);
        case 8: return v.standing;
        case 9: return age;
        case 10: return v.floorArea > 0 ? taxmath::roundOneDecimal(v.floorArea + 0.05) : 0;
        // Adding 0.05 before rounding to one decimal pushes the area to the upper tenth: 12.31
        // becomes 12.36 and then 12.4.
        case -1: return trailerCount;
        case -2:
        case -3: {
            if (trailerIndex < 1 || trailerIndex > trailerCount) {
                call.trailerValue = 0;
                return 0;
            }
            const Trailer t = trailerOf(v.trailers.at(trailerIndex - 1));
            call.trailerValue = t.field3;
            return code == -2 ? t.field1 : t.field2;
        }
        case -4: {
            // The result is the laden weight with the one trailer that makes it largest, not the
            // sum of them: 10000 with trailers of 3000 and 5000 gives 15000. Without trailers it
            // is the laden weight alone.
            double largest = double(v.ladenWt);
            call.trailerValue = 0;
            for (const QString &item : v.trailers) {
                const Trailer t = trailerOf(item);
                if (double(v.ladenWt) + t.field2 > largest)
                    largest = app::roundHalfEven(double(v.ladenWt) + t.field2);
                call.trailerValue = t.field3;
            }
            return largest;
        }
        default: return 0;
        }
    };
    // Charges per started unit, except for code 10, which is charged in fractions. With a rate of
    // 50 per 10 units, a measure of 42 costs 50 * 5 = 250, but 50 * 4.2 = 210 under code 10. Unit
    // codes outside 0 to 10 go to 99 and measure 0. Callers check that unitNo is above 0, which
    // keeps the division valid.
    auto perUnit = [&](double flat, double unitNo, int unitOn, int trailerIndex) {
        const double q = measure(unitOn >= 0 && unitOn <= 10 ? unitOn : 99, trailerIndex) / unitNo;
        return unitOn == 10 ? flat * q : flat * double(taxmath::ceiling(q));
    };

    // Base amount.
    const std::optional<double> flat = optNumber(slab, QStringLiteral("flat_rate"));
    const std::optional<double> unitNo = optNumber(slab, QStringLiteral("unit_no"));
    // The first filled rule wins: a rate per unit, a flat rate, a percentage of percent_upto, and
    // last a percentage of the sale amount. With sale_percent 5 and percent_upto 100000 the base
    // is 5000 whatever the vehicle was sold for.
    double base = 0;
    if (gt(flat, 0) && gt(unitNo, 0))
        base = perUnit(*flat, *unitNo, int(number(slab, QStringLiteral("unit_on"))), 0);
    else if (gt(flat, 0))
        base = *flat;
    else if (gt(optNumber(slab, QStringLiteral("percent_upto")), 0))
        base = number(slab, QStringLiteral("sale_percent")) / 100
               * number(slab, QStringLiteral("percent_upto"));
    else
        base = number(slab, QStringLiteral("sale_percent")) / 100 * double(v.saleAmt);

    // Additional components.
    const QString family = v.slabFamily;
    const qint64 slabCode = qint64(number(slab, QStringLiteral("slab_code")));
    // The line break keeps family and code apart, so two different pairs cannot run together into
    // the same key.
    const QString key = family + QLatin1Char('\n') + QString::number(slabCode);
    if (!call.components.contains(key))
        call.components.insert(
            key, TaxSlabRateGateway(m_cnn).components(family, slabCode));
    db::Recordset rows = call.components.value(key);
    double additional = 0;
    for (int r = 0; r < rows.recordCount(); ++r) {
        rows.move(r);
        const int taxOn = int(number(rows, QStringLiteral("tax_on")));
        const std::optional<double> lower = optNumber(rows, QStringLiteral("l_range"));
        const std::optional<double> upper = optNumber(rows, QStringLiteral("u_range"));
        const std::optional<double> noOfUnit = optNumber(rows, QStringLiteral("no_of_unit"));
        const std::optional<double> rowFlat = optNumber(rows, QStringLiteral("flat_rate"));
        const std::optional<double> rowUnitNo = optNumber(rows, QStringLiteral("unit_no"));
        // Codes -2 and -3 go round once per trailer; the others make a single pass. The index is
        // moved on before the amount is worked out, and 0 ends the loop: with two trailers it runs
        // 1, 2, 0. The amount uses m, which was measured before the move.
        int trailerIndex = 1;
        do {
            const double m = measure(taxOn, trailerIndex);
            if (lt(m, lower) || (upper && m > *upper))
                break;
            if (taxOn != -2 && taxOn != -3) {
                trailerIndex = 0;
            } else {
                if (trailerCount == 0)
                    break;
                trailerIndex = trailerIndex + 1 > trailerCount ? 0 : trailerIndex + 1;
            }
            // Two negative flat rates are markers, not amounts: -1 takes sale_percent of the
            // trailer value just measured, and -3 adds sale_percent to the slab's rebate and
            // leaves the amount at 0. An empty flat_rate falls through to a percentage of the sale
            // amount.
            double amount = 0;
            if (gt(rowFlat, 0) && gt(rowUnitNo, 0))
                amount = perUnit(*rowFlat, *rowUnitNo, int(number(rows, QStringLiteral("unit_on"))),
                                 trailerIndex);
            else if (gt(rowFlat, 0))
                amount = *rowFlat;
            else if (rowFlat && *rowFlat == -1)
                amount = number(rows, QStringLiteral("sale_percent")) / 100 * double(call.trailerValue);
            else if (rowFlat && *rowFlat == -3)
                rebatePercent += number(rows, QStringLiteral("sale_percent"));
            else
                amount = number(rows, QStringLiteral("sale_percent")) / 100 * double(v.saleAmt);
            // An empty bound meets no comparison: nothing is "not below" it.
            double blocks = 0;
            const bool notBelow = lower && !(m < *lower);
            if (gt(noOfUnit, 0) && notBelow) {
                const double top = upper && m > *upper ? *upper : m;
                // A lower bound above 0 is itself the first unit of the range, hence the + 1. With
                // l_range 1001, no_of_unit 500 and a measure of 2300 the span is 1300, which makes
                // 3 started blocks; with l_range 0 the span is 2300 and makes 5.
                const double span = *lower > 0 ? top - *lower + 1 : top - *lower;
                blocks = double(taxmath::ceiling(span / *noOfUnit));
            }
            // A no_of_unit of exactly 0 means the amount is charged once. An empty no_of_unit or
            // an empty l_range gives 0 blocks, which cancels the amount.
            if (blocks == 0 || !gt(noOfUnit, 0))
                blocks = noOfUnit && *noOfUnit == 0 && notBelow ? 1 : 0;
            amount *= blocks;
            const std::optional<double> rowMax = optNumber(rows, QStringLiteral("max_tax"));
            const std::optional<double> rowMin = optNumber(rows, QStringLiteral("min_tax"));
            // The row's limits apply after the blocks are multiplied in, separately for each
            // trailer pass. An amount of 0 is raised to a positive min_tax as well.
            if (gt(rowMax, 0) && amount > *rowMax)
                amount = *rowMax;
            if (gt(rowMin, 0) && amount < *rowMin)
                amount = *rowMin;
            additional += amount;
        } while (trailerIndex != 0);
    }

    // The slab's own bounds.
    double total = base + additional;
    const double maxTax = number(slab, QStringLiteral("max_tax"));
    const double minTax = number(slab, QStringLiteral("min_tax"));
    // The minimum is tested last, so it wins should it be above the maximum. A limit of 0 or less
    // means no limit.
    if (maxTax > 0 && total > maxTax)
        total = maxTax;
    if (minTax > 0 && total < minTax)
        total = minTax;

    // Age rule.
    if (age > 0) {
        if (!call.ageBands.contains(key))
            call.ageBands.insert(
                key, TaxSlabRateGateway(m_cnn).ageBands(family, slabCode));
        db::Recordset band = call.ageBands.value(key);
        int found = -1;
        // The first band holding the age wins, both ends included; a band with an empty end is
        // passed over. Ages have one decimal, so 5.5 falls between bands 0 to 5 and 6 to 10 and
        // keeps the total unchanged.
        for (int b = 0; b < band.recordCount() && found < 0; ++b) {
            band.move(b);
            const std::optional<double> from = optNumber(band, QStringLiteral("age_from"));
            const std::optional<double> to = optNumber(band, QStringLiteral("age_to"));
            if (from && to && *from <= age && age <= *to)
                found = b;
        }
        if (found >= 0) {
            band.move(found);
            // A flat amount where the type is a text other than "%"; an empty type is no text to
            // compare, so the amount is a percentage then.
            const auto flatType = [&band](const QString &column) {
                return !band.isNull(column) && !band.text(column).isEmpty()
                       && band.text(column).trimmed() != QLatin1String("%");
            };
            const double amount = number(band, QStringLiteral("amount"));
            // The band's value replaces the total and is not held to max_tax or min_tax again. For
            // a total of 2000, 80 per cent gives 1600, and a tr_amount of 10 per cent adds 200
            // when trailers are attached, however many there are.
            double value = flatType(QStringLiteral("amt_type")) ? amount : amount / 100 * total;
            if (trailerCount > 0) {
                const double trAmount = number(band, QStringLiteral("tr_amount"));
                value += flatType(QStringLiteral("tr_amt_type")) ? trAmount : trAmount / 100 * total;
            }
            return value;
        }
    }
    return total;
}

// ---- Slab amount ---------------------------------------------------------------------------

TaxSlabResult ClsTaxSlab::GetTaxSlabAmt(const TaxVehicle &vehicle, const QString &taxMode,
                                        const QString &fromDate, const QString &toDate)
{
    // A new Call per request means masters are read afresh; GetTaxAmt instead shares one Call
    // across its pieces.
    Call call;
    return priceStretch(call, vehicle, taxMode, fromDate, toDate);
}

TaxSlabResult ClsTaxSlab::priceStretch(Call &call, const TaxVehicle &v, const QString &taxMode,
                                       const QString &fromDate, const QString &toDate)
{
    // Walks the stretch slab by slab: find the parameter row and slab in force on the piece's
    // first day, price up to the slab's end or the stretch's end, add the figures, and continue on
    // the next day. When no parameter row or slab is found the walk stops and keeps what was added
    // so far.
    TaxSlabResult result;
    try {
        call.trailerValue = 0;
        const QDate to = taxmath::requireDay(toDate);
        QDate pieceEnd = taxmath::requireDay(fromDate);
        QDate start = pieceEnd;
        QString startText = fromDate;
        const QDate regDate = taxmath::parseDay(v.regDate);
        // The end must lie after the start for anything to be priced; otherwise the figures stay
        // zero.
        while (to > pieceEnd) {
            // Age in years at the piece's first day, to one decimal: 30 months make 2.5. It is
            // taken again for each piece, so a later piece can fall in another age band. Without a
            // registration date it is 0, which skips the age rule.
            const double age = regDate.isValid()
                                   ? taxmath::roundOneDecimal(taxmath::monthsBetween(regDate, start) / 12.0)
                                   : 0;
            // This must come before slabsInForce, because the callback handed over there reads
            // switches from the row positioned here.
            if (!call.paramsOn(m_cnn, v.vchClass, start))
                break;

            // Ordered by the key, so a vehicle always prices the same.
            db::Recordset slab = TaxSlabRateGateway(m_cnn).slabsInForce(
                v, start, [&call](const QString &name) { return call.switchOn(name); });
            if (slab.eof())
                break;
            // A slab in the wanted mode is preferred, then yearly, half-yearly, quarterly and
            // monthly ones. If none matches, the first row is taken.
            int chosen = -1;
            for (const QString &mode : {taxMode, QStringLiteral("Y"), QStringLiteral("H"),
                                        QStringLiteral("Q"), QStringLiteral("M")}) {
                for (int i = 0; i < slab.recordCount() && chosen < 0; ++i) {
                    slab.move(i);
                    if (slab.text(QStringLiteral("tax_mode")).trimmed() == mode)
                        chosen = i;
                }
                if (chosen >= 0)
                    break;
            }
            slab.move(std::max(chosen, 0));

            const QDate dateTo = slab.date(QStringLiteral("date_to"));
            const QDate end = dateTo.isValid() && dateTo < to ? dateTo : to;
            const QString endText = taxmath::dayText(end);
            // 0 marks a piece that covers the whole stretch and is priced as one period of
            // taxMode; otherwise the piece is priced by its months. The test compares texts, so
            // toDate has to be written the way dayText writes it to be recognised.
            const int months = startText == fromDate && endText == toDate
                                   ? 0
                                   : taxmath::monthsBetween(start, end) + 1;

            const QString slabMode = text(slab, QStringLiteral("tax_mode"));
            double rebatePercent = number(slab, QStringLiteral("rebate"));
            const double surcharge1 = number(slab, QStringLiteral("surcharge1"));
            const QString surType1 = text(slab, QStringLiteral("sur_type1"));
            const double surcharge2 = number(slab, QStringLiteral("surcharge2"));
            const QString surType2 = text(slab, QStringLiteral("sur_type2"));
            // Has to run before the rebate is used below, since components can raise
            // rebatePercent.
            const double amount = computeSlabAmount(call, slab, v, age, rebatePercent);

            result.penaltyBase = 0;
            double pieceTax = 0;
            if (taxMode == QLatin1String("L")) {
                pieceTax = slabMode == QLatin1String("L") ? amount : 0;
            } else if (taxMode == QLatin1String("O")) {
                if (slabMode == QLatin1String("O")) {
                    pieceTax = amount;
                    // A registered vehicle that is not coming for the first time has the one-time
                    // amount rescaled: 30000 with mintaxmodefornew 10 and mintaxmodeforold 8
                    // becomes 30000 / 10 * 8 = 24000.
                    if (!v.regNo.isEmpty() && !v.firstTimeComing) {
                        const db::Recordset ott = GetOTT(v.vchClass);
                        requireOpen(ott);
                        if (!ott.eof()) {
                            const double forNew = number(ott, QStringLiteral("mintaxmodefornew"));
                            if (forNew == 0)
                                failSlab(QStringLiteral("MINTAXMODEFORNEW is 0."));
                            pieceTax = amount / forNew * number(ott, QStringLiteral("mintaxmodeforold"));
                        }
                    }
                } else {
                    // No one-time slab was found, so the tax is built from the slab's rate
                    // converted to the mode in the OTT row, times a number of periods. At a rate
                    // of 3000, a new vehicle with mintaxmodefornew 10 and taxmodedeductnew 1 pays
                    // 27000. Without an OTT row the slab amount stands as it is.
                    const db::Recordset ott = GetOTT(v.vchClass);
                    requireOpen(ott);
                    if (ott.eof()) {
                        pieceTax = amount;
                    } else {
                        const double rate = taxmath::rateAsOfMode(
                            amount, text(ott, QStringLiteral("taxmode")), slabMode);
                        // GetTaxAmt charges the penalty on this figure instead of the net tax when
                        // it is not 0.
                        result.penaltyBase = app::roundHalfEven(
                            rate * number(ott, QStringLiteral("mintaxmodeforpenalty")));
                        pieceTax = !v.regNo.isEmpty()
                                       ? rate * number(ott, QStringLiteral("mintaxmodeforold"))
                                       : rate * (number(ott, QStringLiteral("mintaxmodefornew"))
                                                 - number(ott, QStringLiteral("taxmodedeductnew")));
                    }
                }
            } else if (slabMode != QLatin1String("O")) {
                // A piece cut short by a slab's end pays whole months at the monthly rate; a piece
                // covering the stretch pays the slab amount converted to taxMode. A periodic mode
                // that meets a one-time slab pays nothing.
                pieceTax = months != 0
                               ? months * taxmath::rateAsOfMode(amount, QStringLiteral("M"), slabMode)
                               : taxmath::rateAsOfMode(amount, taxMode, slabMode);
            }

            if (rebatePercent > 0)
                result.rebate += rebatePercent / 100 * pieceTax;
            // A "Rs." charge is fixed and is added once per piece, so a stretch split over two
            // such slabs carries it twice. A type other than "%" and "Rs." adds nothing.
            for (const auto &[charge, type] : {std::pair{surcharge1, surType1}, std::pair{surcharge2, surType2}}) {
                if (charge <= 0)
                    continue;
                if (type == QLatin1String("%"))
                    result.surcharge += charge / 100 * pieceTax;
                else if (type == QLatin1String("Rs."))
                    result.surcharge += charge;
            }
            if (!v.regNo.isEmpty())
                result.exemption += exemptedAmount(call, v.regNo, start, end, pieceTax, taxMode);
            result.tax += pieceTax;

            if (isOnceOnly(taxMode) || isOnceOnly(slabMode))
                break;
            pieceEnd = end;
            start = end.addDays(1);
            startText = taxmath::dayText(start);
        }
    } catch (const std::exception &e) {
        // A fresh result drops the figures of pieces already priced, so a failure does not pass
        // for a partial tax.
        TaxSlabResult failed;
        failed.error = app::errorText(e);
        return failed;
    }
    return result;
}

// ---- Tax for a period ----------------------------------------------------------------------

TaxAmountResult ClsTaxSlab::GetTaxAmt(const TaxVehicle &vehicle, const QString &taxMode,
                                      const QString &paymentDate, const QString &fromDate,
                                      const QString &toDate)
{
    // Cuts the span into periods, prices each through priceStretch, adds its penalty, and finally
    // puts the levy on the whole. Unreadable dates throw before anything is priced; a span that
    // runs backwards returns zero figures.
    TaxAmountResult result;
    const QDate from = taxmath::requireDay(fromDate);
    const QDate to = taxmath::requireDay(toDate);
    const QDate payment = taxmath::requireDay(paymentDate);
    if (from > to)
        return result;

    Call call;
    const bool periodic = isPeriodic(taxMode);
    QDate start = from;
    // paramsOn() goes first because switchOn() reads the row it finds; with no row in force the
    // switch counts as off. When on, a span from 10 June is charged from 1 June.
    if (call.paramsOn(m_cnn, vehicle.vchClass, from) && call.switchOn(QStringLiteral("chkcalendarmonth")))
        start = taxmath::periodBound(from, QStringLiteral("M"), QStringLiteral("F"));
    const int stepMonths = taxMode == QLatin1String("Y")   ? 12
                           : taxMode == QLatin1String("H") ? 6
                           : taxMode == QLatin1String("Q") ? 3
                                                           : 1;
    for (;;) {
        QString pieceMode = taxMode;
        QDate end = to;
        if (periodic) {
            const bool calendar = call.paramsOn(m_cnn, vehicle.vchClass, start)
                                  && call.switchOn(QStringLiteral("chkcalendarqtr"));
            if (calendar) {
                // Calendar periods follow a year that starts in April: yearly pieces begin in
                // April, half-yearly ones in April and October, quarterly ones in January, April,
                // July and October. Until such a month is reached the pieces are single months, so
                // mode "Y" from 1 February prices February and March by the month and then a year
                // from April.
                const int m = start.month();
                const bool quarterOrMonth = taxMode == QLatin1String("Q") || taxMode == QLatin1String("M");
                if (m == 4 || ((m == 1 || m == 7) && quarterOrMonth)
                    || (m == 10 && (quarterOrMonth || taxMode == QLatin1String("H")))) {
                    end = taxmath::periodBound(start, taxMode, QStringLiteral("L"));
                } else {
                    end = taxmath::periodBound(start, QStringLiteral("M"), QStringLiteral("L"));
                    pieceMode = QStringLiteral("M");
                }
            } else {
                // Without calendar periods each one runs from its own start: yearly from 15 June
                // 2009 ends on 14 June 2010.
                end = start.addMonths(stepMonths).addDays(-1);
            }
        }
        // A piece counts as its result carries it: every figure to two decimals, so twelve
        // twelfths of 1000 make 999.96 and never a hair above 1000.
        TaxSlabResult piece =
            priceStretch(call, vehicle, pieceMode, taxmath::dayText(start), taxmath::dayText(end));
        for (double *figure : {&piece.tax, &piece.exemption, &piece.penaltyBase, &piece.rebate,
                               &piece.surcharge})
            *figure = taxmath::asCarried(*figure);
        // Decides whether a penalty is due: 1000 less 200 exempted, less 50 rebate, plus 30
        // surcharge leaves 780. A piece with nothing left to pay gets no penalty, and the grace
        // days and rule are not read for it.
        const double net = piece.tax - piece.exemption - piece.rebate + piece.surcharge;
        if (net > 0) {
            if (!call.grace)
                call.grace = penalty().graceDays();
            // The rule depends on the requested mode and the payment date, which are the same for
            // each piece, so one read serves them all. The calculation itself gets the piece's own
            // mode, which may be "M".
            if (!call.penaltyRule)
                call.penaltyRule = penalty().penaltyRule(taxMode, payment);
            result.penalty += penalty().CalculatePenalty(
                pieceMode, piece.penaltyBase != 0 ? piece.penaltyBase : net, payment, start,
                *call.penaltyRule, *call.grace);
        }
        result.tax += piece.tax;
        result.exemption += piece.exemption;
        result.rebate += piece.rebate;
        result.surcharge += piece.surcharge;
        // The last period is priced whole even when it runs past toDate, so lastDay can be later
        // than the day asked for. toDate only decides whether another piece follows.
        result.lastDay = taxmath::dayText(end);
        if (!periodic || !(to > end))
            break;
        start = end.addDays(1);
    }

    // The levy is added once, after the pieces, so no penalty is worked out on it. A percentage is
    // taken of tax less exemption, without the rebate: 1200 less 200 at 10 per cent adds 100.
    // Another type adds the amount as it is.
    if (result.tax - result.exemption > 0) {
        const db::Recordset levy = TaxSlabRateGateway(m_cnn).levy();
        if (!levy.eof()) {
            const double amount = levy.number(QStringLiteral("amount"));
            result.surcharge += levy.text(QStringLiteral("amt_type")).trimmed() == QLatin1String("%")
                                    ? (result.tax - result.exemption) * amount / 100
                                    : amount;
        }
    }
    return result;
}

} // namespace qeb::vehiclerecord
