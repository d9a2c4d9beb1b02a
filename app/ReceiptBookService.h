// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptText.h"

#include <QList>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace qeb::db {
class Connection;
class Statement;
}

namespace qeb::app {

/// A cashier's receipt book: one row of TPX_CARDUSERRECEIPT or its licence
/// twin. The numbers are digit texts as stored; the service trims them.
struct ReceiptBook
{
    qint64 slno = 0;
    QString user;
    QString bookNo;
    QString startNo;
    QString endNo;
    QString currentNo;
    QString status;
    QString rowId; ///< the locked row's physical id; empty when read without a lock

    qint64 currentValue() const { return currentNo.toLongLong(); }
    qint64 endValue() const { return endNo.toLongLong(); }
    /// The digit width of every number of the book: that of its trimmed END_NO.
    int width() const { return int(endNo.trimmed().size()); }
    /**
     * @brief The last number the book holds: it may have given, or may still give, every number
     * up to it.
     *
     * A running book holds its numbers up to END_NO, or up to the one before CURRENT_NO where
     * an older desk went past the end. A closed one (STATUS "C") gives no number again, so it
     * holds only those below its CURRENT_NO, whatever its surrender left in END_NO (the
     * licence-only master keeps the end, the other masters make it the CURRENT_NO, the first
     * number the book did not give): the rest of a surrendered book can be allotted again.
     */
    qint64 lastHeld() const;
    /**
     * @brief Every number whose receipt text the book gave or may give, in the widths of those
     * texts, for the checks that keep two books' texts apart; the first range is the book's
     * whole range of numbers.
     *
     * The numbers run from 0 to lastHeld(): the row does not keep the number its book started
     * at, which an older master let lie below the start, so every number below the current one
     * may have been given. A surrender at the card desks' and the licence desk's masters stores
     * END_NO = CURRENT_NO in the width of END_NO (042 of 100), so a book surrendered
     * used up at 9, 99, ... has an END_NO one digit longer ("100") than the texts it gave
     * (A101..A199); the row does not tell such a book from one that ended further on and gave
     * A1001..A1099, so a closed book whose END_NO is a 1 and zeros equal to its CURRENT_NO is
     * given in both widths.
     */
    QList<ReceiptText::Range> textRanges() const;
    /// The receipt text the next receipt gets, whatever zeros CURRENT_NO was stored with.
    ReceiptText currentText() const
    {
        return ReceiptText::ofCardBook(bookNo, currentValue(), width());
    }
    /// The current number as the next receipt carries it.
    QString currentNumber() const { return currentText().numberPart(); }
};

/// How a desk numbers from a book. The defaults are those of the RC card desk. Every desk
/// writes a book's numbers in one width, that of the book's trimmed END_NO, in what it
/// writes back and in the receipt text it stores: one book used in turn by several desks
/// gives receipt texts of one form, and the book masters can refuse books whose texts
/// could meet.
struct ReceiptBookRules
{
    enum class Closing {
        AfterLastNumber, ///< STATUS 'C' once the next number passes END_NO
        Never,           ///< STATUS is left alone (surrendered at the master)
    };

    QString schema; ///< empty for the vehicle side, the licence schema for the twin
    QString table = QStringLiteral("TPX_CARDUSERRECEIPT");
    Closing closing = Closing::AfterLastNumber;
    /// Only a book whose END_NO is not below CURRENT_NO qualifies.
    bool usableOnly = true;
};

/// One number handed out from a book inside a transaction.
struct IssuedReceipt
{
    qint64 slno = 0;
    QString bookNo;     ///< trimmed
    QString number;     ///< CURRENT_NO as it stood, in the book's width
    QString nextNumber; ///< CURRENT_NO written back, in the book's width
    bool bookClosed = false;
    ReceiptText text;   ///< the receipt's text

    qint64 value() const { return number.toLongLong(); }
    /// The receipt's text as the desks store and print it.
    QString receiptNo() const { return text.text(); }
};

/// The one numbering service of every desk that takes money against a
/// cashier's receipt book. Numbers are taken under a row lock inside the
/// caller's transaction, so two workstations of one cashier, or a skip
/// working beside a desk, never hand out the same number.
class ReceiptBookService
{
public:
    explicit ReceiptBookService(db::Connection &connection, ReceiptBookRules rules = {});

    const ReceiptBookRules &rules() const & { return m_rules; }
    ReceiptBookRules rules() const && { return m_rules; }

    /// The user's running book (lowest SLNO) without a lock, for display.
    std::optional<ReceiptBook> runningBook(const QString &user);

    /// Locks and returns the user's running book (lowest SLNO of those that
    /// qualify). Needs an open transaction; throws db::DbError otherwise.
    std::optional<ReceiptBook> lockRunningBook(const QString &user);

    /// Hands out the current number of a book locked by lockRunningBook():
    /// writes the next number and, by the rules, closes the book.
    IssuedReceipt issue(const ReceiptBook &lockedBook);

    /// lockRunningBook() and issue() in one; nothing when the user has no
    /// qualifying book.
    std::optional<IssuedReceipt> take(const QString &user);

    /**
     * @brief The running book that has still to give @p text, from its current number to its
     * end; nothing when no book will give it. @p text is weighed as every check weighs a
     * receipt text (ReceiptText::Range::names): blanks, the case of letters and the arrear
     * receipt's mark make no other text, and a number without the zeros the book's width puts
     * in front is the book's number all the same, unless another stored book writes that text
     * in its own width.
     *
     * For a receipt number typed by hand for a payment: one a book has still to give would
     * be given again to a desk's receipt. Needs an open transaction: the running books are
     * held against a desk taking a number, and allotments against a book given meanwhile,
     * until it ends, so what is then stored stays weighed. Throws db::DbError otherwise.
     */
    std::optional<ReceiptBook> bookStillGiving(const QString &text);

    /// Holds the allotment of new books of these rules' table until the caller's transaction
    /// ends: a master weighs a new book against the receipts kept by then.
    void lockAllotments();

    /// Every book of these rules' table, of any cashier and status, in SLNO order, as stored;
    /// with @p runningHeld only the running ones, held against a desk taking a number until
    /// the caller's transaction ends.
    QVector<ReceiptBook> storedBooks(bool runningHeld = false);
    /// ReceiptBook::textRanges() of every stored book.
    QList<ReceiptText::Range> storedTextRanges();

    /// The number after @p current (compared as a number), "0"-padded on the
    /// left to @p width; a longer number is not shortened (999 -> 1000).
    static QString nextNumber(const QString &current, int width);

    /// The number after the current one of @p book, in the book's width.
    static QString nextNumberOf(const ReceiptBook &book);

private:
    enum class Purpose { Read, Lock, Advance };

    std::optional<ReceiptBook> readRunningBook(const QString &user, bool lock);
    QString tableName() const;
    /// The statement of @p purpose for these rules' table, made from @p text the first time.
    const db::Statement &statementFor(Purpose purpose, const std::function<QString()> &text) const;

    db::Connection &m_connection;
    ReceiptBookRules m_rules;
};

/// Holds the issue and the maintenance of the registration counter's receipt books
/// (RCPTNO_MAST) until the caller's transaction ends: what a master then weighs a book against,
/// or what a book then has still to give, stays as it was read.
void lockRegistrationBooks(db::Connection &connection);

} // namespace qeb::app
