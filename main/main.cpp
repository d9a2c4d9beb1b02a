// SPDX-License-Identifier: LicenseRef-QEB
#include "app/StartUp.h"
#include "shell/ShellWindows.h"

#ifdef HAS_QEB_ACCESS
#include "access/AccessWindows.h"
#endif
#ifdef HAS_QEB_DESKS_RCCARD
#include "desks/rccard/RcCardWindows.h"
#endif
#ifdef HAS_QEB_DESKS_DLCARD
#include "desks/dlcard/DlCardWindows.h"
#endif

#include <QApplication>

namespace {

/// Every window of the program by its name; a menu item whose window is not registered
/// says that its function is not available yet.
void registerWindows()
{
    qeb::app::registerStartUpWindows();
    qeb::shell::registerShellWindows();
#ifdef HAS_QEB_ACCESS
    qeb::access::registerAccessWindows();
#endif
#ifdef HAS_QEB_DESKS_RCCARD
    qeb::rccard::registerRcCardWindows();
#endif
#ifdef HAS_QEB_DESKS_DLCARD
    qeb::dlcard::registerDlCardWindows();
#endif
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QEB"));
    QApplication::setApplicationVersion(QStringLiteral(QEB_PROGRAM_VERSION));
    registerWindows();
    // The start-up shows the settings or the logon window; the logon leads to the main
    // window, whose closing ends the loop. A window that ended the program at once has
    // left an exit for the loop, which then returns straight away.
    qeb::app::Main();
    return QApplication::exec();
}
