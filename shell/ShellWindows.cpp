// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/ShellWindows.h"

#include "shell/MenuCatalogue.h"
#include "shell/frmLogon.h"
#include "shell/frmLogonPelorin.h"
#include "shell/frmSplash.h"

#include <QTimer>

namespace qeb::shell {

namespace {

/// A logon window whose loading ended the program closes at once instead of waiting.
template <class Logon>
QWidget *loadedLogon()
{
    auto *window = new Logon;
    if (!window->load())
        QTimer::singleShot(0, window, &QWidget::close);
    return window;
}

} // namespace

void registerShellWindows(ui::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmLogon"), loadedLogon<frmLogon>);
    registry.add(QStringLiteral("frmLogonPelorin"), loadedLogon<frmLogonPelorin>);
    registry.add(QStringLiteral("frmSplash"), [] { return new frmSplash; });
}

bool registerMenuWindow(const QString &name, ui::WindowRegistry::Factory factory,
                        ui::WindowRegistry &registry)
{
    if (!menuWindowNames().contains(name))
        return false;
    registry.add(name, std::move(factory));
    return true;
}

QStringList menuWindowNames()
{
    return MenuCatalogue::instance().windowNames();
}

} // namespace qeb::shell
