// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleQueryWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reports/vehicle/frmDynamicRep.h"

namespace qeb::vehicle {

void registerVehicleQueryWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmDynamicRep"), [] { return new frmDynamicRep; });
}

} // namespace qeb::vehicle
