// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/letters/DlLetterGateway.h"

namespace qeb::report {
class Report;
}

namespace qeb::postal {

/// Fills the DL forwarding letter from a fresh layout: one page per licence row. A manual
/// licence's letter carries its own serial and the layout's stored closing lines.
report::Report fillDlLetter(const DlLetterGateway::Letter &letter,
                            DlLetterGateway::Source source);

} // namespace qeb::postal
