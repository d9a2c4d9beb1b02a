// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/common/MloReceiptBookService.h"

#include "app/ReceiptText.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace qeb::vehiclerecord {

MloReceiptBookService::MloReceiptBookService(db::Connection &connection)
    : m_cnn(connection)
{
}

QString MloReceiptBookService::nextBookStatement(const QString &columns)
{
    // The oldest issue day of the open books: a book without one has no day to be the oldest.
    return QStringLiteral("SELECT %1 FROM rcptno_mast"
                          " WHERE expired IS NULL AND current_no <= u_no AND issue_dt IS NOT NULL"
                          " AND (user_id = '-All-' OR user_id = ?)"
                          " ORDER BY %2 LIMIT 1")
        .arg(columns, drawOrder());
}

QString MloReceiptBookService::drawOrder()
{
    return QStringLiteral("issue_dt, user_id = '-All-', prefix, number_no");
}

std::optional<QString> MloReceiptBookService::getNewMloRcpt(const QString &user)
{
    // The chosen book's row is locked first and advanced by a second statement. One statement
    // that locks in a sub-select and updates in the outer one is not enough: when it waited for
    // another workstation's advance, its outer scan still looks at the rows as they were when
    // it began and finds no row to advance.
    const QString choose = nextBookStatement(QStringLiteral("ctid::text AS row_id")) + QStringLiteral(" FOR UPDATE");
    std::optional<db::Transaction> own;
    if (!m_cnn.inTransaction())
        own.emplace(m_cnn);
    db::Recordset book = m_cnn.query(choose, {user.trimmed()});
    // A book that ran out while this draw waited for it drops out of the answer; the next
    // statement sees what is open now.
    if (book.eof())
        book = m_cnn.query(choose, {user.trimmed()});
    if (book.eof())
        return std::nullopt;
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("UPDATE rcptno_mast SET current_no = current_no + 1 WHERE ctid = ?::tid"
                       " RETURNING prefix, current_no - 1 AS issued"),
        {book.text(QStringLiteral("row_id"))});
    if (rs.eof())
        return std::nullopt;
    const QString number = app::ReceiptText::ofRegistrationBook(rs.text(QStringLiteral("prefix")),
                                                                rs.integer(QStringLiteral("issued")))
                               .text();
    if (own)
        own->commit();
    return number;
}

} // namespace qeb::vehiclerecord
