// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/RoadTaxStatementGateway.h"

#include "platform/db/Connection.h"

namespace qeb::taxreports {

namespace {

/// The range and cashier condition on @p dateColumn and @p cashierColumn, with its values.
QString where(const StatementRange &range, const char *dateColumn, const char *cashierColumn,
              db::Params &params)
{
    // Builds and runs the statement queries: arrear collections from tpx_arrear_tax_collection,
    // additional and lifetime tax from tpx_misc_account. The SQL of each read carries a %1 mark
    // where the range and cashier condition goes; onCollection() and onAccount() build that
    // condition, put it in and run the query with its values. Condition text and values grow side
    // by side, so placeholders and params must keep the same order. Column names go into the text
    // as literals from this code, while days, cashier and mode are bound. The connection is the
    // only state, so the reads can run in any order.
    QString sql = QStringLiteral(" %1 >= ? AND %1 < ?").arg(QLatin1String(dateColumn));
    // The end is exclusive and one day on, so the whole last day counts: to = 31 March binds 1
    // April.
    params << range.from << range.to.addDays(1);
    // For all cashiers neither text nor value is added, which leaves two bound values instead of
    // three.
    if (!range.allCashiers()) {
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(cashierColumn));
        params << range.cashier;
    }
    return sql;
}

/// The range, cashier and tax mode condition on tpx_misc_account, with its values.
QString accountWhere(const StatementRange &range, const QString &mode, db::Params &params)
{
    // The mode comes last in both text and values: from, the day after to, the cashier if there is
    // one, then the mode.
    const QString sql = where(range, "receipt_dt", "usr_cd", params);
    params << mode;
    return sql + QStringLiteral(" AND tax_mode = ?");
}

} // namespace

db::Recordset RoadTaxStatementGateway::onCollection(const StatementRange &range,
                                                    const QString &sql)
{
    db::Params params;
    // The condition starts with a blank, which is why the statements write WHERE%1 without one.
    // arg() replaces every %1, but the values are bound once, so a statement passed here may carry
    // the mark only once; headWiseRows() needs it twice and builds its own query.
    const QString condition = where(range, "arrear_dt", "arrear_user_cd", params);
    return m_cnn.query(sql.arg(condition), params);
}

db::Recordset RoadTaxStatementGateway::onAccount(const StatementRange &range, const QString &mode,
                                                 const QString &sql)
{
    db::Params params;
    // As in onCollection(), the mark may appear only once. The tax mode is part of the condition,
    // so the statements need not test it themselves.
    const QString condition = accountWhere(range, mode, params);
    return m_cnn.query(sql.arg(condition), params);
}

bool RoadTaxStatementGateway::anyValid(const StatementRange &range)
{
    // Uses the same condition as list() and detailRows(), so a true answer means those have lines
    // to show for the same data. LIMIT 1 is enough because only existence matters.
    return !onCollection(range, QStringLiteral("SELECT 1 FROM tpx_arrear_tax_collection"
                                               " WHERE%1 AND cancel IS NULL LIMIT 1"))
                .isEmpty();
}

StatementTotals RoadTaxStatementGateway::totals(const StatementRange &range)
{
    // count(arrear_amount) skips lines with no amount: 100, empty and 50 give a count of 2 and a
    // sum of 150. With no lines at all the count is 0 but the sum is NULL, so exptotal is handed
    // on as the value read and not as a number.
    const db::Recordset row = onCollection(
        range,
        QStringLiteral("SELECT count(arrear_amount) AS counttotal, sum(arrear_amount) AS exptotal"
                       " FROM tpx_arrear_tax_collection WHERE%1 AND cancel IS NULL"));
    return {row.integer(QStringLiteral("counttotal")), row.value(QStringLiteral("exptotal"))};
}

db::Recordset RoadTaxStatementGateway::cancelled(const StatementRange &range)
{
    // Whatever cancel holds, being set marks the line as cancelled. The other collection reads ask
    // for IS NULL, so a line falls on exactly one side.
    return onCollection(range, QStringLiteral("SELECT arrear_rcpt_no FROM tpx_arrear_tax_collection"
                                              " WHERE%1 AND cancel IS NOT NULL"
                                              " ORDER BY arrear_rcpt_no, arrear_dt"));
}

