// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptTextLookup.h"

#include "platform/db/Connection.h"
#include "platform/db/TextArray.h"

namespace qeb::app {

std::optional<QString> findReceiptText(db::Connection &cnn, const QString &table,
                                       const QString &column, const QString &typed,
                                       ReceiptColumn compared,
                                       const QList<ReceiptText::Form> &kept)
{
    QStringList texts;
    for (const ReceiptText::Form form : kept) {
        for (const QString &text : ReceiptText::readBack(typed, form)) {
            if (!texts.contains(text))
                texts << text;
        }
    }
    if (texts.isEmpty())
        return std::nullopt;
    const QString value = compared == ReceiptColumn::Trimmed
                              ? QStringLiteral("btrim(%1)").arg(column)
                              : column;
    const QString candidates = db::textArray(texts);
    const db::Recordset rs = cnn.query(
        QStringLiteral("SELECT %1 AS receipt_text FROM %2 WHERE %1 = ANY (?::text[])"
                       " ORDER BY array_position(?::text[], %1) LIMIT 1")
            .arg(value, table),
        {candidates, candidates});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("receipt_text"));
}

QString receiptTextOf(db::Connection &cnn, const QString &table, const QString &column,
                      const QString &typed, ReceiptColumn compared,
                      const QList<ReceiptText::Form> &kept)
{
    return findReceiptText(cnn, table, column, typed, compared, kept).value_or(typed.trimmed());
}

QString sharedReceiptNumberMessage()
{
    return QStringLiteral("More than one receipt carries this number: it cannot be cancelled"
                          " here.");
}

} // namespace qeb::app
