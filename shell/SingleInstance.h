// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::shell {

/**
 * @brief Takes the lock that marks this program as running for the user (a lock file in
 * the user's runtime folder) and keeps it until the process ends.
 * @return false when another copy of the program holds it.
 */
bool acquireSingleInstance();

/// Lets the lock go again (tests).
void releaseSingleInstance();

} // namespace qeb::shell
