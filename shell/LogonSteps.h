// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::app {
struct RcSettings;
}

namespace qeb::shell {

/**
 * @brief Opens cnnMain with stored settings, the way both logon windows do: on an
 * unreachable server it says so and ends the program (the settings stay); on any other
 * failure it says so, forgets the vehicle-side settings (so the next start asks for them)
 * and ends the program.
 * @return true when connected (the schema upkeep has run).
 */
bool connectWithSettings(const app::RcSettings &settings);

/// Shows the splash window, which shows the main window when it closes.
void showSplash();

} // namespace qeb::shell
