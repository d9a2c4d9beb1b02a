// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::rccard {

/**
 * @brief Registers every window of the registration-card fee desk with the window
 * registry under its own name.
 */
void registerRcCardWindows();

} // namespace qeb::rccard
