// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/RcLetterGateway.h"

namespace qeb::report {
class Report;
}

namespace qeb::postal {

/// Fills the RC forwarding letter: one page per letter row, the serial, date, heading
/// and sentences set afresh on every print.
report::Report fillRcLetter(const RcLetterGateway::Letter &letter);

} // namespace qeb::postal
