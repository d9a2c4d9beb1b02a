// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/LetterCopy.h"
#include "postal/letters/PostalRcLetterGateway.h"

namespace qeb::report {
class Report;
}

namespace qeb::postal {

/// Fills the RC forwarding letter: one page per letter row, the serial, date, heading
/// and sentences set afresh on every print. A returned copy prints the row's city (its
/// third line) alone and leaves the heading's third line as the layout has it.
report::Report fillRcLetter(const PostalRcLetterGateway::Letter &letter,
                            LetterCopy copy = LetterCopy::Original);

} // namespace qeb::postal
