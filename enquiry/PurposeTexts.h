// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QLatin1String>

namespace qeb::enquiry {

/**
 * @brief The purposes as a table of distinct code and text pairs. The action table holds a
 * row per purpose and vehicle class, so a statement that joins it directly counts or lists a
 * fee line once per class; join this instead.
 */
inline constexpr QLatin1String kPurposeTexts{"(SELECT DISTINCT a_code, a_desc FROM action)"};

} // namespace qeb::enquiry
