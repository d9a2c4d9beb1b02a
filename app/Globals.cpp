// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Globals.h"

namespace qeb::app {

// Holds the one shared state, built on first use; a reset assigns defaults in place, so references
// already held stay valid.
Globals &globals()
{
    static Globals state;
    return state;
}

void resetGlobals()
{
    globals() = Globals{};
}

} // namespace qeb::app
