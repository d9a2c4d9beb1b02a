// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// Whose receipt books a receipt number typed by hand is weighed against: those whose desks
/// keep their receipts where the typed number is kept.
enum class TypedReceiptBooks {
    Card,         ///< the card desks' books (TPX_CARDUSERRECEIPT): an arrear case corrected as paid
    Registration, ///< the registration counter's books (RCPTNO_MAST): fees or road tax paid elsewhere
};

/// Why a receipt number typed by hand is not kept.
struct TypedReceiptRefusal
{
    enum class Reason {
        NotPlainText,   ///< it holds a character no receipt number holds
        StillToBeGiven, ///< a receipt book of this office has still to give it
    };
    Reason reason = Reason::NotPlainText;
    QString message; ///< what the operator is told
};

/**
 * @brief The one check of a receipt number typed by hand for a payment made elsewhere, which a
 * desk then keeps among its own receipts: an arrear case corrected as paid, a new
 * registration's fees or road tax paid at another office (or a very old vehicle's receipt),
 * road tax paid at another office. Every path that keeps such a number calls it inside the
 * transaction that keeps it, before it writes.
 *
 * Refused: a number holding a character beyond printable ASCII
 * (ReceiptText::refusedCharacter), which no receipt box takes; and a number that a book of
 * @p books has still to give, which a desk would give again, so that two receipts would carry
 * one text. A card book is weighed by ReceiptBookService::bookStillGiving; a registration
 * book that draws (not expired) from its current number to its last one, as
 * ReceiptText::Range::names reads its texts. The books stay held until the transaction ends
 * (ReceiptBookService::lockAllotments, lockRegistrationBooks), so a book issued, extended or
 * restored meanwhile weighs the number kept. A number already given, one of a closed, expired
 * or used-up book and one of another office are taken.
 *
 * Throws db::DbError outside a transaction, or when the books cannot be read.
 */
std::optional<TypedReceiptRefusal> refusalOfTypedReceipt(db::Connection &cnn, const QString &typed,
                                                         TypedReceiptBooks books);

/// What is said of a number a receipt book of this office has still to give.
QString stillToBeGivenMessage();

} // namespace qeb::app
