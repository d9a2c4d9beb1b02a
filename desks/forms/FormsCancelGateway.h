// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::forms {

/// One of the user's active issues of today. The table has no key: an issue is told by these
/// values, and two identical issues of one day by nothing.
struct IssueRow
{
    QString issuedBy;
    QString issuedTo;
    QString formNo;
    std::optional<qint64> count; ///< none when the row holds none
};

/// One of the user's active sale lines of today.
struct SaleRow
{
    QString receiptNo;
    QDate receiptDate;
    QString formNo;
    std::optional<qint64> count; ///< none when the row holds none
    double amount = 0;
};

/// The same-day cancellation of the user's own issues and sale lines: the rows are marked 'C'
/// and the counts in hand moved back, all ticked rows in one transaction.
class FormsCancelGateway
{
public:
    explicit FormsCancelGateway(db::Connection &connection);

    /// The active issues @p user made that are dated the server's today.
    QList<IssueRow> todaysIssues(const QString &user);
    /// The active sale lines @p user sold on the server's today.
    QList<SaleRow> todaysSales(const QString &user);

    /**
     * @brief Cancels, for each of @p rows, one active issue of today by @p user with the row's
     * values; each lowers the seller's count by its whole issue, below zero if need be.
     * @return the positions in @p rows of those it cancelled.
     */
    QList<int> cancelIssues(const QString &user, const QList<IssueRow> &rows);

    /**
     * @brief Cancels the lines of @p rows that @p user sold today and that are still active;
     * forms come back in hand only for a line this call cancelled.
     * @return the positions in @p rows of those it cancelled.
     */
    QList<int> cancelSales(const QString &user, const QList<SaleRow> &rows);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::forms
