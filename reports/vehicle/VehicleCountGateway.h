// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "reports/vehicle/VehicleCriteria.h"

#include <QVariant>
#include <QVariantList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehicle {

/// The grouped vehicle counts, the vehicles behind one count and the approved vehicles of
/// the workbook export, each one set-based statement over the vehicle register.
class VehicleCountGateway
{
public:
    explicit VehicleCountGateway(db::Connection &connection)
        : m_cnn(connection)
    {
    }

    /// The counts of @p criteria's grouping: fields cldsc and cnt, or for the manufacturer
    /// name, cldsc and cnt with a subtotal after each manufacturer and the total last. Field
    /// grp is the value a row groups (NULL for the vehicles without it), which detail() takes.
    db::Recordset counts(const VehicleCriteria &criteria);

    /// The rows a summary row of the same criteria counted, its grp being @p key (for the
    /// manufacturer: the manufacturer's vehicles of every class), in the fields drptDetailVeh
    /// binds: one per vehicle and matching verification row (insurance: and latest policy).
    db::Recordset detail(const VehicleCriteria &criteria, const QVariant &key);

    /// The approved vehicles of the period whose sale amount lies in the range, in the
    /// workbook's fifteen columns: the statement and its values, for counting and reading.
    struct Statement
    {
        QString sql;
        QVariantList params;
    };
    static Statement approvedExport(const QDate &from, const QDate &to, double priceFrom,
                                    double priceTo);
    qint64 approvedExportCount(const QDate &from, const QDate &to, double priceFrom,
                               double priceTo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehicle
