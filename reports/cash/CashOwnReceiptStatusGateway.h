// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::cash {

/// One receipt of the program's own collection desks as the status window shows it.
struct OwnReceiptStatus
{
    QString regnNo;
    QString purpose;
    QString amount;
    QString status;
    QString date;
    QString cashier;
};

/// Finds a receipt number in the program's own collection and cancellation tables.
class CashOwnReceiptStatusGateway
{
public:
    explicit CashOwnReceiptStatusGateway(db::Connection &connection);

    /**
     * @brief The first table that holds @p receiptNo (compared whole and exactly, after the
     * typed blanks are taken off), cancellation tables before the collections they cancel.
     * Nothing when no table holds it. Throws DbError.
     */
    std::optional<OwnReceiptStatus> find(const QString &receiptNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::cash
