// SPDX-License-Identifier: LicenseRef-QEB
// The registration counter's receipt books: issue, expiry, the maintenance of one book, lists.
#include "vehiclerecord/RegistrationBookGateway.h"

#include "vehiclerecord/common/RegistrationSql.h"
#include "vehiclerecord/common/MloReceiptBookService.h"
#include "app/KeptReceipts.h"
#include "app/ReceiptBookService.h"
#include "app/Today.h"
#include "app/ReceiptText.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

/// Whether the row keeping @p stored is a book of the prefix @p given: the two name one book
/// (app::ReceiptText::registrationPrefix), whatever blanks either has at its ends.
bool namesBook(const QString &stored, const QString &given)
{
    return app::ReceiptText::registrationPrefix(stored) == app::ReceiptText::registrationPrefix(given);
}

/// The rows of one book, locked until the transaction ends, and its current number (the
/// highest of them).
struct BookRows
{
    QStringList ids; ///< physical ids
    qint64 current = 0;
};

/// Locks the book rows @p where selects (with @p values; every row when empty) until the
/// transaction ends, in the order the draws take the books, and reads their @p columns. A desk
/// drawing from two books holds the first while it waits for the second: a master that held
/// the second while it waited for the first would wait for ever.
db::Recordset lockInDrawOrder(db::Connection &cnn, const QString &columns, const QString &where = {},
                              const db::Params &values = {})
{
    return cnn.query(QStringLiteral("SELECT %1 FROM rcptno_mast%2 ORDER BY %3, ctid FOR UPDATE")
                         .arg(columns, where, MloReceiptBookService::drawOrder()),
                     values);
}

/// Locks and returns the rows of the book of @p prefix, first and last numbers and user. The
/// other books of those numbers and user are locked with them.
BookRows lockBook(db::Connection &cnn, const QString &prefix, double fromBook, double toBook, const QString &user)
{
    const db::Recordset rs = lockInDrawOrder(cnn, QStringLiteral("ctid::text AS row_id, prefix, current_no"),
                                             QStringLiteral(" WHERE number_no = ? AND u_no = ? AND user_id = ?"),
                                             {fromBook, toBook, user});
    BookRows book;
    for (const db::Recordset::Row &row : rs.rows()) {
        if (!namesBook(row.at(1).toString(), prefix))
            continue;
        const qint64 current = row.at(2).toLongLong();
        book.current = book.ids.isEmpty() ? current : std::max(book.current, current);
        book.ids << row.at(0).toString();
    }
    return book;
}

/// Runs @p statement, whose last value is a row's physical id, on every row of @p ids.
void onRows(db::Connection &cnn, const QString &statement, const db::Params &values, const QStringList &ids)
{
    for (const QString &id : ids)
        cnn.exec(statement, db::Params(values) << id);
}

/// Whether two registration books write their receipts with one book part, so that a number
/// of the one is the same receipt as that number of the other.
bool onePart(const app::ReceiptText::Range &a, const app::ReceiptText::Range &b)
{
    return a.bookPart == b.bookPart;
}

/// The book as a message names it: "book AB", or "the book without prefix".
QString bookName(const QString &prefix)
{
    const QString name = app::ReceiptText::registrationPrefix(prefix);
    return name.isEmpty() ? QStringLiteral("the book without prefix") : QStringLiteral("book %1").arg(name);
}

} // namespace

BookAction bookActionOf(const QString &transType)
{
    const QString type = transType.toUpper();
    if (type == QLatin1String("DELETE"))
        return BookAction::Delete;
    if (type == QLatin1String("EXPIRE"))
        return BookAction::Expire;
    if (type == QLatin1String("RESTORE"))
        return BookAction::Restore;
    if (type == QLatin1String("UPDATE"))
        return BookAction::Update;
    if (type == QLatin1String("RESET"))
        return BookAction::Reset;
    return BookAction::None;
}

RegistrationBookGateway::RegistrationBookGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

