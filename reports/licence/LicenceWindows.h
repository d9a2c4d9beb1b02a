// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::licence {

/// Registers every window of the licence reports, notices and letters.
void registerLicenceWindows();

} // namespace qeb::licence
