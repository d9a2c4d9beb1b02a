// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxMiscAccount.h"

#include "app/AmountColumn.h"
#include "platform/db/KeyLock.h"

#include <cmath>

namespace qeb::tax::miscaccount {

// Holds the vehicle lock and the service fee test for recording a receipt in tpx_misc_account.
void lockVehicle(db::Connection &connection, const QString &regNo)
{
    db::lockKey(connection, QStringLiteral("misc-account:") + regNo);
}

bool takesServiceFee(db::Connection &connection, double fee)
{
    const app::AmountColumn column = app::AmountColumn::of(
        connection, QStringLiteral("tpx_misc_account"), QStringLiteral("service_fee"));
    // Both tests are needed: 40.5 fails the truncation test even where the column keeps decimals.
    return column.holds(fee, app::AmountColumn::Least::Zero) && fee == std::trunc(fee);
}

} // namespace qeb::tax::miscaccount
