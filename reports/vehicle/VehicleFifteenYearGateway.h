// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"

#include <QDate>

#include <optional>

namespace qeb::vehicle {

/// The day a registered vehicle completes fifteen years.
class VehicleFifteenYearGateway
{
public:
    /// The registration date of @p key; nothing when no vehicle has that key.
    static std::optional<QDate> registrationDate(db::Connection &cnn, const QString &key);
    /// The day before the fifteenth anniversary (29 February goes to 28 February first).
    static QDate fifteenYearDate(const QDate &registered);
};

} // namespace qeb::vehicle
