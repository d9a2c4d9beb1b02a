// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/reprint/PostalReprintGateway.h"

namespace qeb::report {
class Report;
}

namespace qeb::postal {

/// Fills the forwarding letter of the reprint's type (RC, DL or permit) as a returned copy.
report::Report fillReprintLetter(const PostalReprintGateway::Reprint &reprint);

} // namespace qeb::postal
