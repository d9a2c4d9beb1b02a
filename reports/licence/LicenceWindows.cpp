// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicenceWindows.h"

#include "platform/ui/WindowRegistry.h"

namespace qeb::licence {

void registerLicenceWindows()
{
}

} // namespace qeb::licence
