// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/DynamicQueryReport.h"

#include "app/ValueText.h"

namespace qeb::vehicle {

// Runs a prepared vehicle query and puts its rows into one of two layouts, per vehicle or per
// class. The statement arrives complete with its parameters, and the criteria text is only
// printed, so the caller must pass a text that describes the same selection. An empty result ends
// either function before a layout is loaded.
std::optional<report::Report> DynamicQueryReport::detail(db::Connection &connection,
                                                         const VehicleQueryStatement &statement,
                                                         const QString &criteriaText,
                                                         const QString &officeHead,
                                                         const QString &dateText,
                                                         const QString &timeText)
{
    const db::Recordset rows = connection.query(statement.sql, statement.params);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("drptFitnessReport"));
    printout.setCaption(QStringLiteral("lblQueryValue"), criteriaText);
    // One row is one vehicle, so the number of rows is the total.
    printout.setCaption(QStringLiteral("lblTotal"), QString::number(rows.recordCount()));
    printout.setCaption(QStringLiteral("lblRptDate"), dateText);
    printout.setCaption(QStringLiteral("lblRptTime"), timeText);
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setData(rows);
    return printout;
}

// Needs a statement that groups by class and gives the number of vehicles as its first field; a
// statement meant for the per-vehicle printout would not give a usable total.
std::optional<report::Report> DynamicQueryReport::classWise(db::Connection &connection,
                                                            const VehicleQueryStatement &statement,
                                                            const QString &criteriaText,
                                                            const QString &officeHead)
{
    const db::Recordset rows = connection.query(statement.sql, statement.params);
    if (rows.isEmpty())
        return std::nullopt;
    // Adds up the groups: two classes with 40 and 2 vehicles give 42, where the row count would
    // say 2.
    qint64 total = 0;
    for (const db::Recordset::Row &row : rows.rows())
        total += row.value(0).toLongLong();
    report::Report printout =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("drptDynaClsWise"));
    printout.setCaption(QStringLiteral("lblQueryValue"), criteriaText);
    printout.setCaption(QStringLiteral("lblTotal"), QString::number(total));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setData(rows);
    return printout;
}

} // namespace qeb::vehicle
