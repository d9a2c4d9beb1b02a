// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlApplicationNumber.h"

namespace qeb::dlcard {

// Gathers digits from anywhere in the text before it strips zeros: "A0-07" becomes "7", while
// "000" keeps its last zero.
QString digitsValue(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

} // namespace qeb::dlcard