void RegistrationBookGateway::lockBooks(db::Connection &connection)
{
    app::lockRegistrationBooks(connection);
}

Outcome RegistrationBookGateway::rangeRefusal(const QString &prefix, qint64 from, qint64 to)
{
    // Every book of any user and state: a number given once is never given again. A draw
    // takes the current number and only goes forwards, but the number a book started at is not
    // kept, and an older master issued or reset books to a current number below their first:
    // a book may have given every number below its current one, and gives its own up to its
    // last.
    const app::ReceiptText::Range range = app::ReceiptText::Range::ofRegistrationBook(prefix, from, to);
    const db::Recordset books =
        m_cnn.query(QStringLiteral("SELECT prefix, greatest(u_no, current_no - 1) AS given_to, current_no, u_no"
                                   " FROM rcptno_mast"
                                   " ORDER BY issue_dt, prefix, number_no"));
    for (const db::Recordset::Row &row : books.rows()) {
        const qint64 givenTo = row.at(1).toLongLong();
        const app::ReceiptText::Range otherRange =
            app::ReceiptText::Range::ofRegistrationBook(row.at(0).toString(), 0, givenTo);
        const QString other = otherRange.bookPart;
        if (onePart(otherRange, range)) {
            if (from > givenTo)
                continue;
            const QString holder = other.isEmpty() ? QStringLiteral("a book without prefix")
                                                   : QStringLiteral("a book of prefix %1").arg(other);
            const qint64 current = row.at(2).toLongLong();
            // From the other book's current number on, the numbers are ones it can still give
            // (an expired one once restored), not ones it gave.
            if (from >= current)
                return Outcome::refused(Refusal::RangeIssued,
                                        QStringLiteral("The receipt numbers %1 to %2 of %3 are another book's: %4"
                                                       " holds the numbers %5 to %6 and can still give them.")
                                            .arg(from)
                                            .arg(to)
                                            .arg(bookName(prefix), holder)
                                            .arg(current)
                                            .arg(row.at(3).toLongLong()));
            return Outcome::refused(Refusal::RangeIssued,
                                    QStringLiteral("The receipt numbers %1 to %2 of %3 could repeat numbers"
                                                   " given before: %4 holds or may have given every"
                                                   " number up to %5.")
                                        .arg(from)
                                        .arg(to)
                                        .arg(bookName(prefix), holder)
                                        .arg(givenTo));
        } else if (app::ReceiptText::canMeet(range, otherRange)) {
            return Outcome::refused(Refusal::ReceiptTextsCollide,
                                    QStringLiteral("The receipt numbers of book %1 can read like those of book %2.")
                                        .arg(range.bookPart, other));
        }
    }
    return keptRefusal(prefix, from, to);
}

Outcome RegistrationBookGateway::keptRefusal(const QString &prefix, qint64 from, qint64 to)
{
    // A receipt kept with one of the numbers was given, whatever became of the book row that
    // gave it.
    const app::ReceiptText::Range range = app::ReceiptText::Range::ofRegistrationBook(prefix, from, to);
    if (const std::optional<QString> kept = app::keptReceiptIn(m_cnn, app::registrationBookReceipts(), range))
        return Outcome::refused(Refusal::RangeIssued,
                                QStringLiteral("The receipt numbers %1 to %2 of %3 could repeat numbers given before:"
                                               " the receipt %4 was given already.")
                                    .arg(from)
                                    .arg(to)
                                    .arg(bookName(prefix), *kept));
    return Outcome::doneWith();
}

