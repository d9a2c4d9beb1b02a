// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {
struct RcSettings;
}

namespace qeb::shell {

/**
 * @brief Opens cnnMain with stored settings, the way both logon windows do: on an
 * unreachable server it says so (the settings stay); on a log-in that may do more than the
 * program's own it says so (app::privilegedLogInMessage), with what decided it in the box's
 * details, and on any other failure that the connection failed, and forgets the vehicle-side
 * settings, so the next start asks for them; either way the client library's reason (for a
 * refused log-in, what decided it) goes to standard error. When the schema upkeep failed at a
 * step, the logon goes on after one message naming it.
 * @return true when connected (the schema upkeep has run); false when the program must end.
 */
bool connectWithSettings(const app::RcSettings &settings);

/// Shows the splash window, which shows the main window when it closes.
void showSplash();

} // namespace qeb::shell
