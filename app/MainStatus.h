// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace qeb::app {

/// The main window's own status text, which a window puts back when it closes.
inline constexpr char kMainMenuStatusText[] = "Main Menu Of Regional Dorum";

/// How the main window shows a status text; the shell hands it over when it makes the window.
using MainStatusSetter = std::function<void(const QString &)>;

/**
 * @brief Registers the way to set the main window's status text. The shell calls this once,
 * when it makes the main window (@p owner); the setter is forgotten when @p owner is destroyed.
 * A later registration replaces an earlier one.
 */
void registerMainStatusSetter(QObject *owner, MainStatusSetter setter);

/**
 * @brief Shows @p text in the first panel of the main window's status bar through the
 * registered setter. Does nothing when no main window is open (a window opened on its own,
 * as in a test). Areas call this instead of looking for the shell's panels.
 */
void setMainStatusText(const QString &text);

} // namespace qeb::app