db::Recordset RoadTaxStatementGateway::list(const StatementRange &range)
{
    // One cashier's code is the same on every line, so it joins the sort only when all cashiers
    // are listed, to keep each one's lines together. The brackets around the choice are needed
    // because + binds tighter than ?:.
    return onCollection(range,
                        QStringLiteral("SELECT arrear_user_cd, arrear_rcpt_no, arrear_dt,"
                                       " arrear_regn_no, arrear_amount, head"
                                       " FROM tpx_arrear_tax_collection"
                                       " WHERE%1 AND cancel IS NULL ORDER BY ")
                            + (range.allCashiers() ? QStringLiteral("arrear_user_cd, ") : QString())
                            + QStringLiteral("head, arrear_rcpt_no"));
}

db::Recordset RoadTaxStatementGateway::detailRows(const StatementRange &range)
{
    // The cashier code travels under the name slno. ORDER BY slno refers to that output name, so
    // the rows sort by cashier, not by a running number.
    return onCollection(range,
                        QStringLiteral("SELECT arrear_user_cd AS slno, head, arrear_rcpt_no,"
                                       " arrear_dt, arrear_regn_no, arrear_amount"
                                       " FROM tpx_arrear_tax_collection WHERE%1 AND cancel IS NULL"
                                       " ORDER BY slno, arrear_rcpt_no, head"));
}

db::Recordset RoadTaxStatementGateway::headWiseRows(const StatementRange &range)
{
    db::Params params;
    const QString condition = where(range, "arrear_dt", "arrear_user_cd", params);
    // The condition stands in both halves of the UNION, so its values are bound twice in the same
    // order: from, the day after to, cashier, and then those three again.
    db::Params twice = params;
    twice << params;
    // For one cashier slno is a constant blank, so the column exists in both cases. GROUP BY 1 in
    // the halves names it by position and so works for the column and the constant alike.
    const QString cashier =
        range.allCashiers() ? QStringLiteral("arrear_user_cd") : QStringLiteral("' '::text");
    // Splits the postal fee from its head: a line of 500 with a fee of 40 adds 460 to the head and
    // 40 to 'Postal Fee', so the day still sums to 500. The inner coalesce matters because
    // subtracting a NULL fee would turn the whole amount into NULL and then 0. The outer sum
    // merges the second half with any stored head that is itself called 'Postal Fee'.
    return m_cnn.query(
        QStringLiteral(
            "SELECT slno, head, arrear_dt, sum(tot) AS tot FROM ("
            " SELECT %1 AS slno, head, arrear_dt,"
            "  sum(coalesce(arrear_amount - coalesce(pfeeamount, 0), 0)) AS tot"
            "  FROM tpx_arrear_tax_collection WHERE%2 AND cancel IS NULL"
            "  GROUP BY 1, arrear_dt, head"
            " UNION ALL"
            " SELECT %1 AS slno, 'Postal Fee' AS head, arrear_dt,"
            "  sum(coalesce(pfeeamount, 0)) AS tot"
            "  FROM tpx_arrear_tax_collection WHERE%2 AND cancel IS NULL AND pfeeamount > 0"
            "  GROUP BY 1, arrear_dt) a"
            " GROUP BY slno, head, arrear_dt%3")
            .arg(cashier, condition,
                 // One cashier's lines come as the database gives them; all cashiers' by
                 // cashier, day and head.
                 range.allCashiers() ? QStringLiteral(" ORDER BY slno, arrear_dt, head")
                                     : QString()),
        twice);
}

