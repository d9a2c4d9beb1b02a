// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicApprovalReport.h"

#include "app/ValueText.h"
#include "platform/db/Recordset.h"
#include "reports/licence/LicenceReports.h"

#include <QLocale>

namespace qeb::licence {

namespace {

// Turns the gateway's rows into filled report layouts. Each public method runs its query first and
// returns nothing when no row comes back; only then does it fetch a layout, write the header
// captions and attach the rows. The two reports on a single user share userReport(), and the three
// reports built on an ApprovalPeriod share fillApprovalHeader(). Captions are addressed by section
// and control name as plain text, so the names used here have to agree with those in the layouts.
const QString kApprovalHeader = QStringLiteral("Section2");

void fillApprovalHeader(report::Report &printout, const char *title,
                        const ApprovalPeriod &period)
{
    // The C locale keeps the month names in English whatever the system's language: 5 March 2024
    // prints as 05/Mar/2024.
    const auto day = [](const QDate &d) {
        return QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy"));
    };
    printout.setCaption(kApprovalHeader, QStringLiteral("lblRptHdr"), QString::fromLatin1(title));
    printout.setCaption(kApprovalHeader, QStringLiteral("lblRTOName"), period.officeHead);
    printout.setCaption(kApprovalHeader, QStringLiteral("lblAcName"), period.action);
    printout.setCaption(kApprovalHeader, QStringLiteral("lblFromDate"), day(period.from));
    printout.setCaption(kApprovalHeader, QStringLiteral("lblToDate"), day(period.to));
}

void fillApprovalUser(report::Report &printout, const QString &userName, const QString &userId,
                      const QString &count)
{
    printout.setCaption(kApprovalHeader, QStringLiteral("lblusrname"), userName);
    printout.setCaption(kApprovalHeader, QStringLiteral("lblUsid"), userId);
    // The count is the caller's text, printed as given and not worked out from the attached rows.
    printout.setCaption(QStringLiteral("Section5"), QStringLiteral("lbltot"), count);
}

/// One user's rows on @p layout under @p title; nothing when there is none.
std::optional<report::Report> userReport(const db::Recordset &rows, const char *layout,
                                         const char *title, const ApprovalPeriod &period,
                                         const QString &userName, const QString &userId,
                                         const QString &count)
{
    // The rows arrive already fetched, because the callers run the query while building the
    // argument. The test stands before the layout is loaded, so an empty period costs the query
    // alone.
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout(layout);
    fillApprovalHeader(printout, title, period);
    fillApprovalUser(printout, userName, userId, count);
    printout.setData(rows);
    return printout;
}

} // namespace

std::optional<report::Report> LicApprovalReport::stepsSummary(LicApprovalGateway &gateway,
                                                              const ApprovalPeriod &period)
{
    // The name is compared by equality in the query, so blanks around it are cut off first; the
    // captions below keep the text as given. This query reads the fixed schema, so the schema the
    // gateway was built with does not affect the printed figures.
    const db::Recordset rows =
        gateway.printedStepsPerUser(period.action.trimmed(), period.from, period.to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout("UserRptSummary");
    fillApprovalHeader(printout, "Periodical approval (Service Wise) of  DL", period);
    printout.setCaption(kApprovalHeader, QStringLiteral("Lblcnt"),
                        QStringLiteral("Count of ") + period.action);
    printout.setData(rows);
    return printout;
}

std::optional<report::Report> LicApprovalReport::userSteps(LicApprovalGateway &gateway,
                                                           const ApprovalPeriod &period,
                                                           const QString &userName,
                                                           const QString &userId,
                                                           const QString &count)
{
    // The user is selected by userId alone; userName serves only as a caption, so the caller must
    // pass a pair that belongs together.
    return userReport(gateway.userSteps(period.action, userId, period.from, period.to),
                      "UserRptDetail", "User wise periodical approval (Service Wise) of  DL",
                      period, userName, userId, count);
}

std::optional<report::Report> LicApprovalReport::userTransactions(LicApprovalGateway &gateway,
                                                                  const ApprovalPeriod &period,
                                                                  const QString &userName,
                                                                  const QString &userId,
                                                                  const QString &count)
{
    // Each row is a transaction name with its number of steps, so the rows printed are fewer than
    // the steps whenever a name repeats: 3 steps under one name print as a single row showing 3.
    return userReport(
        gateway.userStepsPerTransaction(period.action, userId, period.from, period.to),
        "drpDlTransWiseDtl", "Transaction Wise Total Of DL", period, userName, userId, count);
}

std::optional<report::Report> LicApprovalReport::approvals(LicApprovalGateway &gateway,
                                                           bool renewals, const QDate &from,
                                                           const QDate &to,
                                                           const QString &officeHead,
                                                           const QString &dateText,
                                                           const QString &timeText)
{
    // The same flag picks the code here and the title below: 14 goes with renewals, 11 with new
    // licences. Both choices must change together, or the heading would describe other rows than
    // those printed.
    const db::Recordset rows = gateway.approvalsPerUser(renewals ? 14 : 11, from, to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout("rptDLApprovalReport");
    // This report has its own header routine, which also takes the date and time of printing as
    // ready-made texts from the caller.
    fillPeriodHeader(printout,
                     renewals ? QStringLiteral("Approvals(User Wise) for Renewal of  DL")
                              : QStringLiteral("Approvals(User Wise) for Issue of  New DL"),
                     officeHead, from, to, dateText, timeText);
    printout.setData(rows);
    return printout;
}

std::optional<report::Report> LicApprovalReport::learners(LicApprovalGateway &gateway,
                                                          bool applications, const QDate &from,
                                                          const QDate &to,
                                                          const QString &officeHead,
                                                          const QString &dateText)
{
    // The flag must pick the query and the layout alike, because the field lists differ:
    // learnerApplications() returns appl_name and learnerApprovals() does not.
    const db::Recordset rows = applications ? gateway.learnerApplications(from, to)
                                            : gateway.learnerApprovals(from, to);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout = licenceLayout(applications ? "drptLrnrAppRcpt" : "drptAppvLL");
    // The dates go through app::valueText() here, not through the dd/MMM/yyyy format of
    // fillApprovalHeader().
    printout.setCaption(kApprovalHeader, QStringLiteral("lblFromDate"), app::valueText(from));
    printout.setCaption(kApprovalHeader, QStringLiteral("lblToDate"), app::valueText(to));
    printout.setCaption(kApprovalHeader, QStringLiteral("lblReportDate"), dateText);
    // In these two layouts the office heading belongs to Section4, whereas fillApprovalHeader()
    // writes it to Section2.
    printout.setCaption(QStringLiteral("Section4"), QStringLiteral("lblRTOName"), officeHead);
    printout.setData(rows);
    return printout;
}

} // namespace qeb::licence
