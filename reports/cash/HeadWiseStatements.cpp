// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/HeadWiseStatements.h"

#include "app/LicenceSchema.h"
#include "app/LookedUpText.h"

#include "platform/db/DbError.h"
#include "platform/db/SchemaName.h"

namespace qeb::cash {

namespace {

/// One collection table's amounts under a purpose-code key, joined to the head table.
struct Block
{
    const char *key;     ///< the key expression with its name ("pur_cd", "'11' AS pur_cd")
    const char *fees;
    const char *fine;
    const char *table;   ///< %1 is the schema prefix of the source's tables
    const char *dateColumn;
    const char *condition; ///< besides the date; nullptr: none
    const char *groupBy;   ///< nullptr: one row
    const char *code;      ///< the purpose code of a block row b, as the head table's text
    /// The head text of a block row whose purpose code is empty; nullptr: kNoPurposeCode.
    const char *noCode = nullptr;
};

// A row without a purpose code has a line of its own that says so: no head of the table
// belongs to it.
const char kNoPurposeCode[] = "NO PURPOSE CODE";

const Block kDorum[] = {
    {"pur_cd", "sum(fees)", "sum(fine)", "%1account", "recp_dt", nullptr, "pur_cd",
     "b.pur_cd::text"},
    {"'11'::text AS pur_cd", "sum(fees)", "sum(fine)", "%1fitness_fee", "recp_dt", nullptr,
     nullptr, "b.pur_cd"},
    {"pur_cd", "sum(tax_amt)", "sum(fine)", "%1rd_tax", "recp_dt", nullptr, "pur_cd",
     "b.pur_cd::text"},
    {"pur_cd", "sum(tax_amt)", "sum(fine)", "%1ard_tax", "recp_dt", nullptr, "pur_cd",
     "b.pur_cd::text"},
    {"fee_pur", "sum(amount)", "sum(fine)", "%1pmtfee", "recp_dt", nullptr, "fee_pur",
     "b.fee_pur::text"},
};

// %2 is the payments, one row per payment however many the table holds.
const char kLicenceJoin[] = "%1payfees f, %2 m";
// A fee line counts once: its payment rows (a table without a key) only have to be there. Its
// head comes from its transaction code, so a code the transaction table lacks keeps its money.
const char kLicenceCondition[] =
    "f.scrutinyno = m.scrutinyno"
    " AND EXISTS (SELECT 1 FROM %1paych c WHERE c.scrutinyno = f.scrutinyno"
    " AND c.scrutinyslno = f.scrutinyslno) AND ";

const Block kPelorin[] = {
    {"f.fetrcd", "sum(f.fefeeamt)", "sum(f.fecfamt)", kLicenceJoin, "m.padate",
     "f.fetrcd NOT IN (110, 101)", "f.fetrcd", "'60' || b.fetrcd"},
    {"f.fetrcd", "sum(f.fefeeamt)", "sum(f.fecfamt)", kLicenceJoin, "m.padate",
     "f.fetrcd IN (110, 101)", "f.fetrcd", "b.fetrcd::text"},
};

const Block kQeb[] = {
    {"headno", "sum(feeamount)", "sum(fineamount)", "tpx_arrear_tax_collection", "arrear_dt",
     "cancel IS NULL", "headno", "'50' || b.headno", "MISC. COLLECTION (NO HEAD)"},
    {"'5501'::text AS pur_cd", "sum(fee_amnt)", "sum(fine)", "tpx_enforcement_trans",
     "receipt_dt", nullptr, nullptr, "b.pur_cd"},
    {"'5502'::text AS pur_cd", "sum(tax_amnt)", "sum(penalty)", "tpx_enforcement_trans",
     "receipt_dt", nullptr, nullptr, "b.pur_cd"},
    {"'99'::text AS pur_cd", "sum(service_fee)", "0", "tpx_enforcement_trans", "receipt_dt",
     nullptr, nullptr, "b.pur_cd"},
    {"'99'::text AS headno", "sum(sfeeamount)", "0", "tpx_arrear_tax_collection", "arrear_dt",
     "cancel IS NULL", nullptr, "b.headno"},
    {"'99'::text AS pur_cd", "sum(service_fee)", "0", "tpx_refusal_account", "op_dt", nullptr,
     nullptr, "b.pur_cd"},
    {"'99'::text AS pur_cd", "sum(service_fee)", "0", "tpx_tax_arrear", "receipt_dt", nullptr,
     nullptr, "b.pur_cd"},
    // The lifetime-difference and additional-arrear desks take a service fee too.
    {"'99'::text AS pur_cd", "sum(service_fee)", "0", "tpx_misc_account", "receipt_dt", nullptr,
     nullptr, "b.pur_cd"},
    {"'100'::text AS pur_cd", "sum(transaction_fee)", "0", "tpx_refusal_account", "op_dt",
     nullptr, nullptr, "b.pur_cd"},
    {"'100'::text AS pur_cd", "sum(transaction_fee)", "0", "tpx_enforcement_trans",
     "receipt_dt", nullptr, nullptr, "b.pur_cd"},
    {"'5503'::text AS pur_cd", "sum(amnt)", "sum(pnlty)", "tpx_misc_account", "receipt_dt",
     nullptr, nullptr, "b.pur_cd"},
    {"'5504'::text AS pur_cd", "sum(fine)", "0", "tpx_refusal_account", "op_dt", nullptr, nullptr,
     "b.pur_cd"},
    {"'5505'::text AS pur_cd", "sum(amnt)", "0", "tpx_sale_form", "receipt_dt",
     "status = 'A'", nullptr, "b.pur_cd"},
    {"'501'::text AS pur_cd", "sum(amount)", "sum(penelty)", "tpx_tax_arrear", "receipt_dt",
     nullptr, nullptr, "b.pur_cd"},
    // The miscellaneous collection's postal fee, under the postal fee head as its service
    // fee is under the service fee head.
    {"'200'::text AS pur_cd", "sum(pfeeamount)", "0", "tpx_arrear_tax_collection", "arrear_dt",
     "cancel IS NULL", nullptr, "b.pur_cd"},
};

// A block row with no positive amount gives no head row.
const char kHeadFilter[] =
    " AND (b.afees IS NOT NULL OR b.afine IS NOT NULL) AND (b.afees > 0 OR b.afine > 0)";

} // namespace

QStringList HeadWiseStatements::sourceTexts()
{
    return {QStringLiteral("DORUM"), QStringLiteral("PELORIN"), QStringLiteral("QEB"),
            QStringLiteral("TEMPREG")};
}

std::optional<HeadWiseStatements::Source> HeadWiseStatements::sourceOf(const QString &text)
{
    switch (sourceTexts().indexOf(text)) {
    case 0:
        return Source::Dorum;
    case 1:
        return Source::Pelorin;
    case 2:
        return Source::Qeb;
    case 3:
        return Source::TempReg;
    }
    return std::nullopt;
}

QString HeadWiseStatements::sourceLabel(Source source)
{
    return QLatin1Char('(') + sourceTexts().at(int(source)) + QLatin1Char(')');
}

HeadWiseStatements::HeadWiseStatements(Source source, const QDate &from, const QDate &to,
                                       const QString &dlSchema)
    : m_source(source)
    , m_from(from)
    , m_to(to)
    , m_dlSchema(dlSchema.trimmed())
{
}

QString HeadWiseStatements::blocks(bool headFilter, db::Params &params) const
{
    const Block *first = kDorum;
    size_t count = std::size(kDorum);
    QString schema;
    QString heads = QStringLiteral("action_head");
    switch (m_source) {
    case Source::Dorum:
        break;
    case Source::TempReg:
        schema = QStringLiteral("tempreg.");
        heads = QStringLiteral("tempreg.action_head");
        break;
    case Source::Pelorin:
        // The schema name comes from the settings: only a plain name reaches a statement.
        if (!db::isValidSchemaName(m_dlSchema))
            throw db::DbError(QStringLiteral("The licence schema name is not valid."));
        schema = m_dlSchema + QLatin1Char('.');
        first = kPelorin;
        count = std::size(kPelorin);
        break;
    case Source::Qeb:
        first = kQeb;
        count = std::size(kQeb);
        break;
    }
    QStringList parts;
    for (const Block *b = first; b != first + count; ++b) {
        QString table = QString::fromLatin1(b->table).replace(QStringLiteral("%1"), schema);
        if (m_source == Source::Pelorin)
            table.replace(QStringLiteral("%2"), app::licencePayments(m_dlSchema));
        QString inner = QStringLiteral("SELECT %1, %2 AS afees, %3 AS afine FROM %4 WHERE ")
                            .arg(QLatin1String(b->key), QLatin1String(b->fees),
                                 QLatin1String(b->fine), table);
        if (m_source == Source::Pelorin)
            inner += QString::fromLatin1(kLicenceCondition).replace(QStringLiteral("%1"), schema);
        if (b->condition)
            inner += QString::fromLatin1(b->condition) + QStringLiteral(" AND ");
        inner += QStringLiteral("%1 >= ? AND %1 < ?").arg(QLatin1String(b->dateColumn));
        params << m_from << m_to.addDays(1);
        if (b->groupBy)
            inner += QStringLiteral(" GROUP BY ") + QString::fromLatin1(b->groupBy);
        // A purpose code without a head row has a line under the code, so its money is in
        // the totals; such a line only where it holds money. A code the head table holds
        // twice still counts its money once, under the first of its head texts.
        const QString code = QLatin1String(b->code);
        const QString shown = QStringLiteral("coalesce(%1, '%2')")
                                  .arg(code, QLatin1String(b->noCode ? b->noCode : kNoPurposeCode));
        QString part =
            QStringLiteral("SELECT %1 AS a_head, b.afees, b.afine,"
                           " coalesce(b.afees, 0) + coalesce(b.afine, 0) AS atotal"
                           " FROM (%2) b LEFT JOIN %3 a ON a.pur_cd = %4"
                           " WHERE (a.pur_cd IS NOT NULL OR coalesce(b.afees, 0) <> 0"
                           " OR coalesce(b.afine, 0) <> 0)")
                .arg(app::lookedUpTextOr(QStringLiteral("a.pur_cd"), QStringLiteral("a.a_head"),
                                         shown),
                     inner,
                     app::onePerCode(heads, {QStringLiteral("pur_cd")}, {QStringLiteral("a_head")}),
                     code);
        if (headFilter)
            part += QLatin1String(kHeadFilter);
        parts << part;
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

BoundStatement HeadWiseStatements::heads() const
{
    BoundStatement s;
    const bool filter = m_source == Source::TempReg || m_source == Source::Qeb;
    const QString all = blocks(filter, s.params);
    if (m_source == Source::Qeb) {
        s.sql = QStringLiteral("SELECT x.a_head, sum(x.afees) AS afees, sum(x.afine) AS afine,"
                               " sum(x.atotal) AS atotal FROM (%1) x GROUP BY x.a_head"
                               " ORDER BY x.a_head")
                    .arg(all);
    } else {
        s.sql = QStringLiteral("SELECT x.a_head, coalesce(sum(x.afees), 0) AS afees,"
                               " coalesce(sum(x.afine), 0) AS afine,"
                               " coalesce(sum(x.atotal), 0) AS atotal FROM (%1) x"
                               " GROUP BY x.a_head ORDER BY x.a_head")
                    .arg(all);
    }
    return s;
}

BoundStatement HeadWiseStatements::totals() const
{
    BoundStatement s;
    const QString all = blocks(false, s.params);
    // The grand totals as the database gives them, as plain number texts.
    s.sql = QStringLiteral("SELECT trim_scale(coalesce(sum(afees), 0))::text AS tfees,"
                           " trim_scale(coalesce(sum(afine), 0))::text AS tfine,"
                           " trim_scale(coalesce(sum(atotal), 0))::text AS ttotal FROM (%1) x")
                .arg(all);
    return s;
}

} // namespace qeb::cash
