// SPDX-License-Identifier: LicenseRef-QEB
#include "app/TypedReceipt.h"

#include "app/ReceiptBookService.h"
#include "app/ReceiptText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace qeb::app {

namespace {

/// Whether a registration book has still to give @p typed: one that draws, from its current
/// number to its last. An expired book gives nothing until it is restored, and its restore
/// weighs what was kept meanwhile (vehiclerecord::RegistrationBookGateway::updateBook).
bool registrationBookStillGiving(db::Connection &cnn, const QString &typed)
{
    using Books = ReceiptText::Books;
    if (ReceiptText::compared(typed, Books::Registration).isEmpty())
        return false;
    // Taken before the books are read: each statement then reads what was committed before.
    lockRegistrationBooks(cnn);
    const db::Recordset books = cnn.query(
        QStringLiteral("SELECT coalesce(prefix, '') AS prefix, current_no, u_no FROM rcptno_mast"
                       " WHERE expired IS NULL AND current_no <= u_no ORDER BY issue_dt, prefix, number_no"));
    for (const db::Recordset::Row &row : books.rows()) {
        const ReceiptText::Range stillToGive = ReceiptText::Range::ofRegistrationBook(
            row.at(0).toString(), row.at(1).toLongLong(), row.at(2).toLongLong());
        if (stillToGive.names(typed, Books::Registration))
            return true;
    }
    return false;
}

} // namespace

QString stillToBeGivenMessage()
{
    return QStringLiteral("This receipt number is still to be given from a receipt book of"
                          " this office: type the number of the receipt that was paid.");
}

std::optional<TypedReceiptRefusal> refusalOfTypedReceipt(db::Connection &cnn, const QString &typed,
                                                         TypedReceiptBooks books)
{
    if (!cnn.inTransaction())
        throw db::DbError(QStringLiteral("A typed receipt number is weighed only inside the transaction"
                                         " that keeps it."));
    if (const std::optional<char32_t> refused = ReceiptText::refusedCharacter(typed))
        return TypedReceiptRefusal{TypedReceiptRefusal::Reason::NotPlainText, ReceiptText::refusal(*refused)};
    const bool stillToGive = books == TypedReceiptBooks::Card
                                 ? ReceiptBookService(cnn).bookStillGiving(typed).has_value()
                                 : registrationBookStillGiving(cnn, typed);
    if (stillToGive)
        return TypedReceiptRefusal{TypedReceiptRefusal::Reason::StillToBeGiven, stillToBeGivenMessage()};
    return std::nullopt;
}

} // namespace qeb::app