std::optional<QString> RegistrationBookGateway::resetRecorded(const QString &prefix, qint64 first,
                                                              const QString &user)
{
    const qint64 skipped = first - 1;
    const QString text = app::ReceiptText::ofRegistrationBook(prefix, skipped).text();
    QStringList texts{text};
    if (QString withoutBlanks = text; withoutBlanks.remove(QLatin1Char(' ')) != text)
        texts << withoutBlanks;
    const app::KeptReceipts skips = app::registrationSkippedNumbers();
    db::Params values;
    const QString isSkipped = app::keptTextIsOneOf(skips, texts, values);
    const db::Recordset found =
        m_cnn.query(QStringLiteral("SELECT btrim(%1) AS skipped FROM %2 WHERE %3 AND a_reg_no = 'SKIPPED'"
                                   " AND reason = 'SKIPPED' AND deal_cd = ? ORDER BY 1 DESC")
                        .arg(skips.column, skips.table, isSkipped),
                    values << user);
    if (found.eof())
        return std::nullopt;
    // The row names no book: the text and user it keeps are also those of the skip a book of
    // the user that started at or below the number writes when a reset moves it past there
    // (CD 1..100 closed by a reset to 101 records CD100, and CD 101..200 starts at 101).
    // Each such book accounts for one row; one left over is this book's. Only a book that
    // writes this book's texts stands for a row: its row keeps every number up to the skipped
    // one from a later book, what this book gave below its first included. Another part (AB
    // beside A B, whose skip an older master wrote as AB100 too) keeps none of them.
    const app::ReceiptText::Range own = app::ReceiptText::Range::ofRegistrationBook(prefix, skipped, skipped);
    const db::Recordset passed =
        m_cnn.query(QStringLiteral("SELECT prefix FROM rcptno_mast WHERE user_id = ? AND number_no <= ? AND current_no > ?"),
                    {user, skipped, skipped});
    const qsizetype accounted =
        std::count_if(passed.rows().begin(), passed.rows().end(), [&](const db::Recordset::Row &row) {
            return onePart(app::ReceiptText::Range::ofRegistrationBook(row.at(0).toString(), skipped, skipped), own);
        });
    if (found.rows().size() <= accounted)
        return std::nullopt;
    return found.text(QStringLiteral("skipped"));
}

Outcome RegistrationBookGateway::updateReceiptMaster(const QStringList &booksExp, const QStringList &usersExp,
                                                     const QString &bookNo, double number, const QString &user,
                                                     double endNo, bool toExpire, double currNo)
{
    try {
        db::Transaction tx(m_cnn);
        lockBooks(m_cnn);
        if (toExpire) {
            // The books of every user listed are locked first, at once, in the order the draws
            // take them.
            lockInDrawOrder(m_cnn, QStringLiteral("1"), QStringLiteral(" WHERE user_id = ANY (?::text[])"),
                            {textArray(usersExp.mid(0, booksExp.size()))});
            for (qsizetype i = 0; i < booksExp.size(); ++i) {
                if (i >= usersExp.size())
                    throw std::runtime_error("Subscript out of range");
                // Each book of the user that the prefix names (empty for a book without one),
                // as in the maintenance of one book.
                const db::Recordset rows =
                    m_cnn.query(QStringLiteral("SELECT ctid::text AS row_id, prefix FROM rcptno_mast WHERE user_id = ?"
                                               " FOR UPDATE"),
                                {usersExp.at(i)});
                QStringList ids;
                for (const db::Recordset::Row &row : rows.rows()) {
                    if (namesBook(row.at(1).toString(), booksExp.at(i)))
                        ids << row.at(0).toString();
                }
                if (ids.isEmpty())
                    return Outcome::refused(Refusal::NotFound, QStringLiteral("There is no receipt book %1 of %2.")
                                                                   .arg(app::ReceiptText::registrationPrefix(booksExp.at(i)),
                                                                        usersExp.at(i)));
                onRows(m_cnn, QStringLiteral("UPDATE rcptno_mast SET expired = 'Y' WHERE ctid = ?::tid"), {}, ids);
            }
        } else {
            // A book hands out its numbers from the current one up to its last one: from below
            // its first it would give numbers the range check never weighed. One whose current
            // number lies past its last (its last below its first too) gives none, and a raise
            // of its last number is weighed then.
            if (currNo < number)
                return Outcome::refused(Refusal::Invalid,
                                        QStringLiteral("The current number %1 of %2 lies below its first number %3.")
                                            .arg(qint64(currNo))
                                            .arg(bookName(bookNo))
                                            .arg(qint64(number)));
            if (currNo <= endNo) {
                const Outcome refusal = rangeRefusal(bookNo, qint64(number), qint64(endNo));
                if (!refusal.done())
                    return refusal;
            }
            // A common book replaces every book in use, the users' own ones included.
            if (user == QLatin1String("-All-")) {
                lockInDrawOrder(m_cnn, QStringLiteral("1"));
                m_cnn.exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y'"));
            }
            // Issued on the workstation's day, under the prefix that names it.
            m_cnn.exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                                      " VALUES (?, ?, ?, ?, ?, ?)"),
                       {app::ReceiptText::registrationPrefix(bookNo), number, currNo, endNo, user,
                        app::workstationToday()});
        }
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

