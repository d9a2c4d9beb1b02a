// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb {

/**
 * @brief Registers every window of the program by its name: each area's
 * register<Area>Windows() in turn. A menu item whose window is not registered says that its
 * function is not available yet.
 */
void registerProgramWindows();

} // namespace qeb
