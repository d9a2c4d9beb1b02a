// SPDX-License-Identifier: LicenseRef-QEB
#include "app/KeptReceipts.h"

#include "app/Guarded.h"
#include "app/SchemaCatalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/SchemaName.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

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

/// The text of @p kept as it is compared, and indexed.
QString keptText(const KeptReceipts &kept)
{
    return kept.blanksDropped ? QStringLiteral("upper(regexp_replace(%1, '\\s', '', 'g'))").arg(kept.column)
                              : QStringLiteral("btrim(%1)").arg(kept.column);
}

/// @p range as a kept text is compared with it: in capitals where the blanks are dropped.
ReceiptText::Range comparedRange(bool blanksDropped, ReceiptText::Range range)
{
    if (blanksDropped)
        range.bookPart = range.bookPart.toUpper();
    return range;
}

/// The index that holds @p kept's texts for keptReceiptIn().
QString keptIndexName(const KeptReceipts &kept)
{
    return kept.table.toLower() + QStringLiteral("_kept_receipt_idx");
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
    // ACCOUNT_CANCEL also holds the numbers a reset recorded as skipped. A fee receipt
    // without a fee line keeps its number only with its draft, remark or applicant.
    QList<KeptReceipts> kept{registrationSkippedNumbers()};
    kept += columns({}, false,
                    {{"account", "recp_no"},
                     {"reg_draft", "rcpt_no"},
                     {"crr_remarks", "recp_no"},
                     {"temp_owner_fee", "rcpt_no"},
                     {"fitness_fee", "recp_no"},
                     {"fitness_fee_cancel", "recp_no"},
                     {"pmtfee", "recp_no"},
                     {"pmtfee_cancel", "recp_no"},
                     {"rd_tax", "recp_no"},
                     {"ard_tax", "recp_no"},
                     {"rd_tax_cancel", "recp_no"},
                     {"tax_welfare", "rcpt_no"}});
    return kept;
}

KeptReceipts registrationSkippedNumbers()
{
    return {QString(), QStringLiteral("account_cancel"), QStringLiteral("recp_no"), false};
}

std::optional<QString> keptReceiptIn(db::Connection &cnn, const QList<KeptReceipts> &kept,
                                     const ReceiptText::Range &range)
{
    if (range.spans().isEmpty())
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

    // Each span is read on the server as a run of its length between its first and its last
    // text, in the order of the characters' codes, which the index made at connect
    // (createKeptReceiptIndexes) holds; of that run only the texts of the book part followed by
    // digits alone are the range's. ReceiptText has the last word.
    // A text kept without its blanks is compared in capitals, as a look-up by the number reads
    // it: "cb020042" typed at a desk is the book CB02's receipt 42.
    QStringList selects;
    db::Params values;
    for (const KeptReceipts &k : kept) {
        if (!catalogues.value(k.schema).column(k.schema, k.table.toLower(), k.column.toLower()))
            continue;
        const QString text = keptText(k);
        const ReceiptText::Range compared = comparedRange(k.blanksDropped, range);
        const int numberFrom = int(compared.bookPart.size()) + 1;
        for (const ReceiptText::Range::Span &span : compared.spans()) {
            selects << QStringLiteral("(SELECT %1 COLLATE \"C\" AS kept, %3 AS folded FROM %2 WHERE length(%1) = ?"
                                      " AND %1 COLLATE \"C\" BETWEEN ? AND ?"
                                      " AND starts_with(%1, coalesce(?, '')) AND substr(%1, ?) ~ '^[0-9]+$'"
                                      " ORDER BY 1 LIMIT 1)")
                           .arg(text, db::qualifiedName(k.schema, k.table),
                                k.blanksDropped ? QStringLiteral("true") : QStringLiteral("false"));
            // A book without a prefix has an empty part, which travels as NULL.
            values << int(span.length) << span.first << span.last << compared.bookPart << numberFrom;
        }
    }
    if (selects.isEmpty())
        return std::nullopt;
    const db::Recordset rs = cnn.query(
        QStringLiteral("SELECT kept, folded FROM (%1) AS u ORDER BY kept").arg(selects.join(QStringLiteral(" UNION ALL "))),
        values);
    for (const db::Recordset::Row &row : rs.rows()) {
        const QString text = row.at(0).toString();
        if (comparedRange(row.at(1).toBool(), range).holds(text))
            return text;
    }
    return std::nullopt;
}

