// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/stickers/AddrTokenWindow.h"

namespace qeb::postal {

/// frmDLActivationAddrToken: address stickers of the licences whose card was activated in a
/// range of days, a sheet per click, each sheet confirmed.
const AddrTokenSpec &dlActivationAddrToken();

} // namespace qeb::postal
