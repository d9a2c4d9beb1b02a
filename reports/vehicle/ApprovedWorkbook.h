// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "reports/vehicle/VehicleCountGateway.h"

#include <QStringList>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehicle {

/// The workbook of approved vehicles: the office and period heading in D3, D4 and D6,
/// fifteen captions in row 8 and one row per vehicle from row 10.
class ApprovedWorkbook
{
public:
    struct Heading
    {
        QString office;
        QString fromText;
        QString toText;
        QString dateText;
        QString timeText;
    };

    /// The fifteen captions of row 8, as they stand.
    static const QStringList &captions();

    /// Writes the rows of @p statement to a new workbook at @p path, row by row from a cursor
    /// so memory stays flat; @p progress is told the number written so far. Returns the rows
    /// written; throws std::runtime_error (or db::DbError) when the file or the query fails.
    static qint64 write(db::Connection &cnn, const QString &path,
                        const VehicleCountGateway::Statement &statement, const Heading &heading,
                        const std::function<void(qint64)> &progress = {});
};

} // namespace qeb::vehicle
