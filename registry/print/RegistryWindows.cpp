// SPDX-License-Identifier: LicenseRef-QEB
#include "registry/print/RegistryWindows.h"

#include "registry/print/frmRCprint.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::registry {

// Adds the print window to the shared window registry under its name, with a factory that creates
// a new instance per call.
void registerRegistryWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmRCprint"), [] { return new frmRCprint; });
}

} // namespace qeb::registry
