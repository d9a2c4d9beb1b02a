// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessWindows.h"

#include "access/AccessReportForm.h"
#include "access/frmAuthentication.h"
#include "access/frmPelorinMenu.h"
#include "access/frmQuery.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::access {

// Enters window names in the shared registry, each with a function that makes a new window, so
// that none is constructed here.
void registerAccessWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmAuthentication"), [] { return new frmAuthentication; });
    registry.add(QStringLiteral("frmQuery"), [] { return new frmQuery; });
    registry.add(QStringLiteral("frmPelorinMenu"), [] { return new frmPelorinMenu; });
    for (const AccessReportDefinition *definition : AccessReportDefinition::all()) {
        // The function keeps only the pointer, so the definitions from all() must outlive the
        // registry entry.
        registry.add(definition->windowName,
                     [definition] { return new AccessReportForm(*definition); });
    }
}

} // namespace qeb::access
