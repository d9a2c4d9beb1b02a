// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/ProgramEnd.h"

#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

#include <QCoreApplication>

namespace qeb::shell {

namespace {

bool s_ended = false;
int s_code = 0;

void leaveEventLoops(int exitCode)
{
    // exit() leaves every running loop; one posted for later covers the main loop when it
    // has not started yet.
    QCoreApplication::exit(exitCode);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); },
        Qt::QueuedConnection);
}

EndHandler &handler()
{
    static EndHandler h = leaveEventLoops;
    return h;
}

} // namespace

void endProgram(int exitCode)
{
    s_ended = true;
    s_code = exitCode;
    db::cnnMain().close();
    if (handler())
        handler()(exitCode);
}

bool programEnded()
{
    return s_ended;
}

int programExitCode()
{
    return s_code;
}

EndHandler setEndHandler(EndHandler newHandler)
{
    EndHandler old = std::move(handler());
    handler() = std::move(newHandler);
    return old;
}

void resetProgramEnd()
{
    s_ended = false;
    s_code = 0;
}

} // namespace qeb::shell
