// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/RoadTaxReports.h"

#include "app/DayText.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::taxreports {

db::Recordset TaxPendingReport::counts(db::Connection &connection, const QDate &from,
                                       const QDate &to)
{
    // Only the latest clearance of a vehicle counts. NOT EXISTS keeps a NULL in an exclusion
    // list harmless.
    return connection.query(
        QStringLiteral(
            "WITH ended AS (SELECT regn_no FROM tax_clear GROUP BY regn_no"
            "  HAVING max(clear_to) >= ? AND max(clear_to) < ?)"
            " SELECT c.cl_desc AS cldsc, count(*) AS cnt"
            " FROM ended e JOIN owner a ON a.regn_no = e.regn_no"
            " JOIN vhclass_cd c ON a.vh_class = c.class_cd"
            " WHERE NOT EXISTS (SELECT 1 FROM rc_cancel x WHERE x.regn_no = a.regn_no)"
            " AND NOT EXISTS (SELECT 1 FROM noc x WHERE x.regn_no = a.regn_no)"
            " AND NOT EXISTS (SELECT 1 FROM re_assign x WHERE x.old_regn_no = a.regn_no)"
            " AND NOT EXISTS (SELECT 1 FROM veh_conversion x WHERE x.old_regn_no = a.regn_no)"
            " GROUP BY c.cl_desc ORDER BY c.cl_desc"),
        {from, to.addDays(1)});
}

std::optional<report::Report> TaxPendingReport::fill(db::Connection &connection,
                                                     const QDate &from, const QDate &to,
                                                     const QString &officeHead)
{
    const db::Recordset rows = counts(connection, from, to);
    if (rows.isEmpty())
        return std::nullopt;
    double total = 0;
    for (const db::Recordset::Row &row : rows.rows())
        total += row.value(1).toDouble();
    report::Report printout =
        report::Report::fromResource(QStringLiteral("taxreports"), QStringLiteral("rptTaxPending"));
    printout.setCaption(QStringLiteral("Section4"), QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("Section4"), QStringLiteral("lblDtTax"),
                        QStringLiteral("From - %1 To - %2")
                            .arg(app::toDayText(from), app::toDayText(to)));
    printout.setCaption(QStringLiteral("Section4"), QStringLiteral("lblToDay"),
                        connection.serverToday().toString(QStringLiteral("dd-MM-yyyy")));
    printout.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTotReg"),
                        app::plainNumber(total));
    printout.setData(rows);
    return printout;
}

db::Recordset RoadTaxReport::lines(db::Connection &connection, const RoadTaxCriteria &criteria)
{
    QString sql = QStringLiteral(
        "SELECT r_reg_no AS a, tax_amt AS b, fine AS c, recp_no AS d, tax_from AS f,"
        " tax_upto AS g, deal_cd AS h, recp_dt AS e FROM rd_tax WHERE 1 = 1");
    db::Params params;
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
    sql += QStringLiteral(" ORDER BY r_reg_no, recp_dt, recp_no");
    return connection.query(sql, params);
}

std::optional<report::Report> RoadTaxReport::fill(db::Connection &connection,
                                                  const RoadTaxCriteria &criteria,
                                                  const QString &officeHead)
{
    const db::Recordset rows = lines(connection, criteria);
    if (rows.isEmpty())
        return std::nullopt;
    // An empty amount counts 0.
    double tax = 0;
    double fine = 0;
    for (const db::Recordset::Row &row : rows.rows()) {
        tax += row.value(1).toDouble();
        fine += row.value(2).toDouble();
    }
    report::Report printout =
        report::Report::fromResource(QStringLiteral("taxreports"), QStringLiteral("rptRdTax"));
    const QString header = QStringLiteral("Section2");
    printout.setCaption(header, QStringLiteral("lblRepCriteria"),
                        QStringLiteral("REPORT CRITERIA :\r\n") + criteria.text);
    printout.setCaption(header, QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(header, QStringLiteral("lblRptDate"), app::getServerDateText());
    printout.setCaption(header, QStringLiteral("lblRptTime"), app::getServerTimeText());
    const QString footer = QStringLiteral("Section5");
    printout.setCaption(footer, QStringLiteral("lblTot"), QString::number(rows.recordCount()));
    printout.setCaption(footer, QStringLiteral("lblTotAmt"), app::plainNumber(tax));
    printout.setCaption(footer, QStringLiteral("lblTotFine"), app::plainNumber(fine));
    printout.setCaption(footer, QStringLiteral("lblTotAll"), app::plainNumber(tax + fine));
    printout.setData(rows);
    return printout;
}

db::Recordset CancelledTaxTokens::repeated(db::Connection &connection, const QDate &from,
                                           const QDate &to)
{
    return connection.query(
        QStringLiteral("SELECT r_reg_no, tax_amt, fine, recp_no, recp_dt, tax_from, tax_upto,"
                       " deal_cd, reason, cancel_dt, pur_cd FROM"
                       " (SELECT c.*, count(*) OVER (PARTITION BY c.r_reg_no) AS lines"
                       "  FROM rd_tax_cancel c WHERE c.cancel_dt >= ? AND c.cancel_dt < ?) x"
                       " WHERE lines >= 2 ORDER BY r_reg_no, cancel_dt, recp_no"),
        {from, to.addDays(1)});
}

db::Recordset CancelledTaxTokens::monitor(db::Connection &connection, const QDate &from,
                                          const QDate &to)
{
    return connection.query(
        QStringLiteral("SELECT a.r_reg_no, a.cancel_dt, b.comments,"
                       " (SELECT min(r.recp_dt) FROM rd_tax r WHERE r.r_reg_no = a.r_reg_no"
                       "   AND r.recp_dt >= date_trunc('day', a.cancel_dt)"
                       "   AND r.recp_dt < date_trunc('day', a.cancel_dt) + interval '61 days')"
                       " AS paid_on"
                       " FROM rd_tax_cancel a JOIN users b ON a.deal_cd = b.user_id"
                       " WHERE a.cancel_dt >= ? AND a.cancel_dt < ?"
                       " ORDER BY a.cancel_dt, a.r_reg_no, a.recp_no"),
        {from, to.addDays(1)});
}

} // namespace qeb::taxreports
