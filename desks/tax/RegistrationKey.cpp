// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/RegistrationKey.h"

namespace qeb::tax {

// Pads copies of the two boxes, leaving the arguments unchanged: "12" becomes "0012" and "AB1"
// gains three blanks, so key() gives ten characters.
RegistrationKey RegistrationKey::pad(const QString &series, const QString &number)
{
    RegistrationKey k{series, number};
    if (!k.number.isEmpty() && k.number.size() < 4)
        k.number = k.number.rightJustified(4, QLatin1Char('0'));
    if (!k.series.isEmpty() && k.series.size() < 6)
        k.series = k.series.leftJustified(6, QLatin1Char(' '));
    return k;
}

} // namespace qeb::tax
