// SPDX-License-Identifier: LicenseRef-QEB
#include "app/StartUp.h"
#include "main/ProgramWindows.h"
#include "platform/db/LocalZone.h"

#include <QApplication>

#include <clocale>

int main(int argc, char **argv)
{
    qeb::db::readLocalZoneOnce();
    QApplication app(argc, argv);
    // The toolkit takes the workstation's locale. The client library's errors stay in English,
    // the program's language: the logon reads them to tell a server out of reach from wrong
    // settings, which it would otherwise forget.
    std::setlocale(LC_MESSAGES, "C");
    QApplication::setApplicationName(QStringLiteral("QEB"));
    QApplication::setApplicationVersion(QStringLiteral(QEB_PROGRAM_VERSION));
    qeb::registerProgramWindows();
    // The start-up shows the settings or the logon window; the logon leads to the main
    // window, whose closing ends the loop. A window that ended the program at once has
    // left an exit for the loop, which then returns straight away.
    qeb::app::Main();
    return QApplication::exec();
}
