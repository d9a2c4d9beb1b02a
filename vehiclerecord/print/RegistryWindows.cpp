// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/print/RegistryWindows.h"

#include "vehiclerecord/print/frmRCprint.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::vehiclerecord {

// Puts a factory under the key "frmRCprint" into the shared window registry; each call of it
// builds a new window.
void registerRegistryWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmRCprint"), [] { return new frmRCprint; });
}

} // namespace qeb::vehiclerecord
