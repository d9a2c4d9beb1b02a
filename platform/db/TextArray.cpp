// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/TextArray.h"

namespace qeb::db {

// Quotes each element, so that commas, braces and the word NULL inside one stay plain text; an
// empty list gives {}.
QString textArray(const QStringList &values)
{
    QStringList quoted;
    for (QString v : values) {
        // Backslashes go first, or those added before quotes would be doubled.
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        quoted << QLatin1Char('"') + v + QLatin1Char('"');
    }
    return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace qeb::db
