// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptBookAllotmentService.h"

#include "app/SchemaCatalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/SchemaName.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace qeb::app {

namespace {

// Receipt numbers are at most 18 digits here, so every value fits a qint64.
constexpr int kMaxDigits = 18;

qint64 powerOfTen(int digits)
{
    qint64 p = 1;
    for (int i = 0; i < digits; ++i)
        p *= 10;
    return p;
}

bool allAsciiDigits(const QString &text)
{
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) {
                  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
              });
}

// The desks drop blanks inside a book number when they form a receipt text.
QString bookKey(const QString &bookNo)
{
    QString key = bookNo;
    key.remove(QLatin1Char(' '));
    return key;
}

} // namespace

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
    case Result::BlankBook:
    case Result::BookTooLong: return Field::Book;
    case Result::BlankStart: return Field::Start;
    case Result::BlankEnd:
    case Result::StartAfterEnd: return Field::End;
    case Result::BlankCurrent:
    case Result::CurrentOutsideRange: return Field::Current;
    default: return Field::None;
    }
}

QString ReceiptBookAllotmentService::table(const QString &name) const
{
    return db::qualifiedName(m_rules.book.schema.trimmed(), name);
}

bool ReceiptBookAllotmentService::receiptTextsCanCollide(const BookRange &a,
                                                         const BookRange &b)
{
    // Equal texts have equal lengths, and the shorter book number must be the start of the
    // longer one, followed by digits only: "A" + "1042" = "A1" + "042".
    if (a.bookNo.size() + a.width != b.bookNo.size() + b.width)
        return false;
    const bool aShorter = a.bookNo.size() < b.bookNo.size();
    const BookRange &shortBook = aShorter ? a : b;
    const BookRange &longBook = aShorter ? b : a;
    if (shortBook.bookNo.size() == longBook.bookNo.size()
        || !longBook.bookNo.startsWith(shortBook.bookNo) || shortBook.width > kMaxDigits)
        return false;
    const QString extra = longBook.bookNo.mid(shortBook.bookNo.size());
    if (!allAsciiDigits(extra))
        return false;

    // The long book's number n reads as the short book's number extra * 10^width + n.
    const qint64 base = extra.toLongLong() * powerOfTen(longBook.width);
    return std::max(base + longBook.start, shortBook.start)
           <= std::min(base + longBook.end, shortBook.end);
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
    if (start.isEmpty())
        return Result::BlankStart;
    if (end.isEmpty())
        return Result::BlankEnd;
    if (current.isEmpty())
        return Result::BlankCurrent;
    const qint64 from = start.toLongLong();
    const qint64 to = end.toLongLong();
    const qint64 next = current.toLongLong();
    if (to < from)
        return Result::StartAfterEnd;
    if (next < from || next > to)
        return Result::CurrentOutsideRange;

    const QString books = table(m_rules.book.table);
    db::Transaction tx(m_cnn);
    // Said as a refusal of the box, not as the server's error at the insert.
    if (bookNo.size() > textColumnLength(m_cnn, m_rules.book.table, QStringLiteral("book_no"),
                                         m_rules.book.schema.trimmed()))
        return Result::BookTooLong;
    db::lockKey(m_cnn, QStringLiteral("receipt-books:") + books.toLower());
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

    // Every book of any cashier and status: a number given once is never
    // given again.
    const QString key = bookKey(bookNo);
    const bool asValues = m_rules.numbers == ReceiptBookMasterRules::Numbers::Value;
    const QString storedEnd = asValues ? QString::number(to) : end;
    const BookRange range{key, from, to, int(storedEnd.size())};
    const db::Recordset ranges =
        m_cnn.query(QStringLiteral("SELECT book_no, start_no, end_no FROM %1 ORDER BY slno")
                        .arg(books));
    for (const db::Recordset::Row &row : ranges.rows()) {
        const QString otherKey = bookKey(row.at(0).toString().trimmed());
        const qint64 otherFrom = row.at(1).toString().trimmed().toLongLong();
        const QString otherEnd = row.at(2).toString().trimmed();
        const qint64 otherTo = otherEnd.toLongLong();
        if (otherKey == key) {
            if (from >= otherFrom && from <= otherTo)
                return Result::StartIssued;
            if (to >= otherFrom && to <= otherTo)
                return Result::EndIssued;
            if (from <= otherTo && otherFrom <= to)
                return Result::RangeIssued;
        } else if (receiptTextsCanCollide(range,
                                          {otherKey, otherFrom, otherTo, int(otherEnd.size())})) {
            return Result::ReceiptTextsCollide;
        }
    }

    const QVariant maxSlno = m_cnn.scalar(QStringLiteral("SELECT max(slno) FROM %1").arg(books));
    const bool first = maxSlno.isNull();
    const qint64 slno = first ? 1 : maxSlno.toLongLong() + 1;
    m_cnn.exec(QStringLiteral("INSERT INTO %1 (slno, usr, book_no, start_no, end_no, current_no,"
                              " status, issue_dt, %2) VALUES (?, ?, ?, ?, ?, ?, 'R',"
                              " date_trunc('day', localtimestamp), ?)")
                   .arg(books, m_rules.issuedByColumn),
               {slno, user, bookNo, asValues ? QString::number(from) : start, storedEnd, current,
                administrator.trimmed()});
    tx.commit();
    return first ? Result::AllottedFirst : Result::Allotted;
}

bool ReceiptBookAllotmentService::surrender(qint64 slno)
{
    const QString sql =
        m_rules.surrender == ReceiptBookMasterRules::Surrender::CloseAtCurrentNumber
            ? QStringLiteral("UPDATE %1 SET status = 'C', end_no = current_no WHERE slno = ?")
            : QStringLiteral("UPDATE %1 SET status = 'C' WHERE slno = ?");
    db::Transaction tx(m_cnn);
    const int touched = m_cnn.exec(sql.arg(table(m_rules.book.table)), {slno});
    tx.commit();
    return touched > 0;
}

} // namespace qeb::app
