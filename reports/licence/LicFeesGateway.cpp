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
    // the transaction table holds twice, and once whatever payment rows it has.
    return m_cnn.query(
        QStringLiteral(
            "SELECT m.patype,"
            " CASE grouping(m.patype) + grouping(m.pamode) + grouping(t.trabbrv)"
            " WHEN 2 THEN ' ' WHEN 3 THEN ' ' ELSE m.pamode END AS pamode,"
            " CASE grouping(m.patype) + grouping(m.pamode) + grouping(t.trabbrv)"
            " WHEN 2 THEN 'SUB TOTAL' WHEN 3 THEN 'GRAND TOTAL' ELSE t.trabbrv END AS trabbrv,"
            " sum(coalesce(f.fefeeamt, 0)) AS feesamt,"
            " sum(coalesce(f.fecfamt, 0)) + sum(coalesce(f.feothamt, 0)) AS fineamt,"
            " sum(coalesce(f.fefeeamt, 0)) + sum(coalesce(f.fecfamt, 0))"
            " + sum(coalesce(f.feothamt, 0)) AS totamt"
            " FROM %1 m JOIN %2 f ON f.scrutinyno = m.scrutinyno"
            " JOIN %4 t ON t.trarcd = f.fearcd AND t.trcd = f.fetrcd"
            " WHERE m.padate >= ? AND m.padate < ?"
            " AND EXISTS (SELECT 1 FROM %3 c WHERE c.scrutinyno = f.scrutinyno"
            " AND c.scrutinyslno = f.scrutinyslno)"
            " GROUP BY GROUPING SETS ((m.patype, m.pamode, t.trabbrv), (m.pamode), ())"
            " ORDER BY grouping(m.pamode), m.pamode, grouping(t.trabbrv), m.patype, t.trabbrv")
            .arg(app::licenceTable(m_schema, QStringLiteral("paymast")),
                 app::licenceTable(m_schema, QStringLiteral("payfees")),
                 app::licenceTable(m_schema, QStringLiteral("paych")),
                 app::onePerCode(app::licenceTable(m_schema, QStringLiteral("trans")),
                                 {QStringLiteral("trarcd"), QStringLiteral("trcd")},
                                 {QStringLiteral("trabbrv")})),
        {from, to.addDays(1)});
}

} // namespace qeb::licence
