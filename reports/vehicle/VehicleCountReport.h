// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "reports/vehicle/VehicleCriteria.h"

#include <QString>

namespace qeb::vehicle {

/// Texts of one grouping: the list heading, the report's description heading and name.
struct GroupingTexts
{
    QString listHeading;
    QString description;
    QString reportName;
};

/// The printouts of the total-vehicle window: the grouped counts and the vehicles behind
/// one count, filled from the rows of VehicleCountGateway.
class VehicleCountReport
{
public:
    /// What heads both printouts: the office, and the server's date and time as texts.
    struct Heading
    {
        QString office;
        QString date;
        QString time;
    };

    /// The counts of @p rows (VehicleCountGateway::counts of @p criteria); the price range
    /// is named with the texts as the operator typed them.
    static report::Report summary(const db::Recordset &rows, const VehicleCriteria &criteria,
                                  const Heading &heading, const QString &priceFromText,
                                  const QString &priceToText);
    /// The vehicles of @p rows behind the summary row @p value; @p startText and @p endText
    /// are the period's boxes as typed (the end the server's date when the box is empty), and
    /// the price range is named with its texts as typed, as the summary names it.
    static report::Report detail(const db::Recordset &rows, const VehicleCriteria &criteria,
                                 const QString &value, const Heading &heading,
                                 const QString &startText, const QString &endText,
                                 const QString &priceFromText, const QString &priceToText);

    static GroupingTexts texts(Grouping grouping, Fitment fitment);
    /// "Report for Total Vehicles ..." of the status (Others: with the category caption).
    static QString reportHeading(RegnStatus status, Category category);
    /// The count heading; empty for Others (the layout's own text stays).
    static QString countHeading(RegnStatus status);
    /// The block of criteria lines of the detail report.
    static QString criteriaText(const VehicleCriteria &criteria, const QString &value,
                                const QString &fromText, const QString &toText,
                                const QString &priceFromText, const QString &priceToText);
};

} // namespace qeb::vehicle
