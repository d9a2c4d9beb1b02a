// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::dlcard {

/// The digits of @p text without leading zeros ("0" for none): how an
/// application number typed in digits is compared.
QString digitsValue(const QString &text);

} // namespace qeb::dlcard
