// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::dlcard {

/// The cancel of a DL card fee receipt of the day.
class DlCancelGateway
{
public:
    /// The longest reason the receipt row keeps.
    static constexpr int kReasonWidth = 50;

    struct Summary
    {
        QString payer;
        QString totalFees;
    };

    enum class Result { BlankRemark, RemarkTooLong, NotToday, Cancelled };

    DlCancelGateway(db::Connection &connection, const QString &schema);

    /// The valid (not cancelled) receipt with this number.
    std::optional<Summary> lookup(const QString &receiptNo);

    /// Cancels a receipt of the server's day: its application rows go and the
    /// receipt row is marked, both or neither.
    Result cancel(const QString &receiptNo, const QString &remark);

private:
    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::dlcard
