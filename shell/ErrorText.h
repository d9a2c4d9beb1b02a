// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Guarded.h"

#include <QString>

#include <exception>

namespace qeb::shell {

using app::errorText;

} // namespace qeb::shell
