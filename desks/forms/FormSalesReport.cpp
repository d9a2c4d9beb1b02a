// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormSalesReport.h"

#include "app/DayText.h"
#include "platform/db/Connection.h"

namespace qeb::forms {

// Reads the active form sale lines of a span of days and puts them into the printed report. fill()
// gets its rows from lines() and returns nothing when there are none, before the report is loaded
// or any caption set.
db::Recordset FormSalesReport::lines(db::Connection &connection, const QDate &from,
                                     const QDate &to)
{
    // The upper bound is the day after the last one, exclusive: for 3 to 5 March it is before 6
    // March, so a sale late on the 5th still counts.
    return connection.query(
        QStringLiteral("SELECT receipt_dt, form_no, cnt, rate, amnt"
                       " FROM tpx_sale_form WHERE status = 'A'"
                       " AND receipt_dt >= ? AND receipt_dt < ?"),
        {from, to.addDays(1)});
}

std::optional<report::Report> FormSalesReport::fill(db::Connection &connection, const QDate &from,
                                                    const QDate &to, const QString &officeHead)
{
    const db::Recordset rows = lines(connection, from, to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report r = report::Report::fromResource(QStringLiteral("forms"),
                                                    QStringLiteral("drptFormSales"));
    r.setCaption(QStringLiteral("lblTitle"),
                 QStringLiteral("Date Wise Form Sales Report on ") + app::toDayText(from)
                     + QStringLiteral(" To ") + app::toDayText(to));
    r.setCaption(QStringLiteral("lblRTOName"), officeHead);
    r.setData(rows);
    return r;
}

} // namespace qeb::forms
