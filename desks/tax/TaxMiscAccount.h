// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// What the two desks that record a vehicle's receipt in TPX_MISC_ACCOUNT (the lifetime
/// difference and the additional arrear) share inside their paying transactions.
namespace miscaccount {

/// Serialises the receipts of vehicle @p regNo on both desks until the transaction ends; taken
/// before the vehicle's checks run again.
void lockVehicle(db::Connection &connection, const QString &regNo);

/// Whether @p fee is a service fee a receipt takes: a whole amount of 0 or more that the
/// receipt's column holds.
bool takesServiceFee(db::Connection &connection, double fee);

} // namespace miscaccount
} // namespace qeb::tax
