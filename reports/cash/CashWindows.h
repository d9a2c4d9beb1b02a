// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::cash {

/// Registers the cash and account report windows with the window registry.
void registerCashReportWindows();

} // namespace qeb::cash
