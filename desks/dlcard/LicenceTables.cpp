// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/LicenceTables.h"

#include <cmath>

namespace qeb::dlcard {

// Two text helpers: one writes a double without needless decimals, the other reduces typed text to
// its digits.
QString numberText(double value)
{
    if (std::fabs(value - std::round(value)) < 1e-9)
        return QString::number(qint64(std::llround(value)));
    QString text = QString::number(value, 'f', 6);
    // 2.5 starts as "2.500000" and ends as "2.5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

QString digitsValue(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    // The size test spares the last digit, so "A-007" gives "7" and "000" gives "0".
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

} // namespace qeb::dlcard
