// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/tax/TaxArithmetic.h"
#include "app/DayText.h"
#include "vehiclerecord/tax/TaxResults.h"

#include "app/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace qeb::vehiclerecord {

namespace taxmath {

// Holds the tax engine's arithmetic: rounding, rate conversion between payment periods,
// financial-year bounds, vehicle categories and the text form of results. The taxmath functions
// keep no state, so they can be called in any order. Whole-number rounding starts from
// app::roundHalfEven, and ceiling and floorOf then correct it by one where it went the wrong way.
// The two text() methods at the end build on these helpers to write fixed-order, zero-filled
// fields.
double roundOneDecimal(double value)
{
    // Scaling by ten moves the half to the unit place: 0.25 becomes 2.5, then 2, giving 0.2, while
    // 0.75 becomes 7.5, then 8, giving 0.8.
    return app::roundHalfEven(value * 10) / 10;
}

namespace {

/// @p whole as a 64-bit number; beyond that range (or no number at all) an overflow.
qint64 wholeNumber(double whole)
{
    // 2^63 is held exactly by a double; every whole double below it and from -2^63 fits.
    constexpr double kLimit = 9223372036854775808.0;
    // The range test is negated as a whole so that NaN, which fails both comparisons, also throws.
    // Casting such a value to qint64 would be undefined behaviour.
    if (!(whole >= -kLimit && whole < kLimit))
        throw std::overflow_error(
            QStringLiteral("%1 is beyond the whole numbers the tax engine holds.")
                .arg(whole)
                .toStdString());
    return qint64(whole);
}

} // namespace

qint64 ceiling(double amount)
{
    const double n = app::roundHalfEven(amount);
    // 2.5 rounds to 2, which is below the amount, so 3 is returned; 2.6 already rounds to 3 and
    // stays.
    return wholeNumber(n < amount ? n + 1 : n);
}

double asCarried(double amount)
{
    return QString::number(amount, 'f', 2).toDouble();
}

qint64 floorOf(double amount)
{
    const double n = app::roundHalfEven(amount);
    // Mirror of ceiling: 3.5 rounds to 4, which is above the amount, so 3 is returned.
    return wholeNumber(n > amount ? n - 1 : n);
}

namespace {

int monthsOfMode(const QString &mode)
{
    if (mode == QLatin1String("Y"))
        return 12;
    if (mode == QLatin1String("H"))
        return 6;
    if (mode == QLatin1String("Q"))
        return 3;
    if (mode == QLatin1String("M"))
        return 1;
    // Zero marks an unknown mode; rateAsOfMode must test for it before dividing.
    return 0;
}

} // namespace

double rateAsOfMode(double rate, const QString &wantMode, const QString &foundMode)
{
    // The month counts 12, 6, 3 and 1 divide one another exactly, so the integer quotients below
    // lose nothing. A yearly 1200 wanted for "Q" is 1200 / (12 / 3) = 300.
    const int want = monthsOfMode(wantMode);
    const int found = monthsOfMode(foundMode);
    if (want == 0 || found == 0)
        return 0;
    // One multiplication or one division, as the rate tables are stated.
    const double converted = want >= found ? rate * (want / found) : rate / (found / want);
    // Only a finite rate that overflows is an error; a rate that was already infinite passes
    // through.
    if (std::isinf(converted) && std::isfinite(rate))
        throw std::overflow_error(
            QStringLiteral("%1 stated for %2 is beyond what a rate for %3 can hold.")
                .arg(rate)
                .arg(foundMode, wantMode)
                .toStdString());
    return converted;
}

QDate periodBound(const QDate &date, const QString &interval, const QString &firstOrLast)
{
    const bool first = firstOrLast == QLatin1String("F");
    const int m = date.month();
    const int y = date.year();
    // January to March belong to the year begun the previous April: 10 February 2024 gives s =
    // 2023.
    const int s = m <= 3 ? y - 1 : y; // start year of the financial year
    if (interval == QLatin1String("Y"))
        return first ? QDate(s, 4, 1) : QDate(s + 1, 3, 31);
    if (interval == QLatin1String("H")) {
        if (date <= QDate(s, 9, 30))
            return first ? QDate(s, 4, 1) : QDate(s, 9, 30);
        return first ? QDate(s, 10, 1) : QDate(s + 1, 3, 31);
    }
    if (interval == QLatin1String("Q")) {
        if (date <= QDate(s, 6, 30))
            return first ? QDate(s, 4, 1) : QDate(s, 6, 30);
        if (date <= QDate(s, 9, 30))
            return first ? QDate(s, 7, 1) : QDate(s, 9, 30);
        if (date <= QDate(s, 12, 31))
            return first ? QDate(s, 10, 1) : QDate(s, 12, 31);
        // Only January to March are left after the three tests, hence the bounds in s + 1.
        return first ? QDate(s + 1, 1, 1) : QDate(s + 1, 3, 31);
    }
    if (interval == QLatin1String("M")) {
        const QDate start(y, m, 1);
        // Stepping to the next month and back one day finds the month's length, 29 February in
        // 2024 included.
        return first ? start : start.addMonths(1).addDays(-1);
    }
    return {};
}

int daysInYear(const QDate &date)
{
    return QDate::isLeapYear(date.year()) ? 366 : 365;
}

QString vehicleCategory(qint64 vchClass)
{
    if (vchClass <= 0)
        return {};
    // Each test relies on the ones before it having failed, so the order must stay ascending: 50
    // is "PV" and 51 is "PS".
    if (vchClass <= 50)
        return QStringLiteral("PV");
    if (vchClass <= 100)
        return QStringLiteral("PS");
    if (vchClass <= 150)
        return QStringLiteral("GD");
    if (vchClass <= 200)
        return QStringLiteral("PG");
    return QStringLiteral("SP");
}

int monthsBetween(const QDate &from, const QDate &to)
{
    // 31 January to 1 February counts as 1; the result is negative when the second date lies in an
    // earlier month.
    return (to.year() * 12 + to.month()) - (from.year() * 12 + from.month());
}

QString dayText(const QDate &date)
{
    return date.isValid() ? app::toDayText(date) : QString();
}

QDate parseDay(const QString &text)
{
    return app::parseDateText(text);
}

QDate requireDay(const QString &text)
{
    const QDate date = parseDay(text);
    if (!date.isValid())
        throw std::runtime_error(
            QStringLiteral("\"%1\" is not a date.").arg(text).toUtf8().toStdString());
    return date;
}

} // namespace taxmath

