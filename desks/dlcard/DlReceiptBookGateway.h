// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptBookService.h"
#include "desks/dlcard/LicenceGateway.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::dlcard {

/// Allotment and surrender of the licence cashiers' receipt books.
///
/// Desk mode serves the DL card desk's cashiers (program user ids, numbers
/// stored without leading zeros, ranges checked). Licence-only mode serves
/// the licence system's user names registered as card cashiers, and keeps
/// the numbers as typed.
class DlReceiptBookGateway : private LicenceGateway
{
public:
    enum class Mode { Desk, LicenceOnly };

    /// A row of the books table, read without a lock.
    using Book = app::ReceiptBook;

    struct Allotment
    {
        QString user;
        QString bookNo;
        QString startNo;
        QString endNo;
        QString currentNo;
    };

    enum class Result {
        BlankUser,
        BlankBook,
        BlankStart,
        BlankEnd,
        BlankCurrent,
        StartAfterEnd,  ///< desk mode only
        UnknownCashier, ///< licence-only mode only
        RunningBook,
        AlreadyIssued,  ///< desk mode only: the range meets one of the same book number
        Allotted,       ///< saved; the table held rows before
        AllottedFirst,  ///< saved as the table's first row
    };

    DlReceiptBookGateway(db::Connection &connection, const QString &schema, Mode mode);

    /// Every book, in ascending serial number.
    QVector<Book> books();
    /// The cashiers a book can be allotted to.
    QStringList cashiers();

    /// Checks and saves a new book for @p allotment, @p admin allotting it.
    /// The checks and the serial number run under one lock, so two
    /// administrators never create equal serials or two running books.
    Result allot(const Allotment &allotment, const QString &admin);

    /// Closes the book with serial @p slno; false when there is none.
    bool surrender(qint64 slno);

private:
    QString table() const;

    Mode m_mode;
};

} // namespace qeb::dlcard
