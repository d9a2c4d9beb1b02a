// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/returns/CardReturnReport.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportData.h"

#include <QLocale>

namespace qeb::postal {

// Fills the report on returned cards from the return table, either for a range of days or for one
// card number. The criteria choose the query first and the captions later, so both places must
// follow the same byDate. The rows go to the layout with serials already numbered by the query,
// and an empty result ends the work before a layout is loaded.
std::optional<report::Report> fillCardReturnReport(db::Connection &cnn,
                                                   const CardReturnCriteria &criteria)
{
    const QString type = PostalCardReturnGateway::typeCode(criteria.kind);
    // BETWEEN includes both end days, so equal dates report one day, while a range whose end lies
    // before its start finds nothing. The single number is trimmed before it is compared.
    db::Recordset rs = criteria.byDate
        ? cnn.query(QStringLiteral("SELECT row_number() OVER (ORDER BY ref_no, return_date) AS slno,"
                                   " ref_no, return_date, reason FROM tpx_card_return"
                                   " WHERE type = ? AND return_date BETWEEN ? AND ?"
                                   " ORDER BY slno"),
                    {type, criteria.from, criteria.to})
        : cnn.query(QStringLiteral("SELECT row_number() OVER (ORDER BY return_date) AS slno,"
                                   " ref_no, return_date, reason FROM tpx_card_return"
                                   " WHERE type = ? AND ref_no = ? ORDER BY slno"),
                    {type, criteria.number.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    report::Report rpt =
        report::Report::fromResource(QStringLiteral("postal"), QStringLiteral("rptCardReturn"));
    if (criteria.byDate) {
        rpt.setCaption(QStringLiteral("lblfrdate"),
                       app::toDayText(criteria.from));
        rpt.setCaption(QStringLiteral("lbltodate"),
                       app::toDayText(criteria.to));
    } else {
        // The rows are ordered by return date, so the first one holds the earliest return: a card
        // returned on 2 and 9 March shows 2 March in the heading and both days in the rows.
        rs.moveFirst();
        rpt.setCaption(QStringLiteral("lblfrdate"),
                       app::valueText(rs.value(QStringLiteral("return_date"))));
        // One number has no range, so the label of the second date is hidden and the first is
        // renamed to fit a single day.
        rpt.setVisible(QStringLiteral("Section2"), QStringLiteral("Label3"), false);
        rpt.setCaption(QStringLiteral("Label2"), QStringLiteral("Return Date :"));
    }
    rpt.setCaption(QStringLiteral("lblRTOName"), app::globals().strOfficeHead);
    rpt.setCaption(QStringLiteral("Label1"), QStringLiteral("Report on Return of Card"));
    rpt.setCaption(QStringLiteral("lblRptDate"), app::getServerDateText());
    rpt.setCaption(QStringLiteral("lblRptTime"), app::getServerTimeText());
    rpt.setData(report::ReportData::fromRecordset(rs));
    return rpt;
}

} // namespace qeb::postal
