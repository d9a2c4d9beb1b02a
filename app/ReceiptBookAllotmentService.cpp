// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptBookAllotmentService.h"

#include "app/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaName.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace qeb::app {

ReceiptBookAllotmentService::ReceiptBookAllotmentService(db::Connection &connection,
                                                         ReceiptBookMasterRules rules)
    : m_cnn(connection)
    , m_rules(std::move(rules))
{
}

ReceiptBookAllotmentService::Field ReceiptBookAllotmentService::fieldOf(Result result)
{
    switch (result) {
    case Result::BlankUser:
    case Result::NotACashier:
    case Result::RunningBook: return Field::User;
    case Result::BlankBook: return Field::Book;
    case Result::BlankStart: return Field::Start;
    case Result::BlankEnd:
    case Result::StartAfterEnd: return Field::End;
    case Result::BlankCurrent:
    case Result::CurrentBelowStart: return Field::Current;
    default: return Field::None;
    }
}

QString ReceiptBookAllotmentService::table(const QString &name) const
{
    return db::qualifiedName(m_rules.book.schema.trimmed(), name);
}

ReceiptBookAllotmentService::Result
ReceiptBookAllotmentService::allot(const Allotment &allotment, const QString &administrator)
{
    const QString user = allotment.user.trimmed();
    const QString bookNo = allotment.bookNo.trimmed();
    const QString start = allotment.startNo.trimmed();
    const QString end = allotment.endNo.trimmed();
    const QString current = allotment.currentNo.trimmed();
    if (user.isEmpty())
        return Result::BlankUser;
    if (bookNo.isEmpty())
        return Result::BlankBook;
    // The boxes take digits only, and the desks read every number of a book as a number: any
    // other text is refused as a blank box is.
    const auto readNumber = [](const QString &text, qint64 *value) {
        bool read = false;
        *value = text.toLongLong(&read);
        return read && isAsciiDigits(text);
    };
    qint64 from = 0;
    qint64 to = 0;
    qint64 next = 0;
    if (!readNumber(start, &from))
        return Result::BlankStart;
    if (!readNumber(end, &to))
        return Result::BlankEnd;
    if (!readNumber(current, &next))
        return Result::BlankCurrent;
    if (to < from && m_rules.endBelowStartRefused)
        return Result::StartAfterEnd;

    const QString books = table(m_rules.book.table);
    db::Transaction tx(m_cnn);
    ReceiptBookService(m_cnn, m_rules.book).lockAllotments();
    if (!m_rules.cashierTable.isEmpty()
        && m_cnn.query(QStringLiteral("SELECT 1 FROM %1 WHERE usr = ? LIMIT 1")
                           .arg(table(m_rules.cashierTable)),
                       {user})
               .isEmpty()) {
        return Result::NotACashier;
    }
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM %1 WHERE usr = ? AND status = 'R' LIMIT 1")
                         .arg(books),
                     {user})
             .isEmpty()) {
        return Result::RunningBook;
    }

    // Every book of any cashier and status: a number given once is never given again. First
    // the stored ranges of the same book number, as an allotment always tested them; then all
    // a book may have given (ReceiptBook::textRanges), under its number or read like another's.
    using Numbers = ReceiptBookMasterRules::Numbers;
    const bool asValues = m_rules.numbers != Numbers::AsTyped;
    const QString storedEnd = asValues ? QString::number(to) : end;
    const QString storedCurrent =
        m_rules.numbers == Numbers::AllAsValues ? QString::number(next) : current;
    // Book numbers and texts are weighed as every check weighs a receipt text
    // (ReceiptText::compared): a row an older client kept as 'cb2' is the book CB2.
    const ReceiptText::Books texts = ReceiptText::Books::Program;
    const ReceiptText::Range range =
        ReceiptText::Range::ofCardBook(bookNo, from, to, int(storedEnd.size()));
    const ReceiptText::Range compared = range.given(texts);
    QList<std::pair<ReceiptBook, QList<ReceiptText::Range>>> others;
    QList<ReceiptText::Range> storedRanges;
    for (const ReceiptBook &other : stored()) {
        QList<ReceiptText::Range> given;
        for (const ReceiptText::Range &one : other.textRanges()) {
            given << one.given(texts);
            storedRanges << one;
        }
        others.append({other, given});
    }
    for (const auto &[other, given] : others) {
        if (given.first().bookPart != compared.bookPart)
            continue;
        // A closed book's range ends where it stopped giving: its rest may be allotted again.
        const qint64 otherStart = other.startNo.trimmed().toLongLong();
        const qint64 otherEnd = std::min(other.endNo.trimmed().toLongLong(), other.lastHeld());
        if (from >= otherStart && from <= otherEnd)
            return Result::StartIssued;
        if (to >= otherStart && to <= otherEnd)
            return Result::EndIssued;
    }
    // The master's own refusals come first. A book numbers from its current number up: below
    // its start it would give numbers that none of the checks below weighed.
    if (next < from)
        return Result::CurrentBelowStart;
    // A book whose current number lies past its end (its end below its start too) gives no
    // number, so none of it can repeat.
    for (qsizetype i = 0; next <= to && i < others.size(); ++i) {
        const QList<ReceiptText::Range> &given = others.at(i).second;
        const ReceiptText::Range &whole = given.first();
        if (whole.bookPart == compared.bookPart) {
            if (from <= whole.end && whole.start <= to)
                return Result::RangeIssued;
        } else if (std::any_of(given.begin(), given.end(), [&](const ReceiptText::Range &otherTexts) {
                       return ReceiptText::canMeet(compared, otherTexts);
                   })) {
            return Result::ReceiptTextsCollide;
        }
    }
    // What the rows say is not all: a receipt kept with one of the book's texts was given,
    // whatever became of the book that gave it. A text a stored book writes in its own width
    // is that book's receipt.
    if (next <= to && keptReceiptIn(m_cnn, m_rules.keptReceipts, range, storedRanges))
        return Result::RangeIssued;

    const QVariant maxSlno = m_cnn.scalar(QStringLiteral("SELECT max(slno) FROM %1").arg(books));
    const bool first = maxSlno.isNull();
    const qint64 slno = first ? 1 : maxSlno.toLongLong() + 1;
    m_cnn.exec(QStringLiteral("INSERT INTO %1 (slno, usr, book_no, start_no, end_no, current_no,"
                              " status, issue_dt, %2) VALUES (?, ?, ?, ?, ?, ?, 'R',"
                              " date_trunc('day', localtimestamp), ?)")
                   .arg(books, m_rules.issuedByColumn),
               {slno, user, bookNo, asValues ? QString::number(from) : start, storedEnd,
                storedCurrent, administrator.trimmed()});
    tx.commit();
    return first ? Result::AllottedFirst : Result::Allotted;
}

