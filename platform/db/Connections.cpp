// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/Connections.h"

#include "platform/db/Connection.h"

namespace qeb::db {

Connection &cnnMain()
{
    static Connection connection(QStringLiteral("cnnMain"));
    return connection;
}

Connection &cnnTest()
{
    static Connection connection(QStringLiteral("cnnTest"));
    return connection;
}

} // namespace qeb::db
