// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/PermitLetterGateway.h"

namespace qeb::report {
class Report;
}

namespace qeb::postal {

/// Fills the permit forwarding letter: one letter body per permit row.
report::Report fillPermitLetter(const PermitLetterGateway::Letter &letter);

} // namespace qeb::postal
