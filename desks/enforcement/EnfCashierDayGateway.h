// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The reads of one cashier's enforcement receipts of one day (the whole day).
class EnfCashierDayGateway
{
public:
    /// How many current receipts, and the five amounts of all of them added.
    struct Totals
    {
        qint64 receiptCount = 0;
        double cash = 0;
    };

    explicit EnfCashierDayGateway(db::Connection &connection) : m_cnn(connection) {}

    /// True when @p cashier has a current (not cancelled) receipt of @p day.
    bool hasReceipts(const QString &cashier, const QDate &day);
    /// The count and the cash of @p cashier's current receipts of @p day.
    Totals totals(const QString &cashier, const QDate &day);
    /// receipt_no of each of @p cashier's receipts of @p day cancelled since, in the order the
    /// server returns them.
    db::Recordset cancelledReceipts(const QString &cashier, const QDate &day);
    /// slno, receipt_no, regn_no, enf_no, fees_head and tot (the five amounts, a missing one
    /// counting 0) of each current receipt, numbered in the order the server returns them.
    db::Recordset receipts(const QString &cashier, const QDate &day);

    /// Runs @p read, the reads above, on one view of the tables, in a read-only transaction
    /// of its own that ends with it (also when a read throws), so that a receipt taken or
    /// cancelled at another desk meanwhile shows in every figure of a statement or in none.
    /// Inside a transaction the caller opened, the reads are that transaction's, which stays
    /// open.
    void readAsOneView(const std::function<void()> &read);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
