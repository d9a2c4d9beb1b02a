// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/MviFeeReport.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::cash {

std::optional<report::Report> MviFeeReport::fill(db::Connection &connection, const QDate &from,
                                                 const QDate &to, const QString &officeHead)
{
    // One statement: the lines, the fitness totals and the grand totals beside each line.
    const db::Recordset lines = connection.query(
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
    if (lines.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("cash"), QStringLiteral("rptCollMVIFee"));
    printout.setCaption(QStringLiteral("lblFitnessFee"),
                        lines.text(QStringLiteral("fitness_fee")));
    printout.setCaption(QStringLiteral("lblFitnessFine"),
                        lines.text(QStringLiteral("fitness_fine")));
    printout.setCaption(QStringLiteral("lblTotalFee"),
                        lines.text(QStringLiteral("total_fee")));
    printout.setCaption(QStringLiteral("lblTotalFine"),
                        lines.text(QStringLiteral("total_fine")));
    printout.setCaption(QStringLiteral("lblFrDt"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setData(lines);
    return printout;
}

} // namespace qeb::cash
