// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/LicenceSchema.h"
#include "platform/db/KeyLock.h"
#include "platform/db/LikePattern.h"

#include <QString>

namespace qeb::dlcard {

// The licence-schema guard lives in app/, the lock and the LIKE pattern in platform/db.
using app::isUsableSchema;
using app::licenceSchema;
using app::licenceTable;
using app::requireLicenceSchema;
using db::likeContains;
using db::lockKey;

/// A number as the central system prints it: whole numbers without
/// decimals, others with their significant decimals.
QString numberText(double value);

/// The digits of @p text without leading zeros ("0" for none): how an
/// application number typed in digits is compared.
QString digitsValue(const QString &text);

} // namespace qeb::dlcard
