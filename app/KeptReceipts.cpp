// SPDX-License-Identifier: LicenseRef-QEB
#include "app/KeptReceipts.h"

#include "app/SchemaCatalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaName.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace qeb::app {

namespace {

QList<KeptReceipts> columns(const QString &schema, bool blanksDropped,
                            std::initializer_list<std::pair<const char *, const char *>> named)
{
    QList<KeptReceipts> kept;
    for (const auto &[table, column] : named)
        kept.append({schema, QLatin1String(table), QLatin1String(column), blanksDropped});
    return kept;
}

} // namespace

QList<KeptReceipts> cardBookReceipts()
{
    return columns({}, true,
                   {{"tpx_cardowner", "card_rcpt_no"},
                    {"tpx_tax_arrear", "receipt_no"},
                    {"tpx_can_tax_arrear", "receipt_no"},
                    {"tpx_arrear_tax_collection", "arrear_rcpt_no"},
                    {"tpx_misc_account", "receipt_no"},
                    {"tpx_atax_difference", "receipt_no"},
                    {"tpx_enforcement_trans", "receipt_no"},
                    {"tpx_enforcement_receipt_cancel", "receipt_no"},
                    {"tpx_sale_form", "receipt_no"}});
}

QList<KeptReceipts> licenceBookReceipts(const QString &schema)
{
    return columns(schema.trimmed(), true,
                   {{"tpx_pelorin_acc", "acc_no"}, {"tpx_cardowner_pelorin", "cw_rcpt_no"}});
}

QList<KeptReceipts> registrationBookReceipts()
{
    // ACCOUNT_CANCEL also holds the numbers a reset recorded as skipped.
    return columns({}, false,
                   {{"account", "recp_no"},
                    {"account_cancel", "recp_no"},
                    {"fitness_fee", "recp_no"},
                    {"fitness_fee_cancel", "recp_no"},
                    {"pmtfee", "recp_no"},
                    {"pmtfee_cancel", "recp_no"},
                    {"rd_tax", "recp_no"},
                    {"ard_tax", "recp_no"},
                    {"rd_tax_cancel", "recp_no"},
                    {"tax_welfare", "rcpt_no"}});
}

std::optional<QString> keptReceiptIn(db::Connection &cnn, const QList<KeptReceipts> &kept,
                                     const ReceiptText::Range &range)
{
    if (range.end < range.start)
        return std::nullopt;

    QSet<QString> schemas;
    QStringList tables;
    for (const KeptReceipts &k : kept) {
        schemas.insert(k.schema);
        tables.append(k.table);
    }
    QHash<QString, SchemaCatalogue> catalogues;
    for (const QString &schema : schemas)
        catalogues.insert(schema, SchemaCatalogue::read(cnn, tables, schema));

    // The rows are narrowed on the server to the texts that start with the book part and end
    // in a number of the range; which of them the range really writes (its width, a book part
    // that reads on into the number) is decided by ReceiptText.
    QStringList selects;
    db::Params values;
    for (const KeptReceipts &k : kept) {
        if (!catalogues.value(k.schema).column(k.schema, k.table.toLower(), k.column.toLower()))
            continue;
        const QString text = k.blanksDropped
                                 ? QStringLiteral("regexp_replace(%1, '\\s', '', 'g')").arg(k.column)
                                 : QStringLiteral("btrim(%1)").arg(k.column);
        selects << QStringLiteral("SELECT kept FROM (SELECT %1 AS kept FROM %2) AS k"
                                  " WHERE starts_with(kept, coalesce(?, '')) AND CASE"
                                  " WHEN substr(kept, ?) ~ '^[0-9]{1,18}$'"
                                  " THEN substr(kept, ?)::numeric BETWEEN ? AND ? ELSE false END")
                       .arg(text, db::qualifiedName(k.schema, k.table));
        // A book without a prefix has an empty part, which travels as NULL.
        const int numberFrom = int(range.bookPart.size()) + 1;
        values << range.bookPart << numberFrom << numberFrom << range.start << range.end;
    }
    if (selects.isEmpty())
        return std::nullopt;
    const db::Recordset rs =
        cnn.query(QStringLiteral("SELECT DISTINCT kept FROM (%1) AS u ORDER BY kept")
                      .arg(selects.join(QStringLiteral(" UNION ALL "))),
                  values);
    for (const db::Recordset::Row &row : rs.rows()) {
        const QString text = row.at(0).toString();
        if (range.holds(text))
            return text;
    }
    return std::nullopt;
}

} // namespace qeb::app