namespace {

/// At least @p digits integer digits with leading zeros, a leading "-" for a negative value.
QString zeroFilled(double value, int digits, int decimals)
{
    // The C locale fixes the decimal point as a full stop, which the digit count below searches
    // for.
    const QLocale c = QLocale::c();
    QString body = c.toString(std::fabs(value), 'f', decimals);
    body.remove(c.groupSeparator());
    const int integerDigits = decimals > 0 ? int(body.indexOf(QLatin1Char('.'))) : int(body.size());
    // 83.33 has two integer digits, so eight zeros go in front: 0000000083.33. A longer number is
    // never cut.
    if (integerDigits < digits)
        body.prepend(QString(digits - integerDigits, QLatin1Char('0')));
    // The sign is kept only if a non-zero digit survived rounding, so -0.001 at two decimals
    // prints without a minus.
    const bool negative = value < 0 && body.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? QLatin1Char('-') + body : body;
}

} // namespace

QString TaxSlabResult::text() const
{
    return QStringList{zeroFilled(tax, 10, 2), zeroFilled(exemption, 10, 2),
                       zeroFilled(penaltyBase, 10, 2), zeroFilled(rebate, 10, 2),
                       zeroFilled(surcharge, 10, 2)}
        .join(QStringLiteral(", "));
}

QString TaxAmountResult::text() const
{
    // Tax and exemption are rounded up, the other three amounts half to even: 100.25 prints as 101
    // for tax but 100 for penalty. An amount that ceiling cannot hold throws from here.
    return QStringList{zeroFilled(0, 10, 0),
                       zeroFilled(0, 10, 0),
                       zeroFilled(double(taxmath::ceiling(tax)), 10, 0),
                       zeroFilled(double(taxmath::ceiling(exemption)), 10, 0),
                       zeroFilled(app::roundHalfEven(penalty), 10, 0),
                       zeroFilled(app::roundHalfEven(rebate), 10, 0),
                       zeroFilled(app::roundHalfEven(surcharge), 10, 0),
                       lastDay}
        .join(QStringLiteral(", "));
}

} // namespace qeb::vehiclerecord
