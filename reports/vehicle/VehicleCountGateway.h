// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "reports/vehicle/VehicleCriteria.h"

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
    /// name, cldsc and cnt with a subtotal after each manufacturer and the total last.
    db::Recordset counts(const VehicleCriteria &criteria);

    /// One row per vehicle and matching verification row behind the summary row @p value
    /// (trimmed, not empty), with the fields drptDetailVeh binds.
    db::Recordset detail(const VehicleCriteria &criteria, const QString &value);

    /// The approved vehicles of the period whose sale amount lies in the range, in the
    /// workbook's fifteen columns: the statement and its values, for counting and reading.
    struct Statement
    {
        QString sql;
        QVariantList params;
    };
    static Statement approvedExport(const QDate &from, const QDate &to, qint64 priceFrom,
                                    qint64 priceTo);
    qint64 approvedExportCount(const QDate &from, const QDate &to, qint64 priceFrom,
                               qint64 priceTo);

    /// Whether a summary row's value stands for the vehicles without the attribute.
    static bool isUnknown(const QString &value);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehicle
