// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::licence {

/// The workflow steps of the licence system counted per user, and the learner-licence
/// applications and approvals of a period. Every period covers whole days.
class LicApprovalGateway
{
public:
    /// Throws db::DbError when @p schema cannot name licence tables.
    LicApprovalGateway(db::Connection &connection, const QString &schema);

    /// The workflow actions' names, sorted without regard to case.
    QStringList actions();

    /// Per user: the distinct steps of the action named @p action in the period, leaving
    /// out applications whose scrutiny was paid at the cash window in the period. Fields
    /// user_name, usid, total, in the order the database returns them.
    db::Recordset stepsPerUser(const QString &action, const QDate &from, const QDate &to);
    /// As stepsPerUser, but every step row counts, and every table is read under
    /// app::fixedLicenceSchema() whatever the gateway's schema; ordered by the count.
    db::Recordset printedStepsPerUser(const QString &action, const QDate &from,
                                      const QDate &to);
    /// The applications of one user's steps of @p action in the period: inwardno, indt,
    /// trname, wfdt, by transaction name.
    db::Recordset userSteps(const QString &action, const QString &userId, const QDate &from,
                            const QDate &to);
    /// The same steps counted per transaction: trname, trtotal.
    db::Recordset userStepsPerTransaction(const QString &action, const QString &userId,
                                          const QDate &from, const QDate &to);

    /// Per user name: approvals (103, not rejections) of applications of
    /// @p transactionCode in the period, less those whose payment the same user took at the
    /// cash window in the period. The user names are read under app::fixedLicenceSchema()
    /// whatever the gateway's schema. Fields usname, totcnt, in the order the database
    /// returns them.
    db::Recordset approvalsPerUser(int transactionCode, const QDate &from, const QDate &to);

    /// Learner applications (transaction 1, not paid at the cash window) made in the
    /// period, once per approval step, Pending or Complete: sl_no, app_date, recpt_no,
    /// appl_no, appl_name, status; numbered 1, 2, 3 by application date.
    db::Recordset learnerApplications(const QDate &from, const QDate &to);
    /// Learner applications whose approval step a user carried out in the period.
    db::Recordset learnerApprovals(const QDate &from, const QDate &to);

private:
    QString table(const char *name) const;
    static QString fixedTable(const char *name);
    QString userStepsSelection() const;

    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::licence
