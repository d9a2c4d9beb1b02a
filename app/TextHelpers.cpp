// SPDX-License-Identifier: LicenseRef-QEB
#include "app/TextHelpers.h"

namespace qeb::app {

// Pads text to a fixed length and filters typed keys by mode; both functions work on their
// arguments alone and keep no state.
QString padLeft(int length, const QString &text, const QString &fill)
{
    QString result = text;
    while (result.startsWith(QLatin1Char(' ')))
        result.remove(0, 1);
    // Counted after the blanks are gone: " 42" to length 5 with "0" misses 3 and gives "00042".
    // Zero or less adds nothing.
    const int missing = length - int(result.size());
    for (int i = 0; i < missing; ++i)
        result.prepend(fill);
    return result;
}

int filterKeyAscii(const QString &, int keyCode, const QString &mode)
{
    if (mode == QLatin1String("I"))
        return keyCode >= '0' && keyCode <= '9' ? keyCode : kKeySwallowed;
    if (mode == QLatin1String("U")) {
        if (keyCode == '%' || keyCode == '\'')
            return kKeySwallowed;
        if (keyCode >= 'a' && keyCode <= 'z')
            return keyCode - 32;
    }
    return keyCode;
}

} // namespace qeb::app
