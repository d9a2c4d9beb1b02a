// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// Cancelling an RC card fee receipt of the current day.
class RcCancelGateway
{
public:
    enum class Result {
        NoRemark,
        NotToday,
        SharedNumber, ///< more than one fee row of the day carries the number
        Cancelled,
    };
    explicit RcCancelGateway(db::Connection &connection);

    /// The registration number of a valid (neither cancelled nor skipped) receipt.
    std::optional<QString> lookup(const QString &receiptNo);
    /// Withdraws the receipt's waiting card and marks its fee row cancelled
    /// with @p remark, in one transaction; only a receipt of the server's day.
    Result cancel(const QString &receiptNo, const QString &remark);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