QString keptTextIsOneOf(const KeptReceipts &kept, const QStringList &texts, QVariantList &values)
{
    if (texts.isEmpty())
        return QStringLiteral("false");
    // The length of a text follows from the text: asking for the lengths too lets the index,
    // which leads with the length, find each text at once.
    QVariantList lengths;
    QVariantList ones;
    for (const QString &given : texts) {
        QString one = given.trimmed();
        if (kept.blanksDropped)
            one = one.remove(QRegularExpression(QStringLiteral("\\s"))).toUpper();
        lengths << int(one.size());
        ones << one;
    }
    QStringList marks(texts.size(), QStringLiteral("?"));
    values << lengths << ones;
    return QStringLiteral("(length(%1) IN (%2) AND %1 COLLATE \"C\" IN (%2))")
        .arg(keptText(kept), marks.join(QStringLiteral(", ")));
}

namespace {

QList<KeptReceipts> allKept(const QString &dlSchema)
{
    QList<KeptReceipts> kept = cardBookReceipts() + registrationBookReceipts();
    if (!dlSchema.trimmed().isEmpty())
        kept += licenceBookReceipts(dlSchema);
    return kept;
}

} // namespace

QStringList keptReceiptTables()
{
    QStringList tables;
    for (const KeptReceipts &k : allKept(QStringLiteral("-")))
        tables << k.table;
    return tables;
}

QList<UpkeepResult> createKeptReceiptIndexes(db::Connection &cnn, const QString &dlSchema)
{
    // An empty catalogue is read afresh.
    return createKeptReceiptIndexes(cnn, SchemaCatalogue(), dlSchema);
}

QList<UpkeepResult> createKeptReceiptIndexes(db::Connection &cnn, const SchemaCatalogue &given,
                                             const QString &dlSchema)
{
    const QList<KeptReceipts> kept = allKept(dlSchema);
    // A table missing from the catalogue may have been made since it was read (the program's
    // own, at the same logon): it is read again then.
    std::optional<SchemaCatalogue> reread;
    if (std::any_of(kept.begin(), kept.end(),
                    [&](const KeptReceipts &k) { return !given.hasTable(k.schema, k.table.toLower()); })) {
        try {
            reread = SchemaCatalogue::read(cnn, keptReceiptTables(), dlSchema.trimmed());
        } catch (const std::exception &e) {
            return {UpkeepResult{false, errorText(e), QStringLiteral("the look-up of the receipts' indexes")}};
        }
    }
    const SchemaCatalogue &catalogue = reread ? *reread : given;
    QList<UpkeepResult> failed;
    for (const KeptReceipts &k : kept) {
        const QString table = k.table.toLower();
        // The office's tables may belong to another role: the look-up is right without the
        // index, only slower.
        if (!catalogue.column(k.schema, table, k.column.toLower()) || !catalogue.owned(k.schema, table)
            || catalogue.hasIndex(k.schema, table, keptIndexName(k)))
            continue;
        try {
            // Two workstations logging on at once make it once.
            db::Transaction tx(cnn);
            db::lockKey(cnn, QStringLiteral("kept-receipt-indexes"));
            const QString text = keptText(k);
            cnn.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (length(%3), (%3 COLLATE \"C\"))")
                         .arg(keptIndexName(k), db::qualifiedName(k.schema, k.table), text));
            tx.commit();
        } catch (const std::exception &e) {
            failed << UpkeepResult{false, errorText(e),
                                   QStringLiteral("the index of the receipts of %1").arg(k.table.toUpper())};
        }
    }
    return failed;
}

} // namespace qeb::app
