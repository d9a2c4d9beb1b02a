// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Connections.h"

#include "platform/db/Connection.h"

#include <QCoreApplication>

namespace qeb::db {

namespace {

Connection *g_main = nullptr;
Connection *g_test = nullptr;

// The two connections live as long as the program. They are closed while
// the application object goes, so the server sees the program leave even
// when nothing closed them before.
void closeProgramConnections()
{
    if (g_main)
        g_main->close();
    if (g_test)
        g_test->close();
}

Connection *programConnection(const char *name)
{
    static const bool routineAdded = [] {
        qAddPostRoutine(closeProgramConnections);
        return true;
    }();
    Q_UNUSED(routineAdded);
    return new Connection(QString::fromLatin1(name));
}

} // namespace

Connection &cnnMain()
{
    if (!g_main)
        g_main = programConnection("cnnMain");
    return *g_main;
}

Connection &cnnTest()
{
    if (!g_test)
        g_test = programConnection("cnnTest");
    return *g_test;
}

} // namespace qeb::db