QVector<ReceiptBook> ReceiptBookAllotmentService::stored()
{
    return ReceiptBookService(m_cnn, m_rules.book).storedBooks();
}

bool ReceiptBookAllotmentService::surrender(qint64 slno)
{
    const QString books = table(m_rules.book.table);
    db::Transaction tx(m_cnn);
    if (m_rules.surrender == ReceiptBookMasterRules::Surrender::StatusOnly) {
        const int touched = m_cnn.exec(QStringLiteral("UPDATE %1 SET status = 'C' WHERE slno = ?").arg(books), {slno});
        tx.commit();
        return touched > 0;
    }
    // The rows are locked before their numbers are read: a desk drawing from the book is
    // waited for, and the number it takes counts.
    const db::Recordset rows = m_cnn.query(QStringLiteral("SELECT ctid::text AS row_id, end_no, current_no FROM %1"
                                                          " WHERE slno = ? FOR UPDATE")
                                               .arg(books),
                                           {slno});
    for (const db::Recordset::Row &row : rows.rows()) {
        // END_NO takes the current number in the width of the book's texts, which END_NO
        // alone keeps: one kept without zeros (the master's first, an older desk's) would
        // narrow it, and the texts the book gave would be weighed as another book's.
        ReceiptBook book;
        book.endNo = row.at(1).toString().trimmed();
        book.currentNo = row.at(2).toString().trimmed();
        bool read = false;
        book.currentNo.toLongLong(&read);
        const bool numbers = read && isAsciiDigits(book.currentNo) && isAsciiDigits(book.endNo);
        m_cnn.exec(QStringLiteral("UPDATE %1 SET status = 'C', end_no = %2 WHERE ctid = ?::tid")
                       .arg(books, numbers ? QStringLiteral("?") : QStringLiteral("current_no")),
                   numbers ? db::Params{book.currentNumber(), row.at(0)} : db::Params{row.at(0)});
    }
    tx.commit();
    return !rows.isEmpty();
}

} // namespace qeb::app
