// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/ShellWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "shell/frmLogon.h"
#include "shell/frmLogonPelorin.h"
#include "shell/frmSplash.h"

#include <QTimer>

namespace qeb::shell {

namespace {

/// A logon window whose loading ended the program closes at once instead of waiting.
QWidget *closedUnlessLoaded(QWidget *window, bool loaded)
{
    // The zero timer fires only once control is back in the event loop, so the caller already
    // holds the returned window when the close comes. With the window as context, the call lapses
    // if the window is deleted first.
    if (!loaded)
        QTimer::singleShot(0, window, &QWidget::close);
    return window;
}

} // namespace

void registerShellWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmLogon"), [] {
        // load() runs before the window is handed out, and its result decides whether a close is
        // queued.
        auto *window = new frmLogon;
        return closedUnlessLoaded(window, window->load());
    });
    registry.add(QStringLiteral("frmLogonPelorin"), [] {
        auto *window = new frmLogonPelorin;
        return closedUnlessLoaded(window, window->load());
    });
    // The splash has no loading step that could fail, so it is returned directly.
    registry.add(QStringLiteral("frmSplash"), [] { return new frmSplash; });
}

QStringList menuWindowNames()
{
    return MenuCatalogue::instance().windowNames();
}

} // namespace qeb::shell
