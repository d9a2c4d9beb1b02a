// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/// A maintenance transaction on one receipt book.
enum class BookAction {
    None,    ///< a transaction the master does not know: changes nothing
    Delete,  ///< removes the book
    Expire,  ///< marks it expired
    Restore, ///< clears the mark
    Update,  ///< a new last number
    Reset,   ///< a new current number, the number before it recorded as skipped
};

/// The action a transaction's name stands for ("DELETE", "expire" ...; any case).
BookAction bookActionOf(const QString &transType);

/**
 * @brief The master of the registration counter's receipt books (`RCPTNO_MAST`): the issue
 * and expiry of books, the maintenance of one book, the lists and the overlap check.
 *
 * Every write runs in one transaction under the books' lock, so two administrators never issue
 * overlapping books. A receipt number is the book's trimmed prefix followed by the number
 * without leading zeros: a book is refused when any of its numbers may have been given before
 * under its prefix (a book counts every number up to its last one or the one before its
 * current one, whichever is higher, from 0: the number it started at is not kept), when a kept
 * receipt already carries one of its texts (app::keptReceiptIn: the receipts tell what books
 * gave after their rows were deleted or moved on), or when its texts can equal another book's
 * ("A1" + "42" and "A" + "142"). A book is named by its prefix without the blanks at its ends
 * (app::ReceiptText::registrationPrefix), as its receipts carry it, whatever blanks the row
 * keeps there (an older master stored " AB"); an issue stores it so.
 */
class RegistrationBookGateway : private SqlGateway
{
public:
    explicit RegistrationBookGateway(db::Connection &connection);

    /// Expires the listed books (prefix and user, position by position) or issues a book; a
    /// common book ("-All-") expires every other book first. Done, RangeIssued,
    /// ReceiptTextsCollide, Invalid (a current number below the first) or Failed.
    Outcome updateReceiptMaster(const QStringList &booksExp, const QStringList &usersExp,
                                const QString &bookNo, double number = 0,
                                const QString &user = {}, double endNo = 0,
                                bool toExpire = false, double currNo = 0);
    /// One maintenance transaction on the book of the prefix, first and last number and user;
    /// a book that does not match is refused (NotFound). A new last number whose added numbers
    /// were given before, or read like another book's, is refused as a new book would be; a
    /// reset goes only forwards (RangeIssued below the current number, Invalid past one after
    /// the last number), and a reset to the current number changes nothing. A book that may
    /// have given numbers (its current number past or below its first, or moved to its first by
    /// a reset, which recorded the number before it as skipped, where no other book of the user
    /// and prefix passed that number) is not deleted (RangeIssued). A restore is refused
    /// (RangeIssued) when a receipt kept meanwhile carries one of the numbers the book would
    /// give again, from its current one to its last.
    Outcome updateBook(BookAction action, const QString &bookNo, double fromBook, double toBook,
                       const QString &user, double newToBook = 0);
    /// Finished and expired books (@p expired), or the running ones, by user, prefix, number.
    db::Recordset getBookNo(bool expired);
    /// True when a book of the prefix overlaps the range.
    bool getDuplicateBookNo(const QString &bookNo, double fromBook, double toBook);

    /// Serialises the writers of the books until the caller's transaction ends.
    static void lockBooks(db::Connection &connection);

private:
    /// Why numbers @p from to @p to cannot be given under @p prefix; done when they can.
    Outcome rangeRefusal(const QString &prefix, qint64 from, qint64 to);
    /// RangeIssued when a receipt the desks kept carries one of the numbers @p from to @p to of
    /// @p prefix (app::keptReceiptIn); done when none does.
    Outcome keptRefusal(const QString &prefix, qint64 from, qint64 to);
    /// The number before @p first that a reset of @p user's book of @p prefix recorded as
    /// skipped (as this master writes it, or with the prefix's blanks removed) when a skip of it
    /// is left over once every other book of the user and prefix that passed that number has
    /// had its own; nothing when none is.
    std::optional<QString> resetRecorded(const QString &prefix, qint64 first, const QString &user);
};

} // namespace qeb::vehiclerecord
