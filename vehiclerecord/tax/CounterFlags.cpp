// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/tax/CounterFlags.h"

#include "app/CounterSwitches.h"

namespace qeb::vehiclerecord {

// Forwards to the app namespace's function of the same name, catching nothing.
void refreshCounterFlags()
{
    app::refreshCounterFlags();
}

} // namespace qeb::vehiclerecord