Outcome RegistrationBookGateway::updateBook(BookAction action, const QString &bookNo, double fromBook,
                                            double toBook, const QString &user, double newToBook)
{
    try {
        db::Transaction tx(m_cnn);
        lockBooks(m_cnn);
        // The book's rows are locked before their current number is read: a desk drawing from
        // the book meanwhile is waited for, so a reset never lands on a number it has given.
        const BookRows book = lockBook(m_cnn, bookNo, fromBook, toBook, user);
        const bool found = !book.ids.isEmpty();
        // A book that is not there is changed by no action, and the operator is told so.
        if (action != BookAction::None && !found)
            return Outcome::refused(Refusal::NotFound, QStringLiteral("There is no receipt book %1 from %2 to %3 of %4.")
                                                           .arg(app::ReceiptText::registrationPrefix(bookNo))
                                                           .arg(qint64(fromBook))
                                                           .arg(qint64(toBook))
                                                           .arg(user));
        // The book's numbers below its current one may have been given (drawn, passed over by
        // a reset, or below a current number the book was issued with).
        const qint64 current = book.current;
        switch (action) {
        case BookAction::Delete:
            // The row is what keeps the numbers it may have given from being given again by a
            // later book: only a book still at its first number goes.
            if (current > qint64(fromBook))
                return Outcome::refused(Refusal::RangeIssued,
                                        QStringLiteral("The current number %1 of %2 lies past its first number %3,"
                                                       " so its numbers %3 to %4 may have been given: the book"
                                                       " can be expired, not deleted.")
                                            .arg(current)
                                            .arg(bookName(bookNo))
                                            .arg(qint64(fromBook))
                                            .arg(current - 1));
            if (current < qint64(fromBook))
                return Outcome::refused(Refusal::RangeIssued,
                                        QStringLiteral("The current number %1 of %2 lies below its first number %3,"
                                                       " so it may have given numbers below %1: the book can be"
                                                       " expired, not deleted.")
                                            .arg(current)
                                            .arg(bookName(bookNo))
                                            .arg(qint64(fromBook)));
            // At its first number the book gave none, unless a reset moved it there, from below
            // or (the old master) back from above: the reset recorded the number before the
            // first as skipped, the old master with the prefix's blanks removed.
            if (const std::optional<QString> skipped = resetRecorded(bookNo, current, user))
                return Outcome::refused(Refusal::RangeIssued,
                                        QStringLiteral("A reset may have moved %1 to its first number %2 (%3 is"
                                                       " recorded as skipped), so it may have given numbers before"
                                                       " the reset: the book can be expired, not deleted.")
                                            .arg(bookName(bookNo))
                                            .arg(current)
                                            .arg(*skipped));
            onRows(m_cnn, QStringLiteral("DELETE FROM rcptno_mast WHERE ctid = ?::tid"), {}, book.ids);
            break;
        case BookAction::Expire:
            onRows(m_cnn, QStringLiteral("UPDATE rcptno_mast SET expired = 'Y' WHERE ctid = ?::tid"), {}, book.ids);
            break;
        case BookAction::Restore:
            // Restored, the book gives its numbers from its current one to its last again: not
            // one kept meanwhile (a receipt of another office typed while it was expired).
            if (current <= qint64(toBook)) {
                const Outcome refusal = keptRefusal(bookNo, current, qint64(toBook));
                if (!refusal.done())
                    return refusal;
            }
            onRows(m_cnn, QStringLiteral("UPDATE rcptno_mast SET expired = NULL WHERE ctid = ?::tid"), {}, book.ids);
            break;
        case BookAction::Update:
            if (newToBook < fromBook)
                break;
            // Numbers added past the old end are given anew from the current one on: not when
            // they were given before.
            if (newToBook > toBook && qint64(newToBook) >= std::max(qint64(toBook) + 1, current)) {
                const Outcome refusal =
                    rangeRefusal(bookNo, std::max(qint64(toBook) + 1, current), qint64(newToBook));
                if (!refusal.done())
                    return refusal;
            }
            onRows(m_cnn, QStringLiteral("UPDATE rcptno_mast SET u_no = ? WHERE ctid = ?::tid"), {newToBook}, book.ids);
            break;
        case BookAction::Reset: {
            // Only forwards, and at most to one past the last number: a number below the
            // current one would be given a second time, and the skipped number recorded must
            // be one of the book's own.
            const qint64 to = qint64(std::llround(newToBook));
            if (to < current)
                return Outcome::refused(Refusal::RangeIssued,
                                        QStringLiteral("The receipt numbers %1 to %2 of %3 lie below its current"
                                                       " number %4 and may have been given.")
                                            .arg(to)
                                            .arg(current - 1)
                                            .arg(bookName(bookNo))
                                            .arg(current));
            if (to > qint64(toBook) + 1)
                return Outcome::refused(Refusal::Invalid,
                                        QStringLiteral("The current number %1 of %2 lies past its last number %3.")
                                            .arg(to)
                                            .arg(bookName(bookNo))
                                            .arg(qint64(toBook)));
            // Reset to where it stands, the book skips nothing.
            if (to == current)
                break;
            onRows(m_cnn, QStringLiteral("UPDATE rcptno_mast SET current_no = ? WHERE ctid = ?::tid"), {newToBook},
                   book.ids);
            // The number just before the new current one is recorded as skipped, on the
            // workstation's day.
            const QDate today = app::workstationToday();
            m_cnn.exec(QStringLiteral("INSERT INTO account_cancel (a_reg_no, zncd, fees, fine, recp_no, recp_dt,"
                                      " pur_cd, deal_cd, flag, reason, can_dt)"
                                      " VALUES ('SKIPPED', NULL, 0, 0, ?, ?, 0, ?, NULL, 'SKIPPED', ?)"),
                       {app::ReceiptText::ofRegistrationBook(bookNo, to - 1).text(),
                        today, user, today});
            break;
        }
        case BookAction::None:
            break;
        }
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

db::Recordset RegistrationBookGateway::getBookNo(bool expired)
{
    if (expired)
        return read(QStringLiteral("SELECT * FROM rcptno_mast WHERE (current_no > u_no OR expired = 'Y')"
                                   " ORDER BY user_id, prefix, number_no"));
    return read(QStringLiteral("SELECT * FROM rcptno_mast"
                               " WHERE current_no <= u_no AND (expired <> 'Y' OR expired IS NULL)"
                               " ORDER BY user_id, prefix, number_no"));
}

bool RegistrationBookGateway::getDuplicateBookNo(const QString &bookNo, double fromBook, double toBook)
{
    // Any overlap of the two ranges, an enclosing one too, with a book the prefix names.
    const db::Recordset rs = m_cnn.query(QStringLiteral("SELECT prefix FROM rcptno_mast WHERE number_no <= ? AND u_no >= ?"),
                                         {std::max(fromBook, toBook), std::min(fromBook, toBook)});
    return std::any_of(rs.rows().begin(), rs.rows().end(),
                       [&](const db::Recordset::Row &row) { return namesBook(row.at(0).toString(), bookNo); });
}

} // namespace qeb::vehiclerecord
