// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <functional>

namespace qeb::app {

/**
 * @brief The program's start: sets the tax desks' service charge, then shows the logon
 * window "frmLogon" modally when the connection settings are stored, otherwise the settings
 * window "frmSettings" (both through the window registry). Returns when that window closes;
 * when it left no window open (Exit, or a logon that ended), the program is ended.
 */
void Main();

/// Registers the windows of the start-up ("frmSettings") with the window registry.
void registerStartUpWindows();

/// What ending the program at once does (the program installs its own; tests record it).
using EndProgram = std::function<void(int exitCode)>;
/// Installs @p end; nullptr restores the default (close cnnMain, leave every event loop).
void setEndProgram(EndProgram end);
/// Ends the program at once through the installed function.
void endProgramNow(int exitCode = 0);

} // namespace qeb::app
