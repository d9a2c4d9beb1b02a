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

/// One of the user's active issues of today.
struct IssueRow
{
    qint64 id = 0; ///< the issue row's own key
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
     * @brief Cancels the issues of @p ids made by @p user today and still active; each lowers
     * the seller's count by its whole issue, below zero if need be.
     * @return the ids it cancelled.
     */
    QList<qint64> cancelIssues(const QString &user, const QList<qint64> &ids);

    /**
     * @brief Cancels @p rows of @p user still active; forms come back in hand only for a line
     * this call cancelled. @return the number of lines it cancelled.
     */
    int cancelSales(const QString &user, const QList<SaleRow> &rows);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::forms