db::Recordset RoadTaxStatementGateway::additionalRows(const StatementRange &range,
                                                      bool consolidated)
{
    // The consolidated form gives a row per cashier and receipt_dt, and count(receipt_no) passes
    // over receipts without a number. The detailed form leaves the amounts as stored and coalesces
    // only in the total: 300, an empty penalty and a fee of 20 show the gap but total 320.
    return onAccount(
        range, QStringLiteral("A"),
        consolidated
            ? QStringLiteral(
                  "SELECT usr_cd, receipt_dt, count(receipt_no) AS rcptcnt,"
                  " sum(coalesce(amnt, 0)) AS amnt, sum(coalesce(pnlty, 0)) AS pnlty,"
                  " sum(coalesce(service_fee, 0)) AS service_fee,"
                  " sum(coalesce(amnt, 0) + coalesce(pnlty, 0) + coalesce(service_fee, 0))"
                  " AS totfees FROM tpx_misc_account WHERE%1"
                  " GROUP BY usr_cd, receipt_dt ORDER BY usr_cd, receipt_dt")
            // The receipts as the table gives them, numbered in that order.
            : QStringLiteral(
                  "SELECT row_number() OVER () AS slno,"
                  " receipt_no, receipt_dt, reg_no, amnt, pnlty, service_fee,"
                  " coalesce(amnt, 0) + coalesce(pnlty, 0) + coalesce(service_fee, 0)"
                  " AS exptotalall FROM tpx_misc_account WHERE%1"));
}

db::Recordset RoadTaxStatementGateway::additionalSums(const StatementRange &range)
{
    // Here coalesce stands outside each sum, since sum() skips NULLs by itself but gives NULL over
    // no rows. A range without receipts therefore still returns one row, with zeros.
    return onAccount(
        range, QStringLiteral("A"),
        QStringLiteral("SELECT count(amnt) AS counttotal, coalesce(sum(pnlty), 0) AS exptotalp,"
                       " coalesce(sum(service_fee), 0) AS exptotals,"
                       " coalesce(sum(amnt), 0) AS exptotala FROM tpx_misc_account WHERE%1"));
}

db::Recordset RoadTaxStatementGateway::lifetimeRows(const StatementRange &range, bool consolidated)
{
    // count(*) takes in receipts without a number, unlike the count in additionalRows(). In the
    // detailed form ctid is the row's physical place in PostgreSQL; it changes when the row is
    // updated, so slno is no lasting key for a receipt.
    return onAccount(
        range, QStringLiteral("L"),
        consolidated
            ? QStringLiteral(
                  "SELECT usr_cd, receipt_dt, sum(coalesce(amnt, 0)) AS totamount,"
                  " sum(coalesce(pnlty, 0)) AS totpenelty,"
                  " sum(coalesce(service_fee, 0)) AS totserfee, count(*) AS totrcp,"
                  " sum(coalesce(amnt, 0) + coalesce(pnlty, 0) + coalesce(service_fee, 0))"
                  " AS arrear FROM tpx_misc_account WHERE%1"
                  " GROUP BY usr_cd, receipt_dt ORDER BY usr_cd, receipt_dt")
            // Numbered in the order the table holds the receipts, before they are sorted,
            // so the numbers need not run 1, 2, 3 down the page.
            : QStringLiteral(
                  "SELECT row_number() OVER (ORDER BY ctid) AS slno,"
                  " reg_no, usr_cd, receipt_dt, receipt_no, coalesce(amnt, 0) AS amnt,"
                  " coalesce(pnlty, 0) AS pnlty, coalesce(service_fee, 0) AS service_fee,"
                  " coalesce(amnt, 0) + coalesce(pnlty, 0) + coalesce(service_fee, 0)"
                  " AS totamt FROM tpx_misc_account WHERE%1 ORDER BY receipt_dt, receipt_no"));
}

QVariant RoadTaxStatementGateway::lifetimeTotal(const StatementRange &range)
{
    // Coalescing inside the sum keeps a receipt's tax when its penalty is empty. Over no receipts
    // the sum is NULL and is returned like that, where additionalSums() gives 0, so callers must
    // allow for an empty value.
    return onAccount(range, QStringLiteral("L"),
                     QStringLiteral("SELECT sum(coalesce(amnt, 0) + coalesce(pnlty, 0)"
                                    " + coalesce(service_fee, 0)) AS total"
                                    " FROM tpx_misc_account WHERE%1"))
        .value(QStringLiteral("total"));
}

} // namespace qeb::taxreports
