// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/LetterCopy.h"
#include "postal/letters/PostalPermitLetterGateway.h"

namespace qeb::report {
class Report;
}

namespace qeb::postal {

/// Fills the permit forwarding letter: one letter body per permit row. A returned copy
/// prints the row's pin code alone under the address.
report::Report fillPermitLetter(const PostalPermitLetterGateway::Letter &letter,
                                LetterCopy copy = LetterCopy::Original);

} // namespace qeb::postal
