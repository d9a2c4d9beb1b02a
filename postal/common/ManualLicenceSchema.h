// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/LicenceSchema.h"

namespace qeb::postal {

/// The DL letters, their batches and the returned-card stickers read the licences issued by
/// hand in this fixed schema.
using app::manualLicenceSchema;

} // namespace qeb::postal
