// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/RoadTaxGateway.h"

#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

namespace qeb::taxreports {

// Runs the road-tax report queries: expired clearances counted per class, receipt lines, and
// cancelled lines. Each method builds one statement, binds its values and returns the Recordset
// without looking at the rows. The connection reference is the only state, so the calls need no
// order. Day ranges are half-open: the last day is bound as to.addDays(1) and compared with <, so
// a time at any hour of that day still counts. A range of 1 to 31 March binds 1 March and 1 April.
db::Recordset RoadTaxGateway::pendingCounts(const QDate &from, const QDate &to)
{
    // Only the latest clearance of a vehicle counts. NOT EXISTS keeps a NULL in an exclusion
    // list harmless. A class the class table holds twice counts its vehicles once, under the
    // first of its descriptions.
    return m_cnn.query(
        QStringLiteral(
            "WITH ended AS (SELECT regn_no FROM tax_clear GROUP BY regn_no"
            "  HAVING max(clear_to) >= ? AND max(clear_to) < ?)"
            " SELECT c.cl_desc AS cldsc, count(*) AS cnt"
            " FROM ended e JOIN owner a ON a.regn_no = e.regn_no"
            " JOIN %1 c ON a.vh_class = c.class_cd"
            " WHERE NOT EXISTS (SELECT 1 FROM rc_cancel x WHERE x.regn_no = a.regn_no)"
            " AND NOT EXISTS (SELECT 1 FROM noc x WHERE x.regn_no = a.regn_no)"
            " AND NOT EXISTS (SELECT 1 FROM re_assign x WHERE x.old_regn_no = a.regn_no)"
            " AND NOT EXISTS (SELECT 1 FROM veh_conversion x WHERE x.old_regn_no = a.regn_no)"
            " GROUP BY c.cl_desc ORDER BY c.cl_desc")
            .arg(app::onePerCode(QStringLiteral("vhclass_cd"), {QStringLiteral("class_cd")},
                                 {QStringLiteral("cl_desc")})),
        {from, to.addDays(1)});
}

db::Recordset RoadTaxGateway::receiptLines(const RoadTaxCriteria &criteria)
{
    // WHERE 1 = 1 lets each condition below start with AND. The column order matters as well as
    // the aliases: RoadTaxReport::fill sums positions 1 and 2, so b and c must stay second and
    // third.
    QString sql = QStringLiteral(
        "SELECT r_reg_no AS a, tax_amt AS b, fine AS c, recp_no AS d, tax_from AS f,"
        " tax_upto AS g, deal_cd AS h, recp_dt AS e FROM rd_tax WHERE 1 = 1");
    db::Params params;
    // A search by number ignores both the range and the user.
    if (criteria.byNumber) {
        sql += QStringLiteral(" AND r_reg_no = ?");
        params << criteria.regnNo;
    } else {
        sql += QStringLiteral(" AND recp_dt >= ? AND recp_dt < ?");
        params << criteria.from << criteria.to.addDays(1);
        if (!criteria.user.isEmpty()) {
            sql += QStringLiteral(" AND deal_cd = ?");
            params << criteria.user;
        }
    }
    sql += QStringLiteral(" ORDER BY r_reg_no");
    return m_cnn.query(sql, params);
}

db::Recordset RoadTaxGateway::repeatedCancellations(const QDate &from, const QDate &to)
{
    // The window count sees only rows already inside the range, so a vehicle with one line in it
    // and one outside has lines = 1 and drops out. A plain GROUP BY would lose the single lines.
    return m_cnn.query(
        QStringLiteral("SELECT r_reg_no, tax_amt, fine, recp_no, recp_dt, tax_from, tax_upto,"
                       " deal_cd, reason, cancel_dt, pur_cd FROM"
                       " (SELECT c.*, count(*) OVER (PARTITION BY c.r_reg_no) AS lines"
                       "  FROM rd_tax_cancel c WHERE c.cancel_dt >= ? AND c.cancel_dt < ?) x"
                       " WHERE lines >= 2 ORDER BY r_reg_no"),
        {from, to.addDays(1)});
}

db::Recordset RoadTaxGateway::cancellationsWithRepayment(const QDate &from, const QDate &to)
{
    // date_trunc moves the cancellation to midnight, so a receipt from earlier that day counts
    // too. A line cancelled on 1 January of a common year accepts receipts up to the end of 2
    // March, the sixtieth day after. The subquery adds no rows however many receipts match.
    return m_cnn.query(
        QStringLiteral("SELECT a.r_reg_no, a.cancel_dt, b.comments,"
                       " (SELECT min(r.recp_dt) FROM rd_tax r WHERE r.r_reg_no = a.r_reg_no"
                       "   AND r.recp_dt >= date_trunc('day', a.cancel_dt)"
                       "   AND r.recp_dt < date_trunc('day', a.cancel_dt) + interval '61 days')"
                       " AS paid_on"
                       " FROM rd_tax_cancel a JOIN users b ON a.deal_cd = b.user_id"
                       " WHERE a.cancel_dt >= ? AND a.cancel_dt < ?"),
        {from, to.addDays(1)});
}

} // namespace qeb::taxreports
