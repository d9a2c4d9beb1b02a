// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QStringList>

namespace qeb::shell {

/// Registers the logon windows and the splash under their names ("frmLogon",
/// "frmLogonPelorin", "frmSplash"). A logon window made by the registry has already run its
/// loading steps (connect, version check) when it is shown.
void registerShellWindows();

/// Every window name a menu item opens, in menu order.
QStringList menuWindowNames();

} // namespace qeb::shell
