// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/ReceiptBookMaster.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::rccard {

namespace {

// The numeric value of a typed number, as digits without leading zeros.
QString digits(const QString &typed)
{
    // Going through a number drops blanks and leading zeros: " 000125 " becomes "125".
    return QString::number(typed.trimmed().toLongLong());
}

} // namespace

ReceiptBookMaster::ReceiptBookMaster(db::Connection &connection)
    : m_cnn(connection)
{
}

QString ReceiptBookMaster::message(Refusal refusal)
{
    switch (refusal) {
    // An empty text means there is nothing to report.
    case Refusal::None: return {};
    case Refusal::NoUser: return QStringLiteral("The User Name Can't Be Blank.");
    case Refusal::NoBook: return QStringLiteral("The Book No. Can't Be Blank.");
    case Refusal::NoStart: return QStringLiteral("The Start No. Can't Be Blank.");
    case Refusal::NoEnd: return QStringLiteral("The End No. Can't Be Blank.");
    case Refusal::NoCurrent: return QStringLiteral("The Current No. Can't Be Blank.");
    case Refusal::NoMenu:
        return QStringLiteral(
            "This Selected User-ID Has No Menu For Cash Collection  In   System.");
    case Refusal::RunningBook:
        return QStringLiteral("Please Ask The Administrator To Terminate All  Previous Receipts"
                              " Alloted For This User.");
    case Refusal::StartIssued: return QStringLiteral("Already Issued");
    case Refusal::EndIssued: return QStringLiteral("Already Issued.");
    }
    return {};
}

QStringList ReceiptBookMaster::users()
{
    return userIds(m_cnn);
}

QStringList userIds(db::Connection &connection)
{
    QStringList ids;
    // DISTINCT lists a user with several rows once. No order is asked for, so the ids come as the
    // database returns them.
    const db::Recordset rs =
        connection.query(QStringLiteral("SELECT DISTINCT user_id FROM users"));
    for (const auto &row : rs.rows())
        ids << row.value(0).toString();
    return ids;
}

QList<ReceiptBookMaster::Book> ReceiptBookMaster::books()
{
    QList<Book> list;
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT slno, usr, book_no, start_no, end_no, current_no, status"
                       " FROM tpx_carduserreceipt ORDER BY usr, slno"));
    for (const auto &row : rs.rows()) {
        Book b;
        // The pointers stand in the order of the selected columns, and the loop below pairs them
        // by index. A new column needs its place in the query, in this array and in the loop's
        // count.
        QString *fields[] = {&b.slno, &b.user, &b.bookNo, &b.startNo, &b.endNo, &b.currentNo,
                             &b.status};
        for (int i = 0; i < 7; ++i)
            *fields[i] = row.value(i).toString();
        list << b;
    }
    return list;
}

// Checks the blanks first, in a fixed order and without touching the database, then the user, a
// running book and the number range under the table lock. The first failed check decides the
// answer, and the insert comes after all of them.
ReceiptBookMaster::Refusal ReceiptBookMaster::allot(const Allotment &a,
                                                    const QString &administrator,
                                                    bool *firstBook)
{
    const QString user = a.user.trimmed();
    const QString book = a.bookNo.trimmed();
    if (user.isEmpty())
        return Refusal::NoUser;
    if (book.isEmpty())
        return Refusal::NoBook;
    if (a.startNo.trimmed().isEmpty())
        return Refusal::NoStart;
    if (a.endNo.trimmed().isEmpty())
        return Refusal::NoEnd;
    if (a.currentNo.trimmed().isEmpty())
        return Refusal::NoCurrent;

    // The transaction must be open before the lock is taken: PostgreSQL refuses LOCK TABLE outside
    // one and holds the lock until the transaction ends.
    db::Transaction tx(m_cnn);
    // Two administrators allotting at once must not share a serial or a range.
    m_cnn.exec(QStringLiteral("LOCK TABLE tpx_carduserreceipt IN SHARE ROW EXCLUSIVE MODE"));
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_carduser_master WHERE usr = ? LIMIT 1"),
                    {user}).isEmpty())
        return Refusal::NoMenu;
    // A cashier has at most one book with status 'R' through this method; the earlier one must be
    // closed first.
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_carduserreceipt WHERE usr = ?"
                                    " AND status = 'R' LIMIT 1"),
                     {user}).isEmpty())
        return Refusal::RunningBook;
    // Compared as numbers, since as text "99" would sort after "100".
    const qint64 start = a.startNo.trimmed().toLongLong();
    const qint64 end = a.endNo.trimmed().toLongLong();
    // Ranges are compared within one book number, so the same numbers may be allotted under
    // another.
    const db::Recordset ranges = m_cnn.query(
        QStringLiteral("SELECT start_no, end_no FROM tpx_carduserreceipt WHERE book_no = ?"),
        {book});
    for (const auto &row : ranges.rows()) {
        const qint64 from = row.value(0).toString().trimmed().toLongLong();
        const qint64 to = row.value(1).toString().trimmed().toLongLong();
        // Both ends of a range count as issued. Against a book of 100 to 199, a start of 150 or
        // 199 is refused, and a start of 200 passes this test.
        if (start >= from && start <= to)
            return Refusal::StartIssued;
        if (end >= from && end <= to)
            return Refusal::EndIssued;
    }
    // max() gives null on an empty table, which marks the first book and starts the serials at 1.
    const QVariant last =
        m_cnn.scalar(QStringLiteral("SELECT max(slno) FROM tpx_carduserreceipt"));
    if (firstBook)
        *firstBook = last.isNull();
    const qint64 slno = last.isNull() ? 1 : last.toLongLong() + 1;
    // The three numbers are stored without leading zeros, and the book is running from the moment
    // it is inserted.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no,"
                              " end_no, current_no, status, issue_dt, usr_id)"
                              " VALUES (?, ?, ?, ?, ?, ?, 'R', current_date, ?)"),
               {slno, user, book, digits(a.startNo), digits(a.endNo), digits(a.currentNo),
                administrator});
    tx.commit();
    return Refusal::None;
}

void ReceiptBookMaster::surrender(const QString &slno)
{
    if (slno.trimmed().isEmpty())
        return;
    // The right-hand side reads the row as it was before the update. A book of 100 to 199
    // surrendered at 130 ends at 130, so allot() no longer counts 131 to 199 as issued by it.
    m_cnn.exec(QStringLiteral("UPDATE tpx_carduserreceipt SET status = 'C', end_no = current_no"
                              " WHERE slno = ?"),
               {slno.trimmed().toLongLong()});
}

} // namespace qeb::rccard
