// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::access {

/**
 * @brief Registers every window of users and menu access with the window registry under
 * its own name: frmAuthentication, frmQuery, frmUserAccess, frmMenuWiseAccess,
 * frmQEBUserWiseAccess, frmMenuWiseUserQEB and frmPelorinMenu.
 */
void registerAccessWindows();

} // namespace qeb::access
