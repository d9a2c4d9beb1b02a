// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::taxreports {

/// Registers the tax report, refund and receipt-check windows with the window registry.
void registerTaxReportWindows();

} // namespace qeb::taxreports
