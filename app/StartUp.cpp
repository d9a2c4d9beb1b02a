// SPDX-License-Identifier: LicenseRef-QEB
#include "app/StartUp.h"

#include "app/Globals.h"
#include "app/StoredSettings.h"
#include "app/frmSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace qeb::app {

namespace {

void defaultEnd(int exitCode)
{
    db::cnnMain().close();
    QCoreApplication::exit(exitCode);
    // The main loop may not run yet while Main() shows its first window.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); },
        Qt::QueuedConnection);
}

EndProgram &endFunction()
{
    static EndProgram end = defaultEnd;
    return end;
}

} // namespace

void Main()
{
    globals().intServiceCharge = kServiceCharge;
    ui::WindowRegistry::instance().showModal(hasRcSettings() ? QStringLiteral("frmLogon")
                                                             : QStringLiteral("frmSettings"));
    // The program goes on while a window it opened is open; with none left it ends here,
    // since the main loop has not started and would wait for nothing.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool open = std::any_of(windows.cbegin(), windows.cend(),
                                  [](const QWidget *w) { return w->isVisible(); });
    if (!open)
        endProgramNow(0);
}

void registerStartUpWindows()
{
    ui::WindowRegistry::instance().add(QStringLiteral("frmSettings"),
                                       [] { return new frmSettings; });
}

void setEndProgram(EndProgram end)
{
    endFunction() = end ? std::move(end) : EndProgram(defaultEnd);
}

void endProgramNow(int exitCode)
{
    endFunction()(exitCode);
}

} // namespace qeb::app
