// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::postal {

/// Registers the postal windows by name; no menu item opens them.
void registerPostalWindows();

} // namespace qeb::postal
