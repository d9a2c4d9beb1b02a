// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {

/// The main window's own status text, which a window puts back when it closes.
inline constexpr char kMainMenuStatusText[] = "Main Menu Of Regional Dorum";

/**
 * @brief Shows @p text in the first panel of the main window's status bar, through its
 * setStatusText() slot. Does nothing when the main window is not open (a window opened on its
 * own, as in a test). Areas call this instead of looking for the shell's panels.
 */
void setMainStatusText(const QString &text);

} // namespace qeb::app
