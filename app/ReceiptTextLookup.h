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

/// How a table's statements compare its receipt column: as it stands, or trimmed.
enum class ReceiptColumn { AsStored, Trimmed };

/**
 * @brief The text under which @p column of @p table keeps the receipt typed (or read off a
 * paper) as @p typed: of the texts it can stand for in the forms @p kept
 * (ReceiptText::readBack), the likeliest that a row holds, compared as @p compared says; in
 * a column whose receipts the book masters weigh (KeptReceipts), else any text the same as
 * the typed one (ReceiptText::same).
 *
 * Nothing when no row holds any of them. @p table and @p column are the program's own names,
 * never typed ones.
 */
std::optional<QString> findReceiptText(db::Connection &cnn, const QString &table,
                                       const QString &column, const QString &typed,
                                       ReceiptColumn compared = ReceiptColumn::AsStored,
                                       const QList<ReceiptText::Form> &kept = {
                                           ReceiptText::Form::Stored});

/// findReceiptText(), or the typed text trimmed when no row holds the receipt: the text a
/// window's later statements look the receipt up by.
QString receiptTextOf(db::Connection &cnn, const QString &table, const QString &column,
                      const QString &typed, ReceiptColumn compared = ReceiptColumn::AsStored,
                      const QList<ReceiptText::Form> &kept = {ReceiptText::Form::Stored});

/// What a cancel answers when the number it was given is carried by more than one receipt: it
/// cancels none of them.
QString sharedReceiptNumberMessage();

} // namespace qeb::app
