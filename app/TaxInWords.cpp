// SPDX-License-Identifier: LicenseRef-QEB
#include "app/TaxInWords.h"

#include <cmath>

namespace qeb::app {

namespace {

// Spells an amount in words by taking groups off from the top. taxInWords takes lakhs, thousands,
// hundreds and tens in turn, subtracting each group so that the next step sees only the remainder.
// groupWords words a lakh or thousand count through taxUnitWord and taxTensWord, which look their
// words up in the two tables here.
const char *const kUnits[]
    = {"",         "One",     "Two",     "Three",     "Four",     "Five",    "Six",
       "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
       "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char *const kTens[]
    = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

/// The integer part of the quotient, truncated toward zero.
double countOf(double amount, double unit)
{
    return std::trunc(amount / unit);
}

/// Words of a count of 1 to 99 followed by @p scale, as the lakh and thousand groups write it.
QString groupWords(double count, const QString &scale, const QString &wholeTensScale)
{
    if (count < 20)
        return taxUnitWord(count) + scale;
    // 45 splits into tens 4 and units 5 and gives "Forty Five" plus the scale; 40 leaves no units
    // and takes wholeTensScale instead.
    const double tens = countOf(count, 10);
    QString words = taxTensWord(tens * 10);
    const double units = count - 10 * tens;
    if (units > 0)
        return words + QLatin1Char(' ') + taxUnitWord(units) + scale;
    return words + QLatin1Char(' ') + wholeTensScale;
}

} // namespace

QString taxUnitWord(double n)
{
    if (n > 0 && n < 20) {
        // 19.5 and above round to the table's empty last place.
        const int index = int(std::nearbyint(n));
        return index < 20 ? QString::fromLatin1(kUnits[index]) : QString();
    }
    return QStringLiteral(" ");
}

QString taxTensWord(double n)
{
    const double tens = std::floor(n / 10);
    // Index 1 is empty because 10 to 19 are single words in kUnits.
    if (tens > 0 && tens < 10)
        return QString::fromLatin1(kTens[int(tens)]);
    return QStringLiteral("And");
}

QString taxInWords(double amount)
{
    QString result;
    if (amount == 0)
        result = QStringLiteral("Zero ");
    if (amount > 99999) {
        const double lakhs = countOf(amount, 100000);
        if (lakhs < 100) {
            result = groupWords(lakhs, QStringLiteral(" Lakh"), QStringLiteral(" Lakh"));
        } else {
            // A hundred lakh and more are still lakhs to the reader.
            result
                = taxInWords(lakhs).trimmed().prepend(QLatin1Char(' ')) + QStringLiteral(" Lakh");
        }
        // For 1,23,45,678 the 123 lakhs are worded by the recursion, and 45,678 goes on to the
        // thousands.
        amount -= lakhs * 100000;
    }
    if (amount > 999) {
        const double thousands = countOf(amount, 1000);
        result += QLatin1Char(' ')
            + groupWords(thousands, QStringLiteral(" Thousand"), QStringLiteral(" thousand"));
        amount -= thousands * 1000;
    }
    if (amount > 99) {
        const double hundreds = countOf(amount, 100);
        result += QLatin1Char(' ') + taxUnitWord(hundreds) + QStringLiteral(" Hundred");
        amount -= hundreds * 100;
    }
    // From 20 up the tens come off first: 78 gives "Seventy" and leaves 8, while 12 skips this
    // step and is one word.
    if (amount >= 20) {
        const double tens = countOf(amount, 10);
        result += QLatin1Char(' ') + taxTensWord(tens * 10);
        amount -= tens * 10;
    }
    // A remainder of 0 still adds two blanks here, hence the untrimmed end.
    if (amount < 20)
        result += QLatin1Char(' ') + taxUnitWord(amount);
    return result;
}

} // namespace qeb::app
