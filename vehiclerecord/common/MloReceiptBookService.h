// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief The vehicle system's receipt books of the cashiers (`RCPTNO_MAST`), from which the
 * registration counter and the road-tax engine number their receipts. These are not the
 * program's card-desk books (app::ReceiptBookService).
 *
 * A book is open while `EXPIRED` is empty and `CURRENT_NO` is not above `U_NO`; the open books
 * of the user and the common books ("-All-") are used oldest issue first, the user's own
 * before a common one of the same day. A book without an issue date is never drawn from.
 */
class MloReceiptBookService
{
public:
    explicit MloReceiptBookService(db::Connection &connection);

    /// The statement that reads @p columns of the book the next number of a user (its one
    /// value) comes from: no row when none is open.
    static QString nextBookStatement(const QString &columns);
    /// The order in which the draws take the open books (oldest issue first, a user's own
    /// before a common one of the same day), as an ORDER BY list: a path that locks the rows of
    /// several books locks them in this order.
    static QString drawOrder();

    /**
     * @brief Draws the next number: the book's trimmed prefix followed by its current number,
     * and advances that one book, under a lock on its row inside the caller's transaction
     * (so a rollback gives the number back and two workstations never draw the same one).
     * @return the number, or nothing when no book is open for @p user (an empty user draws
     * from common books only). Throws DbError when the books cannot be read.
     *
     * Every path takes its locks in one order, so two desks never each wait for what the other
     * holds: the registration books (app::lockRegistrationBooks: a book issued or changed, a
     * receipt number of another office weighed), then the vehicles whose road tax it posts
     * (TaxSlabReceiptGateway::lockVehicles), then a book's row, which this draw locks. A path
     * that posts road tax and draws takes the vehicle before it draws. A desk drawing twice
     * takes a second book's row after the first one's, in drawOrder(); a master changing
     * several books locks their rows in that order too.
     */
    std::optional<QString> getNewMloRcpt(const QString &user);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
