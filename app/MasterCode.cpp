// SPDX-License-Identifier: LicenseRef-QEB
#include "app/MasterCode.h"

#include "app/NumberText.h"

namespace qeb::app {

// Checks master codes after trimming: " 12 " and "007" pass, while "", "1234" and "1a" are refused
// with feeCodeRefusal().
bool isMasterCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    return trimmed.size() <= kMasterCodeDigits && isAsciiDigits(trimmed);
}

QString feeCodeRefusal()
{
    return QStringLiteral("The Fee Code Must Be A Number Of One To Three Digits!");
}

} // namespace qeb::app
