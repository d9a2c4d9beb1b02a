// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "reports/licence/LicApprovalGateway.h"

#include <QDate>

#include <optional>

namespace qeb::licence {

/// The texts every approval printout shows: the office heading, the action, the period.
struct ApprovalPeriod
{
    QString action;
    QDate from;
    QDate to;
    QString officeHead;
};

/// The workflow steps and approvals of the licence system over a period, per user, per
/// transaction and for the learner licences; each nothing when no row is found.
class LicApprovalReport
{
public:
    /// The printed per-user summary (UserRptSummary).
    static std::optional<report::Report> stepsSummary(LicApprovalGateway &gateway,
                                                      const ApprovalPeriod &period);
    /// One user's applications (UserRptDetail), its total the list's count.
    static std::optional<report::Report> userSteps(LicApprovalGateway &gateway,
                                                   const ApprovalPeriod &period,
                                                   const QString &userName,
                                                   const QString &userId, const QString &count);
    /// One user's steps per transaction (drpDlTransWiseDtl).
    static std::optional<report::Report> userTransactions(LicApprovalGateway &gateway,
                                                          const ApprovalPeriod &period,
                                                          const QString &userName,
                                                          const QString &userId,
                                                          const QString &count);
    /// Approvals per user of new licences or renewals (rptDLApprovalReport).
    static std::optional<report::Report> approvals(LicApprovalGateway &gateway, bool renewals,
                                                   const QDate &from, const QDate &to,
                                                   const QString &officeHead,
                                                   const QString &dateText,
                                                   const QString &timeText);
    /// The learner applications (drptLrnrAppRcpt) or approvals (drptAppvLL) of a period.
    static std::optional<report::Report> learners(LicApprovalGateway &gateway, bool applications,
                                                  const QDate &from, const QDate &to,
                                                  const QString &officeHead,
                                                  const QString &dateText);
};

} // namespace qeb::licence
