// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicStatusReport.h"

#include "app/ValueText.h"
#include "reports/licence/LicenceReports.h"

namespace qeb::licence {

namespace {

const QString kStatusHeader = QStringLiteral("Section2");

QString cellText(const QVariant &value)
{
    return app::valueText(value, app::TimeOfDay::ShownWhenSet);
}

db::Recordset statusLogRows(LicStatusGateway &gateway, const StatusLogQuery &query)
{
    return query.byNumber ? gateway.statusLogOfLicence(query.dlNo)
                          : gateway.statusLogOfPeriod(query.from, query.to);
}

db::Recordset backlogRows(LicStatusGateway &gateway, const BacklogQuery &query)
{
    return gateway.backlog(query.byOldNumber, query.match, query.text);
}

} // namespace

QList<QStringList> LicStatusReport::lines(const db::Recordset &rows)
{
    QList<QStringList> lines;
    for (const db::Recordset::Row &row : rows.rows()) {
        QStringList texts;
        for (const QVariant &value : row)
            texts << (value.typeId() == QMetaType::QString ? value.toString() : cellText(value));
        lines << texts;
    }
    return lines;
}

QList<QStringList> LicStatusReport::cardReceiptLines(LicStatusGateway &gateway,
                                                     const QString &prefix)
{
    const db::Recordset rows = gateway.cardReceipts(prefix);
    QList<QStringList> lines;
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
    const db::Recordset rows = statusLogRows(gateway, query);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout("drptDLActivationLog");
    printout.setCaption(kStatusHeader, QStringLiteral("lblOfficeName"),
                        head.officeHead + QStringLiteral("\r\nReport Name : ") + caption);
    printout.setCaption(kStatusHeader, QStringLiteral("lblReportCriteria"), head.criteria);
    printout.setCaption(kStatusHeader, QStringLiteral("lblReportTime"), head.timeText);
    printout.setCaption(kStatusHeader, QStringLiteral("lblReportDate"), head.dateText);
    printout.setData(rows);
    return printout;
}

LicStatusReport::LicenceStatus LicStatusReport::licenceStatus(LicStatusGateway &gateway,
                                                              const QString &dlNo)
{
    LicenceStatus status;
    status.activations = lines(gateway.activations(dlNo));
    status.approvals = lines(gateway.approvals(dlNo));
    status.applications = lines(gateway.applications(dlNo));
    return status;
}

QList<QStringList> LicStatusReport::backlogLines(LicStatusGateway &gateway,
                                                 const BacklogQuery &query)
{
    return lines(backlogRows(gateway, query));
}

std::optional<report::Report> LicStatusReport::backlog(LicStatusGateway &gateway,
                                                       const BacklogQuery &query,
                                                       const LookUpHead &head)
{
    const db::Recordset rows = backlogRows(gateway, query);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout("drptDLBacklog");
    printout.setCaption(kStatusHeader, QStringLiteral("lblOffice"), head.officeHead);
    printout.setCaption(kStatusHeader, QStringLiteral("lblCriteria"), head.criteria);
    printout.setCaption(kStatusHeader, QStringLiteral("lblRecord"),
                        QString::number(rows.recordCount()));
    printout.setCaption(kStatusHeader, QStringLiteral("lblRptDt"), head.dateText);
    printout.setCaption(kStatusHeader, QStringLiteral("lblRptTime"), head.timeText);
    printout.setData(rows);
    return printout;
}

} // namespace qeb::licence
