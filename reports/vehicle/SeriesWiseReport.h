// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>

#include <optional>

namespace qeb::vehicle {

/// The printouts of the series-wise approvals: the totals per series and one series' vehicles.
class SeriesWiseReport
{
public:
    struct Heading
    {
        QString fieldText; ///< the report field's entry, trimmed
        QString fromText;  ///< the range as the window shows it
        QString toText;
        QString dateText;  ///< the server's date and time
        QString timeText;
    };
    static report::Report totals(const db::Recordset &perSeries, qint64 total,
                                 const Heading &heading);
    /// Nothing when the series has no vehicle to print.
    static std::optional<report::Report> vehicles(const db::Recordset &rows, bool reassignment,
                                                  const Heading &heading,
                                                  const QString &officeHead);
};

} // namespace qeb::vehicle
