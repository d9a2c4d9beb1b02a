// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <functional>

namespace qeb::shell {

/**
 * @brief Ends the program at once: closes cnnMain and leaves every event loop, the modal
 * ones included. Called before the main loop runs, it is remembered and main() returns
 * instead of entering the loop.
 */
void endProgram(int exitCode = 0);

/// Whether endProgram() has been called, and with which code.
bool programEnded();
int programExitCode();

/// Replaces what ending does after cnnMain is closed (tests record it); returns the old one.
using EndHandler = std::function<void(int exitCode)>;
EndHandler setEndHandler(EndHandler handler);
/// Forgets an earlier end (tests).
void resetProgramEnd();

} // namespace qeb::shell
