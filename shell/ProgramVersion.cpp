// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/ProgramVersion.h"

namespace qeb::shell {

// Parses the version text compiled in as QEB_PROGRAM_VERSION into a comparable QVersionNumber.
QVersionNumber programVersion()
{
    return QVersionNumber::fromString(QStringLiteral(QEB_PROGRAM_VERSION));
}

} // namespace qeb::shell
