// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/licence/LicCountGateway.h"

#include <QDate>

#include <optional>

namespace qeb::db {
class Connection;
class Recordset;
}

namespace qeb::licence {

/// The layout @p name of the licence reports, a fresh instance.
report::Report licenceLayout(const char *name);

/// "Professional License" and the like for the printout; the list's own text for the
/// public-service and "PL Others" kinds.
QString printedKind(LicenceKind kind);

/// The counts of one kind on rptPL_NPL.
report::Report plNplReport(const SexCounts &counts, LicenceKind kind, LicenceStatus status,
                           const QDate &from, const QDate &to, const QString &heading);

/// The texts every approval printout shows: the office heading, the action, the period.
struct ApprovalPeriod
{
    QString action;
    QDate from;
    QDate to;
    QString officeHead;
};

/// The printed per-user summary (UserRptSummary); nothing when no step counts.
std::optional<report::Report> stepsSummaryReport(db::Connection &cnn, const QString &schema,
                                                 const ApprovalPeriod &period);
/// One user's applications (UserRptDetail), its total the list's count; nothing: no row.
std::optional<report::Report> userStepsReport(db::Connection &cnn, const QString &schema,
                                              const ApprovalPeriod &period,
                                              const QString &userName, const QString &userId,
                                              const QString &count);
/// One user's steps per transaction (drpDlTransWiseDtl); nothing: no row.
std::optional<report::Report> userTransactionsReport(db::Connection &cnn, const QString &schema,
                                                     const ApprovalPeriod &period,
                                                     const QString &userName,
                                                     const QString &userId, const QString &count);

/// Approvals per user of new licences or renewals (rptDLApprovalReport); nothing: no row.
std::optional<report::Report> approvalsReport(db::Connection &cnn, const QString &schema,
                                              bool renewals, const QDate &from, const QDate &to,
                                              const QString &officeHead, const QString &dateText,
                                              const QString &timeText);

/// The fees per payment type, mode and transaction (rptDLFeesConsReport); nothing: no row.
std::optional<report::Report> feesReport(db::Connection &cnn, const QString &schema,
                                         const QDate &from, const QDate &to,
                                         const QString &caption, const QString &officeHead,
                                         const QString &dateText, const QString &timeText);

/// The learner applications (drptLrnrAppRcpt) or approvals (drptAppvLL) of a period;
/// nothing: no row.
std::optional<report::Report> learnerReport(db::Connection &cnn, const QString &schema,
                                            bool applications, const QDate &from,
                                            const QDate &to, const QString &officeHead,
                                            const QString &dateText);

/// The listed school licences (rptDrivingSchoolDeatils).
report::Report schoolReport(const db::Recordset &rows, const QString &heading,
                            const QDate &from, const QDate &to, const QString &dateText,
                            const QString &timeText, int listed);

} // namespace qeb::licence
