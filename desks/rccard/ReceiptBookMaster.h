// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// The user ids a receipt book can be allotted to or skipped for.
QStringList userIds(db::Connection &connection);

/// Allotment and surrender of the cashiers' receipt books.
class ReceiptBookMaster
{
public:
    struct Book
    {
        QString slno, user, bookNo, startNo, endNo, currentNo, status;
    };
    struct Allotment
    {
        QString user, bookNo, startNo, endNo, currentNo;
    };
    enum class Refusal {
        None, NoUser, NoBook, NoStart, NoEnd, NoCurrent, NoMenu, RunningBook, StartIssued,
        EndIssued
    };

    explicit ReceiptBookMaster(db::Connection &connection);

    QStringList users();
    /// Every book, in ascending order of the user.
    QList<Book> books();
    /// Allots a book to a cashier, taking the next serial number under a
    /// lock. @p firstBook tells whether the table was empty before.
    Refusal allot(const Allotment &allotment, const QString &administrator,
                  bool *firstBook = nullptr);
    /// Closes the book of serial @p slno; its end number becomes its current number.
    void surrender(const QString &slno);

    static QString message(Refusal refusal);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
