// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::enforcement {

/// Registers every window of the enforcement cases by its name.
void registerEnforcementWindows();

} // namespace qeb::enforcement
