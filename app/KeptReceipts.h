// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/MasterDataUpkeep.h"
#include "app/ReceiptText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

class SchemaCatalogue;

/// A column in which the desks keep the texts of the receipts they numbered from one kind of
/// receipt book, given or cancelled, and the numbers they skipped.
struct KeptReceipts
{
    QString schema; ///< empty for the connection's own schema
    QString table;
    QString column;
    /// The blanks of a kept text are dropped, and its letters read in capitals, before it is
    /// compared: the card books' texts have none, though a number skipped at the RC receipt
    /// skip is kept as "CB02 0042", and a number typed for a payment made elsewhere is kept as
    /// typed. A registration book's text keeps the blanks of its prefix, and its case.
    bool blanksDropped = true;
};

/// Where the receipts numbered from the cashiers' books of TPX_CARDUSERRECEIPT are kept: the
/// RC card desk and its skip, the tax and miscellaneous desks, enforcement and the form sale.
QList<KeptReceipts> cardBookReceipts();

/// Where the receipts numbered from the licence books of @p schema are kept: the DL card desk
/// and the licence-only desk.
QList<KeptReceipts> licenceBookReceipts(const QString &schema);

/// Where the receipts numbered from the registration counter's books (RCPTNO_MAST) are kept:
/// fee, fitness, permit and tax receipts, cancelled ones, the drafts, remarks and applicants of
/// fee receipts, and the numbers a reset skipped.
QList<KeptReceipts> registrationBookReceipts();

/// Of those, where the registration books' master records the numbers a reset skipped
/// (ACCOUNT_CANCEL, beside the cancelled fee lines).
KeptReceipts registrationSkippedNumbers();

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

/**
 * @brief The condition that a text kept in @p kept is one of @p texts (trimmed, or without
 * blanks and in capitals, as keptReceiptIn() compares), written so that the index createKeptReceiptIndexes()
 * makes serves it; the values it binds are appended to @p values. False for no texts.
 */
QString keptTextIsOneOf(const KeptReceipts &kept, const QStringList &texts, QVariantList &values);

/// The tables of every list above (the licence ones by name alone), for a catalogue that
/// createKeptReceiptIndexes() reads.
QStringList keptReceiptTables();

/**
 * @brief Makes at connect, where it is missing, the index of each column of the lists above
 * that keptReceiptIn() and keptTextIsOneOf() read by (of the licence lists only when
 * @p dlSchema is set), so that a master weighs a new book against the receipts without
 * reading them all.
 *
 * An index is made only on a table the program's role owns (the office's tables may belong to
 * the vehicle system's), each in a transaction of its own under a lock, so two workstations
 * logging on at once make it once. Never throws.
 * @return one result for each index that could not be made; none when all are in place.
 */
QList<UpkeepResult> createKeptReceiptIndexes(db::Connection &cnn, const QString &dlSchema);
/// The same from a catalogue already read, which covers keptReceiptTables() of the current
/// schema and @p dlSchema: on a database that has them all, it sends nothing.
QList<UpkeepResult> createKeptReceiptIndexes(db::Connection &cnn, const SchemaCatalogue &catalogue,
                                             const QString &dlSchema);

} // namespace qeb::app
