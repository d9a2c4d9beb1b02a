// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlReceiptBookGateway.h"

#include "desks/dlcard/LicenceTables.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::dlcard {

DlReceiptBookGateway::DlReceiptBookGateway(db::Connection &connection, const QString &schema,
                                           Mode mode)
    : LicenceGateway(connection, schema)
    , m_mode(mode)
{
}

QString DlReceiptBookGateway::table() const
{
    return licenceTable(m_schema, QStringLiteral("tpx_carduserreceipt_pelorin"));
}

QVector<DlReceiptBookGateway::Book> DlReceiptBookGateway::books()
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT slno, usr, book_no, start_no, end_no, current_no, status"
                       " FROM %1 ORDER BY slno")
            .arg(table()));
    QVector<Book> result;
    for (const db::Recordset::Row &row : rs.rows()) {
        Book book;
        book.slno = row.at(0).toLongLong();
        book.user = row.at(1).toString();
        book.bookNo = row.at(2).toString();
        book.startNo = row.at(3).toString();
        book.endNo = row.at(4).toString();
        book.currentNo = row.at(5).toString();
        book.status = row.at(6).toString();
        result.append(book);
    }
    return result;
}

QStringList DlReceiptBookGateway::cashiers()
{
    const QString sql = m_mode == Mode::Desk
                            ? QStringLiteral("SELECT DISTINCT user_id AS usname FROM users"
                                             " ORDER BY user_id")
                            : QStringLiteral("SELECT DISTINCT usname FROM %1")
                                  .arg(licenceTable(m_schema, QStringLiteral("usr")));
    QStringList names;
    const db::Recordset rs = m_cnn.query(sql);
    for (const db::Recordset::Row &row : rs.rows())
        names.append(row.at(0).toString());
    return names;
}

DlReceiptBookGateway::Result DlReceiptBookGateway::allot(const Allotment &allotment,
                                                         const QString &admin)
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
    const bool desk = m_mode == Mode::Desk;
    if (desk && end.toLongLong() < start.toLongLong())
        return Result::StartAfterEnd;

    const QString books = table();
    db::Transaction tx(m_cnn);
    lockKey(m_cnn, QStringLiteral("receipt-books:") + books);
    if (!desk) {
        const db::Recordset cashier = m_cnn.query(
            QStringLiteral("SELECT 1 FROM %1 WHERE usr = ? LIMIT 1")
                .arg(licenceTable(m_schema, QStringLiteral("tpx_cardusrmaster_pelorin"))),
            {user});
        if (cashier.isEmpty())
            return Result::UnknownCashier;
    }
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM %1 WHERE usr = ? AND status = 'R' LIMIT 1")
                         .arg(books),
                     {user})
             .isEmpty()) {
        return Result::RunningBook;
    }
    if (desk) {
        // Any overlap with a range of the same book number would hand out a
        // receipt number twice, an enclosing range included.
        const qint64 from = start.toLongLong();
        const qint64 to = end.toLongLong();
        const db::Recordset same = m_cnn.query(
            QStringLiteral("SELECT start_no, end_no FROM %1 WHERE book_no = ?").arg(books),
            {bookNo});
        for (const db::Recordset::Row &row : same.rows()) {
            const qint64 rowFrom = row.at(0).toString().trimmed().toLongLong();
            const qint64 rowTo = row.at(1).toString().trimmed().toLongLong();
            if (from <= rowTo && rowFrom <= to)
                return Result::AlreadyIssued;
        }
    }
    const QVariant maxSlno = m_cnn.scalar(QStringLiteral("SELECT max(slno) FROM %1").arg(books));
    const bool first = maxSlno.isNull();
    const qint64 slno = first ? 1 : maxSlno.toLongLong() + 1;
    const QString startText = desk ? QString::number(start.toLongLong()) : start;
    const QString endText = desk ? QString::number(end.toLongLong()) : end;
    m_cnn.exec(QStringLiteral("INSERT INTO %1 (slno, usr, book_no, start_no, end_no, current_no,"
                              " status, issue_dt, user_id) VALUES (?, ?, ?, ?, ?, ?, 'R',"
                              " date_trunc('day', localtimestamp), ?)")
                   .arg(books),
               {slno, user, bookNo, startText, endText, current, admin.trimmed()});
    tx.commit();
    return first ? Result::AllottedFirst : Result::Allotted;
}

bool DlReceiptBookGateway::surrender(qint64 slno)
{
    const QString sql = m_mode == Mode::Desk
                            ? QStringLiteral("UPDATE %1 SET status = 'C', end_no = current_no"
                                             " WHERE slno = ?")
                            : QStringLiteral("UPDATE %1 SET status = 'C' WHERE slno = ?");
    db::Transaction tx(m_cnn);
    const int touched = m_cnn.exec(sql.arg(table()), {slno});
    tx.commit();
    return touched > 0;
}

} // namespace qeb::dlcard
