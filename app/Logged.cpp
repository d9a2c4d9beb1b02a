// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Logged.h"

#include <cstdio>

namespace qeb::app {

// Writes a failure to standard error and flushes it, so the line appears at once.
void logFailure(const char *where, const std::exception &error)
{
    std::fprintf(stderr, "QEB: %s: %s\n", where, errorText(error).toUtf8().constData());
    std::fflush(stderr);
}

} // namespace qeb::app
