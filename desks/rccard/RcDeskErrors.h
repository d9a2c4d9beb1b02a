// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <exception>

namespace qeb::rccard {

/// The description of an error as the operator sees it.
QString errorText(const std::exception &error);
/// Shows an error's description with the critical icon and the application title.
void showCritical(const std::exception &error);

} // namespace qeb::rccard
