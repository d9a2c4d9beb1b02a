// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::enforcementreports {

/// Registers the enforcement report windows (and the cash summary's window) with the window
/// registry.
void registerEnforcementReportWindows();

} // namespace qeb::enforcementreports
