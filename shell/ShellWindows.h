// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/WindowRegistry.h"

#include <QString>
#include <QStringList>

namespace qeb::shell {

/// Registers the logon windows and the splash under their names ("frmLogon",
/// "frmLogonPelorin", "frmSplash"). A logon window made by the registry has already run its
/// loading steps (connect, version check) when it is shown.
void registerShellWindows(ui::WindowRegistry &registry = ui::WindowRegistry::instance());

/**
 * @brief Registers the window that menu items open under @p name, one of the menu
 * catalogue's window names; from then on the items open it (with their gate, caption,
 * position and modality) instead of saying that the function is not available yet.
 * @return false, registering nothing, when no menu item opens a window of that name.
 */
bool registerMenuWindow(const QString &name, ui::WindowRegistry::Factory factory,
                        ui::WindowRegistry &registry = ui::WindowRegistry::instance());

/// The same for a window class with a default constructor.
template <class Window>
bool registerMenuWindow(const QString &name,
                        ui::WindowRegistry &registry = ui::WindowRegistry::instance())
{
    return registerMenuWindow(name, [] { return new Window; }, registry);
}

/// Every window name a menu item opens, in menu order.
QStringList menuWindowNames();

} // namespace qeb::shell
