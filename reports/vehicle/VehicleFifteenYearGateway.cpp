// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleFifteenYearGateway.h"

namespace qeb::vehicle {

// Reads a vehicle's registration date by its key and works out the last day of its fifteenth year.
std::optional<QDate> VehicleFifteenYearGateway::registrationDate(db::Connection &cnn,
                                                                 const QString &key)
{
    const db::Recordset rows =
        cnn.query(QStringLiteral("SELECT regn_dt FROM owner WHERE regn_no = ?"), {key});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.date(QStringLiteral("regn_dt"));
}

QDate VehicleFifteenYearGateway::fifteenYearDate(const QDate &registered)
{
    // Registered 10 March 2005: fifteen years on is 10 March 2020, less one day 9 March 2020.
    return registered.addYears(15).addDays(-1);
}

} // namespace qeb::vehicle
