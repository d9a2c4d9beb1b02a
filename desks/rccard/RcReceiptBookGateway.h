// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptBookAllotmentService.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// The user ids a receipt book can be allotted to or skipped for.
QStringList userIds(db::Connection &connection);

/// Allotment and surrender of the cashiers' receipt books, through the one
/// allotment of app/; this class adds the users, the list and the texts.
class RcReceiptBookGateway
{
public:
    struct Book
    {
        QString slno, user, bookNo, startNo, endNo, currentNo, status;
    };
    using Allotment = app::ReceiptBookAllotmentService::Allotment;
    using Result = app::ReceiptBookAllotmentService::Result;

    explicit RcReceiptBookGateway(db::Connection &connection);

    QStringList users();
    /// Every book, in ascending order of the user.
    QList<Book> books();
    /// Allots a book to a cashier, who needs a row of the card-desk menu
    /// rights; the numbers are stored as their values (typed 0101, stored 101), and every
    /// receipt of the book has the width of its stored end number.
    Result allot(const Allotment &allotment, const QString &administrator);
    /// Closes the book of serial @p slno; its end number becomes its current
    /// number. False when no book has that serial.
    bool surrender(const QString &slno);

    static app::ReceiptBookMasterRules rules();
    static QString message(Result result);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
