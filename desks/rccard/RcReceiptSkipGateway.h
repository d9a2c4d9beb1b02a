// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptBookService.h"

#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// Skipping the current number of a cashier's running receipt book.
class RcReceiptSkipGateway
{
public:
    enum class Result { NoBook, EndNumber, Skipped };

    explicit RcReceiptSkipGateway(db::Connection &connection);

    /// The user ids offered for a skip.
    QStringList users();
    /// The user's running book as it stands, used up or not.
    std::optional<app::ReceiptBook> runningBook(const QString &user);
    /// Records the book's current number as skipped by @p operatorId and moves
    /// the book on, in one transaction with the book row locked. The last
    /// number of a book is never skipped. @p skipped gets the number skipped.
    Result skip(const QString &user, const QString &operatorId, QString *skipped = nullptr);

    static QString endNumberMessage();

private:
    db::Connection &m_cnn;
    app::ReceiptBookService m_books;
};

} // namespace qeb::rccard
