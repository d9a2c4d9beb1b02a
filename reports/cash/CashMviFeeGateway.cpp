// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashMviFeeGateway.h"

#include "platform/db/Connection.h"

namespace qeb::cash {

CashMviFeeGateway::CashMviFeeGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset CashMviFeeGateway::lines(const QDate &from, const QDate &to)
{
    // One statement: the lines, the fitness totals and the grand totals beside each line.
    return m_cnn.query(
        QStringLiteral(
            "WITH fit AS (SELECT coalesce(sum(fees), 0) AS fee, coalesce(sum(fine), 0) AS fine"
            "  FROM fitness_fee WHERE recp_dt >= ? AND recp_dt < ?),"
            " line AS (SELECT b.a_desc AS dd, sum(coalesce(a.fees, 0)) AS tt,"
            "  sum(coalesce(a.fine, 0)) AS tt1 FROM account a"
            "  JOIN transaction_mast b ON a.pur_cd = b.pur_cd"
            "  WHERE a.recp_dt >= ? AND a.recp_dt < ? GROUP BY b.a_desc)"
            " SELECT l.dd, l.tt, l.tt1, trim_scale(f.fee)::text AS fitness_fee,"
            " trim_scale(f.fine)::text AS fitness_fine,"
            " trim_scale(f.fee + sum(l.tt) OVER ())::text AS total_fee,"
            " trim_scale(f.fine + sum(l.tt1) OVER ())::text AS total_fine"
            " FROM line l CROSS JOIN fit f ORDER BY l.dd"),
        {from, to.addDays(1), from, to.addDays(1)});
}

} // namespace qeb::cash
