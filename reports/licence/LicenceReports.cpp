// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicenceReports.h"

#include "app/DayText.h"
#include "app/ValueText.h"
#include "platform/db/Recordset.h"
#include "reports/licence/LicApprovalGateway.h"
#include "reports/licence/LicFeesGateway.h"

#include <QLocale>

namespace qeb::licence {

namespace {

const QString kHeader = QStringLiteral("Section2");

QString slashed(const QDate &day)
{
    return day.toString(QStringLiteral("dd/MM/yyyy"));
}

QString monthSlashed(const QDate &day)
{
    return QLocale::c().toString(day, QStringLiteral("dd/MMM/yyyy"));
}

} // namespace

report::Report licenceLayout(const char *name)
{
    return report::Report::fromResource(QStringLiteral("licence"), QString::fromLatin1(name));
}

QString printedKind(LicenceKind kind)
{
    switch (kind) {
    case LicenceKind::Professional:
        return QStringLiteral("Professional License");
    case LicenceKind::NonProfessional:
        return QStringLiteral("Non-Professional License");
    case LicenceKind::Both:
        return QStringLiteral("Non-Professional & Professional License");
    case LicenceKind::PublicService:
        return QStringLiteral("Public Service Vehicle");
    case LicenceKind::ProfessionalOthers:
        return QStringLiteral("PL Others");
    }
    return {};
}

report::Report plNplReport(const SexCounts &counts, LicenceKind kind, LicenceStatus status,
                           const QDate &from, const QDate &to, const QString &heading)
{
    report::Report printout = licenceLayout("rptPL_NPL");
    printout.setCaption(kHeader, QStringLiteral("lblRTO"), heading);
    printout.setCaption(kHeader, QStringLiteral("lblDlType"), printedKind(kind));
    printout.setCaption(kHeader, QStringLiteral("lblDlsts"),
                        status == LicenceStatus::New       ? QStringLiteral("New")
                        : status == LicenceStatus::Renewed ? QStringLiteral("Renew")
                                                           : QStringLiteral("New & Renew"));
    printout.setCaption(kHeader, QStringLiteral("lblFromDate"), slashed(from));
    printout.setCaption(kHeader, QStringLiteral("lblToDate"), slashed(to));
    printout.setData(db::Recordset({QStringLiteral("Male"), QStringLiteral("Female"),
                                    QStringLiteral("Total")},
                                   {{counts.male, counts.female, counts.total}}));
    return printout;
}

static void fillApprovalHeader(report::Report &printout, const char *title,
                               const ApprovalPeriod &period)
{
    printout.setCaption(kHeader, QStringLiteral("lblRptHdr"), QString::fromLatin1(title));
    printout.setCaption(kHeader, QStringLiteral("lblRTOName"), period.officeHead);
    printout.setCaption(kHeader, QStringLiteral("lblAcName"), period.action);
    printout.setCaption(kHeader, QStringLiteral("lblFromDate"), monthSlashed(period.from));
    printout.setCaption(kHeader, QStringLiteral("lblToDate"), monthSlashed(period.to));
}

std::optional<report::Report> stepsSummaryReport(db::Connection &cnn, const QString &schema,
                                                 const ApprovalPeriod &period)
{
    const db::Recordset rows = LicApprovalGateway(cnn, schema)
                                   .printedStepsPerUser(period.action.trimmed(), period.from,
                                                        period.to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout("UserRptSummary");
    fillApprovalHeader(printout, "Periodical approval (Service Wise) of  DL", period);
    printout.setCaption(kHeader, QStringLiteral("Lblcnt"),
                        QStringLiteral("Count of ") + period.action);
    printout.setData(rows);
    return printout;
}

static void fillUser(report::Report &printout, const QString &userName, const QString &userId,
                     const QString &count)
{
    printout.setCaption(kHeader, QStringLiteral("lblusrname"), userName);
    printout.setCaption(kHeader, QStringLiteral("lblUsid"), userId);
    printout.setCaption(QStringLiteral("Section5"), QStringLiteral("lbltot"), count);
}

std::optional<report::Report> userStepsReport(db::Connection &cnn, const QString &schema,
                                              const ApprovalPeriod &period,
                                              const QString &userName, const QString &userId,
                                              const QString &count)
{
    const db::Recordset rows =
        LicApprovalGateway(cnn, schema).userSteps(period.action, userId, period.from, period.to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout("UserRptDetail");
    fillApprovalHeader(printout, "User wise periodical approval (Service Wise) of  DL", period);
    fillUser(printout, userName, userId, count);
    printout.setData(rows);
    return printout;
}

std::optional<report::Report> userTransactionsReport(db::Connection &cnn, const QString &schema,
                                                     const ApprovalPeriod &period,
                                                     const QString &userName,
                                                     const QString &userId, const QString &count)
{
    const db::Recordset rows = LicApprovalGateway(cnn, schema)
                                   .userStepsPerTransaction(period.action, userId, period.from,
                                                            period.to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout("drpDlTransWiseDtl");
    fillApprovalHeader(printout, "Transaction Wise Total Of DL", period);
    fillUser(printout, userName, userId, count);
    printout.setData(rows);
    return printout;
}

std::optional<report::Report> approvalsReport(db::Connection &cnn, const QString &schema,
                                              bool renewals, const QDate &from, const QDate &to,
                                              const QString &officeHead, const QString &dateText,
                                              const QString &timeText)
{
    const db::Recordset rows =
        LicApprovalGateway(cnn, schema).approvalsPerUser(renewals ? 14 : 11, from, to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout("rptDLApprovalReport");
    printout.setCaption(kHeader, QStringLiteral("lblRptHdr"),
                        renewals ? QStringLiteral("Approvals(User Wise) for Renewal of  DL")
                                 : QStringLiteral("Approvals(User Wise) for Issue of  New DL"));
    printout.setCaption(kHeader, QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(kHeader, QStringLiteral("lblFrmDt"), app::toDayText(from));
    printout.setCaption(kHeader, QStringLiteral("lblToDt"), app::toDayText(to));
    printout.setCaption(kHeader, QStringLiteral("lblRptDate"), dateText);
    printout.setCaption(kHeader, QStringLiteral("lblRptTime"), timeText);
    printout.setData(rows);
    return printout;
}

std::optional<report::Report> feesReport(db::Connection &cnn, const QString &schema,
                                         const QDate &from, const QDate &to,
                                         const QString &caption, const QString &officeHead,
                                         const QString &dateText, const QString &timeText)
{
    const db::Recordset rows = LicFeesGateway(cnn, schema).consolidated(from, to);
    // The grand total line comes even without a payment: only it means there is none.
    if (rows.recordCount() <= 1)
        return std::nullopt;
    report::Report printout = licenceLayout("rptDLFeesConsReport");
    printout.setCaption(kHeader, QStringLiteral("lblRptHdr"), caption);
    printout.setCaption(kHeader, QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(kHeader, QStringLiteral("lblFrmDt"), app::toDayText(from));
    printout.setCaption(kHeader, QStringLiteral("lblToDt"), app::toDayText(to));
    printout.setCaption(kHeader, QStringLiteral("lblRptDate"), dateText);
    printout.setCaption(kHeader, QStringLiteral("lblRptTime"), timeText);
    printout.setData(rows);
    return printout;
}

std::optional<report::Report> learnerReport(db::Connection &cnn, const QString &schema,
                                            bool applications, const QDate &from,
                                            const QDate &to, const QString &officeHead,
                                            const QString &dateText)
{
    LicApprovalGateway gateway(cnn, schema);
    const db::Recordset rows = applications ? gateway.learnerApplications(from, to)
                                            : gateway.learnerApprovals(from, to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout(applications ? "drptLrnrAppRcpt" : "drptAppvLL");
    printout.setCaption(kHeader, QStringLiteral("lblFromDate"), app::valueText(from));
    printout.setCaption(kHeader, QStringLiteral("lblToDate"), app::valueText(to));
    printout.setCaption(kHeader, QStringLiteral("lblReportDate"), dateText);
    printout.setCaption(QStringLiteral("Section4"), QStringLiteral("lblRTOName"), officeHead);
    printout.setData(rows);
    return printout;
}

report::Report schoolReport(const db::Recordset &rows, const QString &heading,
                            const QDate &from, const QDate &to, const QString &dateText,
                            const QString &timeText, int listed)
{
    report::Report printout = licenceLayout("rptDrivingSchoolDeatils");
    printout.setCaption(kHeader, QStringLiteral("lblRTO"), heading);
    printout.setCaption(kHeader, QStringLiteral("lblCDate"), dateText);
    printout.setCaption(kHeader, QStringLiteral("lblCTime"), timeText);
    printout.setCaption(kHeader, QStringLiteral("lblFromDate"), slashed(from));
    printout.setCaption(kHeader, QStringLiteral("lblToDate"), slashed(to));
    printout.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTotalDL"),
                        QString::number(listed));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::licence
