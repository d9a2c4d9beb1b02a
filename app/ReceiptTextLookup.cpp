// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptTextLookup.h"

#include "app/KeptReceipts.h"
#include "platform/db/Connection.h"
#include "platform/db/TextArray.h"

namespace qeb::app {

namespace {

/// The column of the lists whose receipts the masters weigh, which the index made at connect
/// holds as compared; nothing for another column.
std::optional<KeptReceipts> keptColumn(const QString &table, const QString &column)
{
    const QString name = table.section(QLatin1Char('.'), -1).trimmed().toLower();
    for (const KeptReceipts &k : cardBookReceipts() + licenceBookReceipts(QStringLiteral("-"))
                                     + registrationBookReceipts()) {
        if (k.table == name && k.column == column.toLower())
            return k;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> findReceiptText(db::Connection &cnn, const QString &table,
                                       const QString &column, const QString &typed,
                                       ReceiptColumn compared,
                                       const QList<ReceiptText::Form> &kept)
{
    // The likeliest texts first: as typed, then in the forms the table keeps.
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
    db::Params values{candidates};
    QString found = QStringLiteral("SELECT receipt_text FROM typed");
    // A column whose receipts the masters weigh is read as they read it
    // (ReceiptText::compared), through the index made for them at connect: a text kept in
    // small letters, with blanks or behind the arrear paper's mark is the receipt typed.
    // It is read only when no row keeps a typed form: where the office's role owns the
    // table that index is missing, and the column's own index serves the typed forms.
    if (const std::optional<KeptReceipts> k = keptColumn(table, column)) {
        const QString same = ReceiptText::comparedInSql(column, k->books);
        const QString typedSame = ReceiptText::compared(typed, k->books);
        found += QStringLiteral(" UNION ALL SELECT %1 FROM %2 WHERE NOT EXISTS (SELECT FROM typed)"
                                " AND length(%3) = ? AND %3 COLLATE \"C\" = ?")
                     .arg(value, table, same);
        values << int(ReceiptText::lengthInSql(typedSame)) << typedSame;
    }
    const db::Recordset rs = cnn.query(
        QStringLiteral("WITH typed AS MATERIALIZED (SELECT %1 AS receipt_text FROM %2 WHERE %1 = ANY (?::text[]))"
                       " SELECT receipt_text FROM (%3) AS found"
                       " ORDER BY array_position(?::text[], receipt_text), receipt_text LIMIT 1")
            .arg(value, table, found),
        values << candidates);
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
