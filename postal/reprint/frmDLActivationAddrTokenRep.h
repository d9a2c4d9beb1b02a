// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/stickers/AddrTokenWindow.h"

namespace qeb::postal {

/// frmDLActivationAddrTokenRep: reprinted address stickers of the returned RC, DL or permit
/// cards, with reprint serials, logged with FLAG R.
const AddrTokenSpec &dlActivationAddrTokenRep();

} // namespace qeb::postal
