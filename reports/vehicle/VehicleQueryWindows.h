// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::vehicle {

/// Registers the windows of the dynamic vehicle query, the series-wise and cancellation
/// reports, the fifteen-year date and the temporary-registration reports.
void registerVehicleQueryWindows();

} // namespace qeb::vehicle
