// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptText.h"

#include <QList>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// A column in which the desks keep the texts of the receipts they numbered from one kind of
/// receipt book, given or cancelled, and the numbers they skipped.
struct KeptReceipts
{
    QString schema; ///< empty for the connection's own schema
    QString table;
    QString column;
    /// The blanks of a kept text are dropped before it is compared: the card books' texts have
    /// none, though a number skipped at the RC receipt skip is kept as "CB02 0042". A
    /// registration book's text keeps the blanks of its prefix.
    bool blanksDropped = true;
};

/// Where the receipts numbered from the cashiers' books of TPX_CARDUSERRECEIPT are kept: the
/// RC card desk and its skip, the tax and miscellaneous desks, enforcement and the form sale.
QList<KeptReceipts> cardBookReceipts();

/// Where the receipts numbered from the licence books of @p schema are kept: the DL card desk
/// and the licence-only desk.
QList<KeptReceipts> licenceBookReceipts(const QString &schema);

/// Where the receipts numbered from the registration counter's books (RCPTNO_MAST) are kept:
/// fee, fitness, permit and tax receipts, cancelled ones, and the numbers a reset skipped.
QList<KeptReceipts> registrationBookReceipts();

/**
 * @brief The first text, in text order, that @p kept holds and that is one of the texts of
 * @p range: a receipt given (or a number skipped) under it before. Nothing when none is.
 *
 * What decides whether a book's numbers were given is what the receipts show, not only what
 * the book rows still say: a row can be deleted or moved on. A table or column that is not
 * there keeps no receipt. Throws db::DbError when the receipts cannot be read.
 */
std::optional<QString> keptReceiptIn(db::Connection &cnn, const QList<KeptReceipts> &kept,
                                     const ReceiptText::Range &range);

} // namespace qeb::app
