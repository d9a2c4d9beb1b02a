// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Guarded.h"

#include <exception>

namespace qeb::rccard {

using app::errorText;
/// Shows an error's description with the critical icon and the application title.
void showCritical(const std::exception &error);

} // namespace qeb::rccard
