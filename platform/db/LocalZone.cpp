// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/LocalZone.h"

#include <QtGlobal>

#include <ctime>

namespace qeb::db {

void readLocalZoneOnce()
{
#ifndef _WIN32
    // The C library's own name for "the system's zone file", which it then reads only once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    tzset();
#endif
}

} // namespace qeb::db
