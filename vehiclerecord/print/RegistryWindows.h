// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::vehiclerecord {

/// Registers the windows of the registration area with the window registry.
void registerRegistryWindows();

} // namespace qeb::vehiclerecord
