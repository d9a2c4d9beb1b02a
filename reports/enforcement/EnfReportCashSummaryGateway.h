// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcementreports {

/**
 * @brief The daily cash summary: the collections of a range of days over fourteen heads of
 * account, written as the rows of DAILY_REP (one per head, cashier and day; head 14 one per
 * cashier). The table is emptied and refilled in one transaction that holds it against a
 * concurrent run, so it always holds one complete run while others read it.
 */
class EnfReportCashSummaryGateway
{
public:
    explicit EnfReportCashSummaryGateway(db::Connection &connection) : m_cnn(connection) {}

    /// Runs the summary of @p from to @p to (both whole days); the licence head only when
    /// @p licenceSchema is not empty. Returns the number of rows DAILY_REP then holds.
    int run(const QDate &from, const QDate &to, const QString &licenceSchema);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcementreports
