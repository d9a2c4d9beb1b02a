// SPDX-License-Identifier: LicenseRef-QEB
#include "app/NumberText.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace qeb::app {

// Turns the text of amounts into numbers and rounds them. leadingNumber() is lenient and gives 0
// where it finds no digit, while wholeNumber() is strict and throws; it rounds through
// roundHalfEven() before it checks the range.
bool isAsciiDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

double leadingNumber(const QString &text)
{
    QString number;
    bool seenDigit = false;
    bool seenPoint = false;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        // A sign counts only at the start, so "5-3" gives 5.
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && number.isEmpty()) {
            number += c;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            number += c;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            seenDigit = true;
            number += c;
        } else {
            // A second point also ends the number: "1.2.3" gives 1.2.
            break;
        }
    }
    if (!seenDigit)
        return 0;
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    return number.toDouble();
}

double roundHalfEven(double value)
{
    // Sums such as 37.5 + 40 are exact; a sum that misses the half by a rounding
    // error of the addition itself still counts as the half.
    const double nearest = std::nearbyint(value);
    const double other = value < nearest ? nearest - 1 : nearest + 1;
    // 3.4999999999 lies within 1e-9 of the half: nearest is 3, which is odd, so other, 4, is
    // taken.
    if (std::fabs(std::fabs(value - nearest) - 0.5) < 1e-9) {
        const double even = std::fmod(nearest, 2) == 0 ? nearest : other;
        // Turns a negative zero, as from -0.5, into plain 0.
        return even == 0 ? 0 : even;
    }
    const double rounded = std::round(value);
    return rounded == 0 ? 0 : rounded;
}

qint32 wholeNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw std::runtime_error("Type mismatch");
    const double rounded = roundHalfEven(value);
    // Tested after rounding: 2147483647.4 still fits, while 2147483647.5 rounds to 2147483648 and
    // overflows.
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        throw std::runtime_error("Overflow");
    return qint32(rounded);
}

} // namespace qeb::app
