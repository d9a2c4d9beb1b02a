// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicStatusReport.h"

#include "app/ValueText.h"
#include "reports/licence/LicenceReports.h"

#include <initializer_list>
#include <utility>

namespace qeb::licence {

namespace {

// Turns the rows LicStatusGateway reads into the text lines of the look-up lists and into filled
// report layouts. The list methods query through the gateway and format the values as text, while
// a printout hands the recordset itself to its layout, so a change to the list formatting does not
// reach the paper. The status log's list and print both choose their query in statusLogRows, which
// keeps them on the same criteria. Nothing is kept between calls.
const QString kStatusHeader = QStringLiteral("Section2");

QString cellText(const QVariant &value)
{
    return app::storedText(value, app::TimeOfDay::ShownWhenSet);
}

db::Recordset statusLogRows(LicStatusGateway &gateway, const StatusLogQuery &query)
{
    // byNumber alone decides: when it is true the dates are ignored, and when it is false dlNo is,
    // so a caller may fill in both.
    return query.byNumber ? gateway.statusLogOfLicence(query.dlNo)
                          : gateway.statusLogOfPeriod(query.from, query.to);
}


/// @p rows on layout @p layout with the heading's labels set to their texts; none for no rows.
std::optional<report::Report>
headedPrintout(const char *layout, const db::Recordset &rows,
               std::initializer_list<std::pair<const char *, QString>> labels)
{
    // With no rows the layout is not even loaded, and the empty result tells the caller there is
    // nothing to print.
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout(layout);
    for (const auto &[label, text] : labels)
        printout.setCaption(kStatusHeader, QLatin1String(label), text);
    printout.setData(rows);
    return printout;
}

} // namespace

// Columns keep the order of the query and none is dropped, so the headers of a list filled from
// here must stand in that same order.
QList<QStringList> LicStatusReport::lines(const db::Recordset &rows)
{
    QList<QStringList> lines;
    for (const db::Recordset::Row &row : rows.rows()) {
        QStringList texts;
        for (const QVariant &value : row)
            texts << cellText(value);
        lines << texts;
    }
    return lines;
}

QList<QStringList> LicStatusReport::cardReceiptLines(LicStatusGateway &gateway,
                                                     const QString &prefix)
{
    const db::Recordset rows = gateway.cardReceipts(prefix);
    QList<QStringList> lines;
    // The columns are taken by position: 0 receipt number, 1 receipt date, 2 application number, 3
    // name. The name goes through plain toString and so does not get cellText's formatting.
    for (const db::Recordset::Row &row : rows.rows())
        lines << QStringList{cellText(row.value(0)), cellText(row.value(1)),
                             cellText(row.value(2)), row.value(3).toString()};
    return lines;
}

QList<QStringList> LicStatusReport::statusLogLines(LicStatusGateway &gateway,
                                                   const StatusLogQuery &query)
{
    return lines(statusLogRows(gateway, query));
}

std::optional<report::Report> LicStatusReport::statusLog(LicStatusGateway &gateway,
                                                         const StatusLogQuery &query,
                                                         const QString &caption,
                                                         const LookUpHead &head)
{
    return headedPrintout(
        "drptDLActivationLog", statusLogRows(gateway, query),
        {{"lblOfficeName", head.officeHead + QStringLiteral("\r\nReport Name : ") + caption},
         {"lblReportCriteria", head.criteria},
         {"lblReportTime", head.timeText},
         {"lblReportDate", head.dateText}});
}

db::Recordset LicStatusReport::backlogRows(LicStatusGateway &gateway, const BacklogQuery &query)
{
    return gateway.backlog(query.byOldNumber, query.match, query.text);
}

QList<QStringList> LicStatusReport::backlogLines(LicStatusGateway &gateway,
                                                 const BacklogQuery &query)
{
    return lines(backlogRows(gateway, query));
}

std::optional<report::Report> LicStatusReport::backlog(const db::Recordset &rows,
                                                       const LookUpHead &head)
{
    // The count comes from the recordset that is printed, so 12 rows print the figure 12 without a
    // second query.
    return headedPrintout("drptDLBacklog", rows,
                          {{"lblOffice", head.officeHead},
                           {"lblCriteria", head.criteria},
                           {"lblRecord", QString::number(rows.recordCount())},
                           {"lblRptDt", head.dateText},
                           {"lblRptTime", head.timeText}});
}

} // namespace qeb::licence
