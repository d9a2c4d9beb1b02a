// SPDX-License-Identifier: LicenseRef-QEB
#include "app/AmountInWords.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace qeb::app {

namespace {

// Spells amounts by two separate rules, each with its own word tables. amountToWords() turns the
// amount into decimal text, splits it at the point and cuts the whole part into crores, lakhs,
// thousands, hundreds and a rest with integer arithmetic; it throws for what it cannot spell.
// taxInWords() stays in doubles, takes off one group after another from the largest down and
// leaves the blanks between the pieces in its result.
const char *const kUnits[] = {
    "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
    "Eleven", "Tweleve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen",
    "Nineteen", "Twenty"};
const char *const kTens[] = {
    "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
const char *const kScales[] = {"", "", "Hundred", "Thousand", "Lakh", "Crore", "Hundred"};

[[noreturn]] void outOfRange(const char *what)
{
    throw std::out_of_range(what);
}

/// The amount in plain decimal form with at most 15 significant digits (0.1 + 0.2 is 0.3).
QString decimalText(double amount)
{
    QString text = QString::number(amount, 'g', 15);
    // Below 0.0001 the 'g' format switches to an exponent. "1e-05" has no point, so
    // amountToWords() would read it as a whole number that fails to parse and gives 0; written out
    // as 0.00001 it is refused for its decimals.
    if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        const double rounded = QString::number(amount, 'g', 15).toDouble();
        text = QLocale::c().toString(rounded, 'f', 15);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
    return text;
}

} // namespace

QString getUnitWord(int value)
{
    if (value < 0 || value > 20)
        outOfRange("unit word out of range");
    return QString::fromLatin1(kUnits[value]);
}

QString getTensWord(int index)
{
    // Place 0 of the table is empty and is refused here.
    if (index < 1 || index > 8)
        outOfRange("tens word out of range");
    return QString::fromLatin1(kTens[index]);
}

QString getScaleWord(int index)
{
    // Indexes 0 and 1 are accepted and give an empty text.
    if (index < 0 || index > 6)
        outOfRange("group word out of range");
    return QString::fromLatin1(kScales[index]);
}

QString getTwoDigitWords(int value)
{
    if (value < 0 || value > 99)
        outOfRange("two-digit value out of range");
    if (value <= 20)
        return getUnitWord(value);
    // The tens table starts at "Twenty" in place 1, hence the minus one: 45 takes place 3,
    // "Forty", and then "Five".
    QString words = getTensWord(value / 10 - 1);
    if (value % 10 != 0)
        words += QLatin1Char(' ') + getUnitWord(value % 10);
    return words;
}

QString amountToWords(double amount, const QString &subUnit)
{
    // NaN has to be caught by isfinite(), because it compares false with every bound and would
    // pass the other tests.
    if (!std::isfinite(amount) || amount < 0)
        outOfRange("the amount cannot be spelt: it is negative or not a number");
    if (amount >= 2147483648.0)
        outOfRange("the amount cannot be spelt: it is too large");
    const QString unit = subUnit.trimmed().isEmpty() ? QString() : subUnit + QLatin1Char(' ');

    const QString text = decimalText(amount);
    const int point = text.indexOf(QLatin1Char('.'));
    int fraction = 0;
    qint64 whole = 0;
    if (point >= 0) {
        QString digits = text.mid(point + 1);
        if (digits.size() > 2)
            outOfRange("the amount cannot be spelt: more than two decimals");
        // A single decimal stands for tenths: "1250.5" means 50 of the sub-unit, not 5.
        if (digits.size() == 1)
            digits += QLatin1Char('0');
        fraction = digits.toInt();
        whole = text.left(point).toLongLong();
    } else {
        whole = text.toLongLong();
    }
    // Needed besides the check on the double, because the text is rounded to 15 digits:
    // 2147483647.999999 passes the first check but becomes "2147483648", which does not fit the
    // int below.
    if (whole > std::numeric_limits<qint32>::max())
        outOfRange("the amount cannot be spelt: it is too large");
    // 123456789 splits into 12 crores, 34 lakhs, 56 thousands, 7 hundreds and a rest of 89. Only
    // the crores can exceed 99, up to 214.
    const int n = int(whole);
    const int crores = n / 10000000;
    const int lakhs = n / 100000 % 100;
    const int thousands = n / 1000 % 100;
    const int hundreds = n / 100 % 10;
    const int rest = n % 100;

    QStringList words;
    if (crores > 0) {
        // 214 crores read "Two Hundred Fourteen Crore", and exactly 100 read "One Hundred Crore",
        // without a "Zero" between.
        if (crores >= 100)
            words << getTwoDigitWords(crores / 100) << getScaleWord(6);
        if (crores % 100 != 0)
            words << getTwoDigitWords(crores % 100);
        words << getScaleWord(5);
    }
    if (lakhs > 0)
        words << getTwoDigitWords(lakhs) << getScaleWord(4);
    if (thousands > 0)
        words << getTwoDigitWords(thousands) << getScaleWord(3);
    if (hundreds > 0)
        words << getUnitWord(hundreds) << getScaleWord(2);
    if (rest > 0)
        words << getTwoDigitWords(rest);

    // Groups of zero add no words, so this is empty for an amount below 1. 0.5 with "Paisa" then
    // starts with " And ", and the last trim makes it "And Paisa Fifty Only".
    QString result = words.join(QLatin1Char(' '));
    if (fraction > 0)
        result = result.trimmed() + QLatin1String(" And ") + unit + getTwoDigitWords(fraction);
    return result.trimmed() + QLatin1String(" Only");
}

// ---- the tax receipts

namespace {

const char *const kTaxUnits[]
    = {"",         "One",     "Two",     "Three",     "Four",     "Five",    "Six",
       "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
       "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
// Indexed by the tens digit itself, unlike kTens, so places 0 and 1 are empty.
const char *const kTaxTens[]
    = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

/// The integer part of the quotient, truncated toward zero.
double taxCountOf(double amount, double unit)
{
    return std::trunc(amount / unit);
}

/// Words of a count of 1 to 99 followed by @p scale, as the lakh and thousand groups write it.
QString taxGroupWords(double count, const QString &scale, const QString &wholeTensScale)
{
    if (count < 20)
        return taxUnitWord(count) + scale;
    const double tens = taxCountOf(count, 10);
    QString words = taxTensWord(tens * 10);
    const double units = count - 10 * tens;
    if (units > 0)
        return words + QLatin1Char(' ') + taxUnitWord(units) + scale;
    // wholeTensScale brings its own leading blank, so a count of 40 thousand gives "Forty", two
    // blanks and "thousand".
    return words + QLatin1Char(' ') + wholeTensScale;
}

} // namespace

QString taxUnitWord(double n)
{
    if (n > 0 && n < 20) {
        // 19.5 and above round to the table's empty last place.
        const int index = int(std::nearbyint(n));
        return index < 20 ? QString::fromLatin1(kTaxUnits[index]) : QString();
    }
    return QStringLiteral(" ");
}

QString taxTensWord(double n)
{
    const double tens = std::floor(n / 10);
    if (tens > 0 && tens < 10)
        return QString::fromLatin1(kTaxTens[int(tens)]);
    return QStringLiteral("And");
}

QString taxInWords(double amount)
{
    QString result;
    // The text is only begun here. Zero skips the groups and still reaches the units step, which
    // adds two more blanks.
    if (amount == 0)
        result = QStringLiteral("Zero ");
    if (amount > 99999) {
        const double lakhs = taxCountOf(amount, 100000);
        // From 100 lakhs on, the count is spelt by a call to this same function: 12345678 has 123
        // lakhs, which come back as "One Hundred Twenty Three".
        if (lakhs < 100) {
            result = taxGroupWords(lakhs, QStringLiteral(" Lakh"), QStringLiteral(" Lakh"));
        } else {
            // A hundred lakh and more are still lakhs to the reader.
            result
                = taxInWords(lakhs).trimmed().prepend(QLatin1Char(' ')) + QStringLiteral(" Lakh");
        }
        // Each group subtracts what it has spelt, so the next one sees only the remainder:
        // 12345678 leaves 45678, then 678, then 78.
        amount -= lakhs * 100000;
    }
    if (amount > 999) {
        const double thousands = taxCountOf(amount, 1000);
        result += QLatin1Char(' ')
            + taxGroupWords(thousands, QStringLiteral(" Thousand"), QStringLiteral(" thousand"));
        amount -= thousands * 1000;
    }
    if (amount > 99) {
        const double hundreds = taxCountOf(amount, 100);
        result += QLatin1Char(' ') + taxUnitWord(hundreds) + QStringLiteral(" Hundred");
        amount -= hundreds * 100;
    }
    if (amount >= 20) {
        const double tens = taxCountOf(amount, 10);
        result += QLatin1Char(' ') + taxTensWord(tens * 10);
        amount -= tens * 10;
    }
    // Runs even when nothing is left, which is where the trailing blanks after a whole ten come
    // from. A negative amount skips every group above and gets only these two blanks.
    if (amount < 20)
        result += QLatin1Char(' ') + taxUnitWord(amount);
    return result;
}

} // namespace qeb::app
