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
    /// Moved: the book no longer stands where the window showed it (a desk took a number, or
    /// the book changed); nothing was skipped.
    enum class Result { NoBook, Moved, EndNumber, Skipped };

    /// The book as the window showed it when the button was pressed.
    struct Shown
    {
        QString bookNo;
        QString currentNo;
    };

    explicit RcReceiptSkipGateway(db::Connection &connection);

    /// The user ids offered for a skip.
    QStringList users();
    /// The user's running book as it stands, used up or not.
    std::optional<app::ReceiptBook> runningBook(const QString &user);
    /// Records the book's current number as skipped by @p operatorId and moves
    /// the book on, in one transaction with the book row locked. Only the number
    /// the window showed is skipped, and never the last number of a book.
    /// @p skipped gets the number skipped.
    Result skip(const QString &user, const Shown &shown, const QString &operatorId,
                QString *skipped = nullptr);

    static QString endNumberMessage();
    static QString movedMessage();

private:
    db::Connection &m_cnn;
    app::ReceiptBookService m_books;
};

} // namespace qeb::rccard
