// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessWindows.h"

#include "access/AccessReportForm.h"
#include "access/frmAuthentication.h"
#include "access/frmPelorinMenu.h"
#include "access/frmQuery.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::access {

void registerAccessWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmAuthentication"), [] { return new frmAuthentication; });
    registry.add(QStringLiteral("frmQuery"), [] { return new frmQuery; });
    registry.add(QStringLiteral("frmPelorinMenu"), [] { return new frmPelorinMenu; });
    using Definition = AccessReportDefinition;
    for (const Definition *definition :
         {&Definition::userAccess(), &Definition::menuWiseAccess(),
          &Definition::qebUserWiseAccess(), &Definition::menuWiseUserQeb()}) {
        registry.add(definition->windowName,
                     [definition] { return new AccessReportForm(*definition, nullptr); });
    }
}

} // namespace qeb::access
