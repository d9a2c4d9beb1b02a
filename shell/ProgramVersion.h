// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QVersionNumber>

namespace qeb::shell {

/// The version of this build: major, minor and revision.
QVersionNumber programVersion();

} // namespace qeb::shell
