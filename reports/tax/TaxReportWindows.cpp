// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/TaxReportWindows.h"

#include "platform/ui/WindowRegistry.h"

namespace qeb::taxreports {

void registerTaxReportWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    (void)registry;
}

} // namespace qeb::taxreports
