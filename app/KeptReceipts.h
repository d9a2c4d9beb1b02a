// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/MasterDataUpkeep.h"
#include "app/ReceiptText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <functional>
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
    /// Whose books' receipts the column keeps, which says how a kept text is compared
    /// (ReceiptText::compared): a card desk's text as a look-up by the number reads it, a
    /// registration book's as the vehicle system keeps it.
    ReceiptText::Books books = ReceiptText::Books::Program;
};

/// Where the receipts numbered from the cashiers' books of TPX_CARDUSERRECEIPT are kept: the
/// RC card desk and its skip, the tax and miscellaneous desks, enforcement and the form sale.
QList<KeptReceipts> cardBookReceipts();

/// Where the receipts numbered from the licence books of @p schema are kept: the DL card desk
/// and the licence-only desk.
QList<KeptReceipts> licenceBookReceipts(const QString &schema);

/// Where the receipts numbered from the registration counter's books (RCPTNO_MAST) are kept:
/// fee, fitness, permit and tax receipts, cancelled ones, the drafts, remarks and applicants of
/// fee receipts, the receipts of new registrations and choice-number bookings, the other-office
/// payments of road tax, and the numbers a reset skipped.
QList<KeptReceipts> registrationBookReceipts();

/// Of those, where the registration books' master records the numbers a reset skipped
/// (ACCOUNT_CANCEL, beside the cancelled fee lines).
KeptReceipts registrationSkippedNumbers();

/**
 * @brief The first text, in text order and as compared (ReceiptText::compared), that @p kept
 * holds and that names one of the receipts of @p range (ReceiptText::Range::names, beside the
 * books @p others as stored, whose own texts are theirs): a receipt given (or a number
 * skipped) under it before. Nothing when none is.
 *
 * What decides whether a book's numbers were given is what the receipts show, not only what
 * the book rows still say: a row can be deleted or moved on. A table or column that is not
 * there keeps no receipt. Throws db::DbError when the receipts cannot be read.
 */
std::optional<QString> keptReceiptIn(db::Connection &cnn, const QList<KeptReceipts> &kept,
                                     const ReceiptText::Range &range,
                                     const QList<ReceiptText::Range> &others = {});

/**
 * @brief The condition that a text kept in @p kept is the same as one of @p texts
 * (ReceiptText::same), written so that the index createKeptReceiptIndexes() makes serves it;
 * the values it binds are appended to @p values. False for no texts.
 */
QString keptTextIsOneOf(const KeptReceipts &kept, const QStringList &texts, QVariantList &values);

/// The tables of every list above (the licence ones by name alone) and the one where the
/// notices of tellKeptIndexesToMake() are kept, for a catalogue that createKeptReceiptIndexes()
/// and tellKeptIndexesToMake() read.
QStringList keptReceiptTables();

/// The program's table of what tellKeptIndexesToMake() told: one row for each table and what
/// its index holds.
inline constexpr char kKeptIndexNoticeTable[] = "tpx_kept_index_notice";

/// What the upkeep says it is doing while it takes a while, for the logon to show.
using UpkeepProgress = std::function<void(const QString &)>;

/// How long, each time, the logon that builds an index waits for the transactions of other
/// sessions (a desk mid-receipt, a long report, a backup) before it leaves the building to a
/// later logon.
inline constexpr std::chrono::milliseconds kKeptIndexWait{10000};

/**
 * @brief Makes at connect the index of each column of the lists above that keptReceiptIn()
 * and keptTextIsOneOf() read by (of the licence lists only when @p dlSchema is set), where it
 * has none it can use, so that a master weighs a new book against the receipts without
 * reading them all.
 *
 * An index of the name counts as the program's when it says so (its comment), or holds what
 * this program or an earlier one makes: one of the texts as compared now is kept (and named
 * so, where it was not); one an earlier program made of texts compared otherwise, or one a
 * build that broke off left invalid, is made again. Any other index of the name is the
 * office's own, and stays as it is.
 *
 * An index is made only on a table the program's role owns (the office's tables may belong to
 * the vehicle system's: tellKeptIndexesToMake() tells their owner what to make), concurrently, outside a transaction, so no desk writing to the table
 * waits for it; one logon at a time builds, under a lock of its session, and another logon
 * meanwhile goes on without building. A build waits for another session's transaction at the
 * most @p wait at a time; a build that fails, waiting or otherwise, leaves it and the
 * indexes after it to a later logon. @p tell hears, before each index is built, what the
 * logon is doing. Must be called outside a transaction. Never throws.
 * @return the index that could not be made, if any; none when all are in place.
 */
QList<UpkeepResult> createKeptReceiptIndexes(db::Connection &cnn, const QString &dlSchema,
                                             const UpkeepProgress &tell = {},
                                             std::chrono::milliseconds wait = kKeptIndexWait);
/// The same from a catalogue already read, which covers keptReceiptTables() of the current
/// schema and @p dlSchema: on a database that has them all, it sends nothing.
QList<UpkeepResult> createKeptReceiptIndexes(db::Connection &cnn, const SchemaCatalogue &catalogue,
                                             const QString &dlSchema, const UpkeepProgress &tell = {},
                                             std::chrono::milliseconds wait = kKeptIndexWait);

/// What a logon tells of the receipts' indexes that the tables' owners should make.
struct KeptIndexNotice
{
    /// For the operator: which tables' receipts are looked up without an index, whose the
    /// tables are, and where the statements are. Empty when there is nothing new to tell.
    QString text;
    /// For the administrator: what each owner runs, as its role, one statement a line.
    QString statements;
};

/**
 * @brief Tells, once, which indexes of the lists above (of the licence lists only when
 * @p dlSchema is set) the owners of the tables should make, where the program's role owns a
 * table whose receipts have no index it can use and so may not make one itself
 * (createKeptReceiptIndexes() leaves such a table alone, and a master reads its receipts
 * whole).
 *
 * The statements are those createKeptReceiptIndexes() runs on a table of its own, the
 * table named with its schema; run by the owner they make the index that the program counts
 * as its own. What was told is kept in kKeptIndexNoticeTable (made here the first time), by
 * the table and what its index holds, so a later logon tells nothing of it again, and an
 * index the program compares otherwise after an upgrade is told anew. A logon that may not
 * keep what it tells (a log-in without rights on that table, or on its schema before it is
 * made) tells nothing and says nothing of it. Told on standard error too. Never throws: a
 * failure goes to standard error.
 * @param catalogue covers keptReceiptTables() of the current schema and @p dlSchema
 */
KeptIndexNotice tellKeptIndexesToMake(db::Connection &cnn, const SchemaCatalogue &catalogue,
                                      const QString &dlSchema);
/// The same, reading the catalogue.
KeptIndexNotice tellKeptIndexesToMake(db::Connection &cnn, const QString &dlSchema);

} // namespace qeb::app
