// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicFeesGateway.h"

#include "app/LicenceSchema.h"
#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

namespace qeb::licence {

LicFeesGateway::LicFeesGateway(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
    app::requireLicenceSchema(m_schema);
}

db::Recordset LicFeesGateway::consolidated(const QDate &from, const QDate &to)
{
    // Each fee line counts once: under the first abbreviation of its transaction, whatever
    // the transaction table holds twice, under its transaction code where the table lacks
    // it, once whatever payment rows it has, and once on its payment's first row however many
    // the payments table holds.
    static const QString account = app::lookedUpTextOr(
        QStringLiteral("t.trcd"), QStringLiteral("t.trabbrv"), QStringLiteral("f.fetrcd::text"));
    return m_cnn.query(
        QStringLiteral(
            "SELECT x.patype,"
            " CASE grouping(x.patype) + grouping(x.pamode) + grouping(x.trabbrv)"
            " WHEN 2 THEN ' ' WHEN 3 THEN ' ' ELSE x.pamode END AS pamode,"
            " CASE grouping(x.patype) + grouping(x.pamode) + grouping(x.trabbrv)"
            " WHEN 2 THEN 'SUB TOTAL' WHEN 3 THEN 'GRAND TOTAL' ELSE x.trabbrv END AS trabbrv,"
            " sum(coalesce(x.fefeeamt, 0)) AS feesamt,"
            " sum(coalesce(x.fecfamt, 0)) + sum(coalesce(x.feothamt, 0)) AS fineamt,"
            " sum(coalesce(x.fefeeamt, 0)) + sum(coalesce(x.fecfamt, 0))"
            " + sum(coalesce(x.feothamt, 0)) AS totamt"
            " FROM (SELECT m.patype, m.pamode, %5 AS trabbrv, f.fefeeamt, f.fecfamt, f.feothamt"
            "  FROM %1 m JOIN %2 f ON f.scrutinyno = m.scrutinyno"
            "  LEFT JOIN %4 t ON t.trarcd = f.fearcd AND t.trcd = f.fetrcd"
            "  WHERE m.padate >= ? AND m.padate < ?"
            "  AND EXISTS (SELECT 1 FROM %3 c WHERE c.scrutinyno = f.scrutinyno"
            "  AND c.scrutinyslno = f.scrutinyslno)) x"
            " GROUP BY GROUPING SETS ((x.patype, x.pamode, x.trabbrv), (x.pamode), ())"
            " ORDER BY grouping(x.pamode), x.pamode, grouping(x.trabbrv), x.patype, x.trabbrv")
            .arg(app::licencePayments(m_schema),
                 app::licenceTable(m_schema, QStringLiteral("payfees")),
                 app::licenceTable(m_schema, QStringLiteral("paych")),
                 app::onePerCode(app::licenceTable(m_schema, QStringLiteral("trans")),
                                 {QStringLiteral("trarcd"), QStringLiteral("trcd")},
                                 {QStringLiteral("trabbrv")}),
                 account),
        {from, to.addDays(1)});
}

} // namespace qeb::licence
