// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::counter {

/// Registers every window of the registration counter services with the window registry.
void registerCounterWindows();

} // namespace qeb::counter
