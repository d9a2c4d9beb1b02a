// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptBookService.h"

#include "app/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "platform/db/SchemaName.h"
#include "platform/db/Statement.h"

#include <algorithm>
#include <deque>

namespace qeb::app {

qint64 ReceiptBook::lastHeld() const
{
    const qint64 end = endNo.trimmed().toLongLong();
    bool hasCurrent = false;
    const qint64 current = currentNo.trimmed().toLongLong(&hasCurrent);
    if (!hasCurrent)
        return end;
    // No desk draws from a closed book, and nothing opens it again: a desk gives the current
    // number and then moves it on, so what the book gave lies below it.
    if (status.trimmed() == QLatin1String("C"))
        return current - 1;
    return std::max(end, current - 1);
}

QList<ReceiptText::Range> ReceiptBook::textRanges() const
{
    const qint64 end = endNo.trimmed().toLongLong();
    bool hasCurrent = false;
    const qint64 current = currentNo.trimmed().toLongLong(&hasCurrent);
    // A desk numbers from the current number up and never goes back, but the number a book
    // started at is not kept, and a book may have been allotted with its current number below
    // its start: it may have given any number below its current one, from 0.
    const int digits = width();
    QList<ReceiptText::Range> ranges{ReceiptText::Range::ofCardBook(bookNo, 0, lastHeld(), digits)};
    const bool surrenderedAtEnd = status.trimmed() == QLatin1String("C") && hasCurrent
                                  && current == end && digits > 1
                                  && endNo.trimmed()
                                         == QLatin1Char('1') + QString(digits - 1, QLatin1Char('0'));
    if (surrenderedAtEnd)
        ranges.append(ReceiptText::Range::ofCardBook(bookNo, 0, end - 1, digits - 1));
    return ranges;
}

ReceiptBookService::ReceiptBookService(db::Connection &connection, ReceiptBookRules rules)
    : m_connection(connection)
    , m_rules(std::move(rules))
{
}

QString ReceiptBookService::tableName() const
{
    return db::qualifiedName(m_rules.schema.trimmed(), m_rules.table);
}

const db::Statement &ReceiptBookService::statementFor(Purpose purpose,
                                                      const std::function<QString()> &text) const
{
    // A desk takes a number for every receipt: the few statements of its books' tables are
    // made once on the thread (a connection stays on its thread), not written out each time.
    struct Made
    {
        QString schema;
        QString table;
        bool usableOnly;
        Purpose purpose;
        db::Statement statement;
    };
    thread_local std::deque<Made> made; // what it hands out stays where it is
    for (const Made &m : made) {
        if (m.purpose == purpose && m.usableOnly == m_rules.usableOnly
            && m.table == m_rules.table && m.schema == m_rules.schema)
            return m.statement;
    }
    made.push_back({m_rules.schema, m_rules.table, m_rules.usableOnly, purpose,
                    db::Statement(text())});
    return made.back().statement;
}

std::optional<ReceiptBook> ReceiptBookService::readRunningBook(const QString &user, bool lock)
{
    const db::Statement &read = statementFor(lock ? Purpose::Lock : Purpose::Read, [&] {
        // Digit texts compare as numbers; a blank one counts as nothing usable.
        QString sql = QStringLiteral("SELECT ctid::text AS row_id, slno, usr, book_no, start_no,"
                                     " end_no, current_no, status FROM %1"
                                     " WHERE btrim(usr) = btrim(?) AND status = 'R'")
                          .arg(tableName());
        if (m_rules.usableOnly) {
            sql += QStringLiteral(" AND nullif(btrim(end_no), '')::numeric"
                                  " >= nullif(btrim(current_no), '')::numeric");
        }
        sql += QStringLiteral(" ORDER BY slno LIMIT 1");
        if (lock)
            sql += QStringLiteral(" FOR UPDATE");
        return sql;
    });

    db::Recordset rs = m_connection.query(read, {user});
    if (rs.isEmpty())
        return std::nullopt;
    ReceiptBook book;
    book.slno = rs.integer(QStringLiteral("slno"));
    book.user = rs.text(QStringLiteral("usr")).trimmed();
    book.bookNo = rs.text(QStringLiteral("book_no")).trimmed();
    book.startNo = rs.text(QStringLiteral("start_no")).trimmed();
    book.endNo = rs.text(QStringLiteral("end_no")).trimmed();
    book.currentNo = rs.text(QStringLiteral("current_no")).trimmed();
    book.status = rs.text(QStringLiteral("status")).trimmed();
    if (lock)
        book.rowId = rs.text(QStringLiteral("row_id"));
    return book;
}

std::optional<ReceiptBook> ReceiptBookService::runningBook(const QString &user)
{
    return readRunningBook(user, false);
}

std::optional<ReceiptBook> ReceiptBookService::lockRunningBook(const QString &user)
{
    if (!m_connection.inTransaction())
        throw db::DbError(QStringLiteral("A receipt book is locked only inside a transaction."));
    std::optional<ReceiptBook> book = readRunningBook(user, true);
    // A receipt is never numbered from a number the book does not hold.
    if (book) {
        for (const QString *number : {&book->currentNo, &book->endNo}) {
            bool whole = false;
            number->trimmed().toLongLong(&whole);
            if (!whole || !isAsciiDigits(number->trimmed()))
                throw db::DbError(QStringLiteral("The receipt book %1 holds \"%2\", which is no number.")
                                      .arg(book->bookNo, *number));
        }
    }
    return book;
}

void ReceiptBookService::lockAllotments()
{
    db::lockKey(m_connection, QStringLiteral("receipt-books:") + tableName().toLower());
}

QVector<ReceiptBook> ReceiptBookService::storedBooks(bool runningHeld)
{
    QString sql = QStringLiteral("SELECT slno, usr, book_no, start_no, end_no, current_no, status FROM %1")
                      .arg(tableName());
    if (runningHeld)
        sql += QStringLiteral(" WHERE status = 'R'");
    sql += QStringLiteral(" ORDER BY slno");
    if (runningHeld)
        sql += QStringLiteral(" FOR SHARE");
    const db::Recordset rs = m_connection.query(sql);
    QVector<ReceiptBook> books;
    for (const db::Recordset::Row &row : rs.rows()) {
        ReceiptBook book;
        book.slno = row.at(0).toLongLong();
        book.user = row.at(1).toString();
        book.bookNo = row.at(2).toString();
        book.startNo = row.at(3).toString();
        book.endNo = row.at(4).toString();
        book.currentNo = row.at(5).toString();
        book.status = row.at(6).toString();
        books.append(book);
    }
    return books;
}

QList<ReceiptText::Range> ReceiptBookService::storedTextRanges()
{
    QList<ReceiptText::Range> ranges;
    for (const ReceiptBook &book : storedBooks())
        ranges += book.textRanges();
    return ranges;
}

std::optional<ReceiptBook> ReceiptBookService::bookStillGiving(const QString &text)
{
    if (!m_connection.inTransaction())
        throw db::DbError(QStringLiteral("The receipt books are held only inside a transaction."));
    // Weighed as every check weighs a receipt text (ReceiptText::compared and
    // Range::names): so a look-up of the book's own receipt never finds the typed one, and a
    // book allotted later weighs what was typed the same way.
    if (ReceiptText::compared(text, ReceiptText::Books::Program).isEmpty())
        return std::nullopt;
    lockAllotments();
    const QVector<ReceiptBook> running = storedBooks(true);
    // A text another book writes in its own width is that book's, whatever state it is in.
    const QList<ReceiptText::Range> others = storedTextRanges();
    for (ReceiptBook book : running) {
        for (QString *value : {&book.user, &book.bookNo, &book.startNo, &book.endNo, &book.currentNo, &book.status})
            *value = value->trimmed();
        // A book past its end, or whose numbers are not digits, gives nothing more.
        if (!isAsciiDigits(book.currentNo) || !isAsciiDigits(book.endNo)
            || book.currentValue() > book.endValue())
            continue;
        const ReceiptText::Range stillToGive = ReceiptText::Range::ofCardBook(
            book.bookNo, book.currentValue(), book.endValue(), book.width());
        if (stillToGive.names(text, ReceiptText::Books::Program, others))
            return book;
    }
    return std::nullopt;
}

void lockRegistrationBooks(db::Connection &connection)
{
    db::lockKey(connection, QStringLiteral("receipt-books:rcptno_mast"));
}

QString ReceiptBookService::nextNumber(const QString &current, int width)
{
    return ReceiptText::ofCardBook(QString(), current.trimmed().toLongLong() + 1, width)
        .numberPart();
}

QString ReceiptBookService::nextNumberOf(const ReceiptBook &book)
{
    return nextNumber(book.currentNo, book.width());
}

IssuedReceipt ReceiptBookService::issue(const ReceiptBook &lockedBook)
{
    if (lockedBook.rowId.isEmpty() || !m_connection.inTransaction())
        throw db::DbError(QStringLiteral("The receipt book was not locked for this receipt."));

    IssuedReceipt issued;
    issued.slno = lockedBook.slno;
    issued.bookNo = lockedBook.bookNo;
    issued.text = lockedBook.currentText();
    issued.number = issued.text.numberPart();
    issued.nextNumber = nextNumberOf(lockedBook);
    issued.bookClosed = m_rules.closing == ReceiptBookRules::Closing::AfterLastNumber
                        && issued.nextNumber.toLongLong() > lockedBook.endValue();

    const db::Statement &advance = statementFor(Purpose::Advance, [&] {
        return QStringLiteral("UPDATE %1 SET current_no = ?,"
                              " status = CASE WHEN ? THEN 'C' ELSE status END"
                              " WHERE ctid = ?::tid")
            .arg(tableName());
    });
    const int touched =
        m_connection.exec(advance, {issued.nextNumber, issued.bookClosed, lockedBook.rowId});
    if (touched != 1)
        throw db::DbError(QStringLiteral("The receipt book could not be advanced."));
    return issued;
}

std::optional<IssuedReceipt> ReceiptBookService::take(const QString &user)
{
    const std::optional<ReceiptBook> book = lockRunningBook(user);
    if (!book)
        return std::nullopt;
    return issue(*book);
}

} // namespace qeb::app
