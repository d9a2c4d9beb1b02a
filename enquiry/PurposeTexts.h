// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/LookedUpText.h"

namespace qeb::enquiry {

/**
 * @brief The purposes as a table of one text per code (`a_code`, `a_desc`). The action table
 * keeps no key and holds a row per purpose and vehicle class, so a statement that joins it
 * directly counts or lists a fee line once per row of its code; join this instead.
 */
inline QString purposeTexts()
{
    return app::onePerCode(QStringLiteral("action"), {QStringLiteral("a_code")},
                           {QStringLiteral("a_desc")});
}

} // namespace qeb::enquiry
