// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfCashierStatement.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "reports/enforcement/EnfReportSql.h"
#include "reports/enforcement/EnfStatementParts.h"

namespace qeb::enforcementreports {

// Reads the enforcement payments of a period with one query and prints them as a cashier's account
// statement. The query computes a total per line under the alias total, and fill adds up that same
// column for the collection figure, so the alias and the name used in fill must stay equal. The
// caller passes the rows from one step to the next and supplies the text about cancelled receipts
// ready made.
db::Recordset EnfCashierStatement::rows(db::Connection &connection, const QDate &from,
                                        const QDate &to, const QString &cashier)
{
    const QString name = sql::userName("b", "a.cashier_cd");
    // The name expression fills both %1 places, so lines are numbered and shown by the same
    // cashier name. Each amount needs its coalesce, since one null would make the whole sum null:
    // tax 100, penalty null and fee 50 give 150. The left join keeps payments whose cashier has no
    // users row. The bound values follow the order of the placeholders, the period of %2 first; a
    // to date of 31 March is bound as 1 April. The cashier is bound twice, for the null test and
    // for the comparison.
    return connection.query(
        QStringLiteral("SELECT row_number() OVER (ORDER BY a.receipt_dt, a.enf_no, %1) AS rownum,"
                       " a.enf_no, a.regn_no, a.receipt_no, a.receipt_dt::date AS receipt_dt,"
                       " a.fees_head, %1 AS cashier,"
                       " coalesce(a.tax_amnt, 0) + coalesce(a.penalty, 0) + coalesce(a.fee_amnt, 0)"
                       " + coalesce(a.fine, 0) + coalesce(a.service_fee, 0) AS total"
                       " FROM tpx_enforcement_trans a LEFT JOIN users b ON b.user_id = a.cashier_cd"
                       " WHERE %2 AND (?::varchar IS NULL OR a.cashier_cd = ?::varchar)"
                       " ORDER BY 1")
            .arg(name, sql::paidIn()),
        {from, to.addDays(1), cashier, cashier});
}

report::Report EnfCashierStatement::fill(const db::Recordset &rows, const QDate &from,
                                         const QDate &to, const QString &dealingAssistant,
                                         const QString &officeHead, const QString &cancelledLine)
{
    // Computed once, so that the amount in figures and the amount in words below come from the
    // same value.
    const double total = EnfStatementParts::columnTotal(rows, QStringLiteral("total"));
    report::Report printout = report::Report::fromResource(QStringLiteral("enforcementreports"),
                                                           QStringLiteral("rptEnfCollectionAll"));
    printout.setCaption(QStringLiteral("lbluser"), dealingAssistant);
    printout.setCaption(QStringLiteral("lblFrDt"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblCLIST"), cancelledLine);
    // Counts lines of the recordset, not distinct receipt numbers.
    printout.setCaption(QStringLiteral("lblreceiptCount"),
                        QString::number(rows.recordCount()));
    printout.setCaption(QStringLiteral("lblCashCollection"), app::plainNumber(total));
    printout.setCaption(QStringLiteral("lblInWords"),
                        EnfStatementParts::inWords(QStringLiteral("( Rs. "), total));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::enforcementreports
