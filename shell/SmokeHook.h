// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QWidget;

namespace qeb::shell {

/**
 * @brief A hook for the start-up smoke test, inert unless QEB_SMOKE_LOGON is set to
 * "user:password": the logon then types that log-in itself, the splash is skipped, and the
 * main window prints its title to standard output and closes, which ends the program.
 */
bool smokeHookActive();
QString smokeUser();
QString smokePassword();
/// Called when the main window is shown.
void smokeMainWindowShown(QWidget *mainWindow);

} // namespace qeb::shell
