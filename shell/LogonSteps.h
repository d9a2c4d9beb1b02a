// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::app {
struct RcSettings;
}

namespace qeb::shell {

/**
 * @brief Opens cnnMain with stored settings, the way both logon windows do: on an
 * unreachable server it says so (the settings stay); on any other failure it says so and
 * forgets the vehicle-side settings, so the next start asks for them; either way the client
 * library's reason goes to standard error. When the schema upkeep failed at a step, the
 * logon goes on after one message naming it.
 * @return true when connected (the schema upkeep has run); false when the program must end.
 */
bool connectWithSettings(const app::RcSettings &settings);

/// Shows the splash window, which shows the main window when it closes.
void showSplash();

} // namespace qeb::shell
