// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/KeptReceipts.h"
#include "app/ReceiptBookService.h"

#include <QString>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// How a book master allots and surrenders the books of one table.
struct ReceiptBookMasterRules
{
    enum class Numbers {
        AsTyped,       ///< the trimmed texts, leading zeros kept
        RangeAsValues, ///< start and end as their decimal value; the current number as typed
        AllAsValues,   ///< start, end and current number as their decimal value
    };
    enum class Surrender {
        CloseAtCurrentNumber, ///< STATUS 'C' and END_NO becomes CURRENT_NO, in the width of END_NO
        StatusOnly,           ///< STATUS 'C' only
    };

    ReceiptBookRules book;                   ///< schema and table of the books
    QString issuedByColumn = QStringLiteral("usr_id");
    /// Table (of the same schema) that must hold a row naming the cashier;
    /// empty when any user may get a book.
    QString cashierTable;
    /// An end below the start is refused; otherwise such a book is stored, and never used.
    bool endBelowStartRefused = false;
    Numbers numbers = Numbers::AsTyped;
    Surrender surrender = Surrender::CloseAtCurrentNumber;
    /// Where the desks keep the receipts they number from these books.
    QList<KeptReceipts> keptReceipts;
};

/// The one allotment and surrender of the cashiers' receipt books. A book
/// is refused when any number of its range may have been given under its book number, when
/// one of its receipt texts could equal one of another book's (ReceiptText::canMeet; every
/// stored book, closed ones too, with all it may have given in the widths of
/// ReceiptBook::textRanges), when a kept receipt already carries one of its texts (whatever
/// became of the book that gave it), when its current number lies below its start (the book
/// would give numbers no check weighed) or, by the rules, its end below its start; the
/// checks and the serial number run under one lock,
/// so two administrators never create equal serials, two running books of
/// one cashier or two overlapping ranges.
class ReceiptBookAllotmentService
{
public:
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
        BlankStart,   ///< or not a number of digits alone
        BlankEnd,     ///< or not a number of digits alone
        BlankCurrent, ///< or not a number of digits alone
        StartAfterEnd,     ///< by the rules
        CurrentBelowStart,
        NotACashier,
        RunningBook,
        StartIssued,         ///< the start lies in a stored range of the same book number
        EndIssued,           ///< the end does
        RangeIssued, ///< the range meets numbers a book of the same book number may have given,
                     ///< or a text a kept receipt carries
        ReceiptTextsCollide, ///< a receipt text could equal one of another book
        NothingSurrendered,  ///< a surrender found no book
        Allotted,            ///< saved; the table held rows before
        AllottedFirst,       ///< saved as the table's first row
    };

    /// The entry box a refusal sends the operator back to.
    enum class Field { None, User, Book, Start, End, Current };

    ReceiptBookAllotmentService(db::Connection &connection, ReceiptBookMasterRules rules);

    /// The box for @p result: the blank or wrong one; Current for a current
    /// number below the start; None for the range checks and the savings.
    static Field fieldOf(Result result);

    /// Checks and saves a new running book, @p administrator allotting it.
    Result allot(const Allotment &allotment, const QString &administrator);

    /// Every book of the table, of any cashier and status, in SLNO order, as stored.
    QVector<ReceiptBook> stored();

    /// Closes the book of serial @p slno; false when there is none. A close at the current
    /// number writes it in the width of the book's texts (END_NO 100 and CURRENT_NO 42 give
    /// END_NO 042), so they are weighed as they were given.
    bool surrender(qint64 slno);

private:
    QString table(const QString &name) const;

    db::Connection &m_cnn;
    ReceiptBookMasterRules m_rules;
};

} // namespace qeb::app
