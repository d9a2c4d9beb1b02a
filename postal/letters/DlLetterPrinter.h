// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/LetterCopy.h"
#include "postal/letters/PostalDlLetterGateway.h"

namespace qeb::report {
class Report;
}

namespace qeb::postal {

/// Fills the DL forwarding letter from a fresh layout: one page per licence row. A manual
/// licence's letter carries its own serial and the layout's stored closing lines. A returned
/// copy leaves the heading's third line as the layout has it.
report::Report fillDlLetter(const PostalDlLetterGateway::Letter &letter,
                            PostalDlLetterGateway::Source source,
                            LetterCopy copy = LetterCopy::Original);

} // namespace qeb::postal
