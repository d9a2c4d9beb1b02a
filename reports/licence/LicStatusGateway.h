// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QVariantList>

namespace qeb::db {
class Connection;
}

namespace qeb::licence {

/// How a typed number is matched in the backlog search.
enum class NumberMatch { Equal, StartsWith, EndsWith, Contains };

/// Look-ups of licences: card receipts, the status log of approved applications, card
/// activations, approvals and applications of one licence, and the backlog entries.
class LicStatusGateway
{
public:
    /// Throws db::DbError when @p schema cannot name licence tables.
    LicStatusGateway(db::Connection &connection, const QString &schema);

    /// The card-fee receipts of the licence numbers beginning with @p prefix (a "%" or "_" in
    /// it matches any run of characters or any one): acc_no, user_dt, app_no, dlname, in the
    /// order the database returns them.
    db::Recordset cardReceipts(const QString &prefix);

    /// The approved applications of one licence number, newest first, numbered 1, 2, 3.
    db::Recordset statusLogOfLicence(const QString &dlNo);
    /// The approved applications made on the days from @p from to @p to.
    db::Recordset statusLogOfPeriod(const QDate &from, const QDate &to);

    /// The card activations of one licence number, latest first: dlnumber, dlvaldate.
    db::Recordset activations(const QString &dlNo);
    /// The approval steps of the licence's applications: inchassisno, wfusid, wfdt.
    db::Recordset approvals(const QString &dlNo);
    /// The licence's applications: inchassisno, inwardno, trname, infedt.
    db::Recordset applications(const QString &dlNo);

    /// Backlog entries whose old (or new) licence number matches @p text (a "%" or "_" in it
    /// is a wildcard of the three patterns), numbered in the order the tables hold them, then
    /// ordered by the old licence's previous number (or the new number), so the numbers need
    /// not run 1, 2, 3 down the list.
    db::Recordset backlog(bool byOldNumber, NumberMatch match, const QString &text);

private:
    db::Recordset statusLog(const QString &criterion, const QVariantList &params);

    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::licence
