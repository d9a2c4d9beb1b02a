// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/SmokeHook.h"

#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace qeb::shell {

namespace {

QString logon()
{
    return qEnvironmentVariable("QEB_SMOKE_LOGON");
}

} // namespace

bool smokeHookActive()
{
    // A value without a colon counts as no log-in at all, just like an unset variable.
    return logon().contains(QLatin1Char(':'));
}

QString smokeUser()
{
    return logon().section(QLatin1Char(':'), 0, 0);
}

QString smokePassword()
{
    // Takes everything after the first colon, so the password may hold colons itself: "ann:a:b"
    // gives user "ann" and password "a:b".
    return logon().section(QLatin1Char(':'), 1);
}

void smokeMainWindowShown(QWidget *mainWindow)
{
    if (!smokeHookActive())
        return;
    std::printf("MAIN WINDOW: %s\n", mainWindow->windowTitle().toUtf8().constData());
    std::fflush(stdout);
    QTimer::singleShot(0, mainWindow, &QWidget::close);
}

} // namespace qeb::shell
