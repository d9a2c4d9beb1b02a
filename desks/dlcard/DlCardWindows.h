// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::dlcard {

/// Registers every window of the licence card desks with the window
/// registry under its own name.
void registerDlCardWindows();

} // namespace qeb::dlcard
