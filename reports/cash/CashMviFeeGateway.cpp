// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashMviFeeGateway.h"

#include "app/LookedUpText.h"

#include "platform/db/Connection.h"

namespace qeb::cash {

CashMviFeeGateway::CashMviFeeGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset CashMviFeeGateway::lines(const QDate &from, const QDate &to)
{
    // One statement: the lines, the fitness totals and the grand totals beside each line. A
    // purpose code without a description has a line under the code, so its money is in the
    // totals; a code the purposes table (which keeps no key) holds twice counts once, under
    // the first of its descriptions.
    static const QString purpose = app::lookedUpTextOr(
        QStringLiteral("b.pur_cd"), QStringLiteral("b.a_desc"), QStringLiteral("a.pur_cd::text"));
    return m_cnn.query(
        QStringLiteral(
            "WITH fit AS (SELECT coalesce(sum(fees), 0) AS fee, coalesce(sum(fine), 0) AS fine"
            "  FROM fitness_fee WHERE recp_dt >= ? AND recp_dt < ?),"
            " line AS (SELECT %1 AS dd, sum(coalesce(a.fees, 0)) AS tt,"
            "  sum(coalesce(a.fine, 0)) AS tt1 FROM account a LEFT JOIN %2 b ON b.pur_cd = a.pur_cd"
            "  WHERE a.recp_dt >= ? AND a.recp_dt < ? GROUP BY 1)"
            " SELECT l.dd, l.tt, l.tt1, trim_scale(f.fee)::text AS fitness_fee,"
            " trim_scale(f.fine)::text AS fitness_fine,"
            " trim_scale(f.fee + sum(l.tt) OVER ())::text AS total_fee,"
            " trim_scale(f.fine + sum(l.tt1) OVER ())::text AS total_fine"
            " FROM line l CROSS JOIN fit f ORDER BY l.dd")
            .arg(purpose, app::purposeDescriptions()),
        {from, to.addDays(1), from, to.addDays(1)});
}

} // namespace qeb::cash
