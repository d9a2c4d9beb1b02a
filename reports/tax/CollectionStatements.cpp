// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/CollectionStatements.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "reports/tax/StatementFamily.h"

namespace qeb::taxreports {

namespace {

/// The range and cashier condition on @p dateColumn and @p cashierColumn, with its values.
QString where(const StatementRange &range, const char *dateColumn, const char *cashierColumn,
              db::Params &params)
{
    // The end is open and one day later, so the whole last day counts even if the column holds a
    // time: 1 to 31 March becomes >= 1 March and < 1 April. The leading space lets callers write
    // WHERE%1.
    QString sql = QStringLiteral(" %1 >= ? AND %1 < ?").arg(QLatin1String(dateColumn));
    params << range.from << range.to.addDays(1);
    // The values are appended in the order of their question marks. All cashiers need two values,
    // one cashier three.
    if (!range.allCashiers()) {
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(cashierColumn));
        params << range.cashier;
    }
    return sql;
}

// Keeps "no value" apart from zero: a null sum, as SQL gives for no rows, prints as blank and not
// as 0.
QString numberText(const QVariant &value)
{
    return value.isNull() ? QString() : app::plainNumber(value.toDouble());
}

} // namespace

QString dateRangeText(const QDate &from, const QDate &to, const QString &separator)
{
    return app::toDayText(from) + separator + app::toDayText(to);
}

// Opens the bracket that the caller's closing text has to end, so the closing must contain ")".
QString rupeesInWords(double amount, const QString &closing)
{
    return QStringLiteral("(Rs. ") + app::amountToWords(amount, QStringLiteral("Paisa")) + closing;
}

// EXISTS answers with one row, true or false, even when nothing matches, so the scalar can be read
// without a test for an empty result. Cancelled receipts do not count.
bool MiscStatement::anyValid(const StatementRange &range)
{
    db::Params params;
    const QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM tpx_arrear_tax_collection"
                                       " WHERE%1 AND cancel IS NULL)")
                            .arg(where(range, "arrear_dt", "arrear_user_cd", params));
    return m_cnn.scalar(sql, params).toBool();
}

// The aggregate query gives one row even for an empty range: a count of 0 and a null sum. The sum
// stays a QVariant so that numberText() can tell that null from zero. count(arrear_amount) passes
// over receipts whose amount is null.
MiscStatement::Totals MiscStatement::totals(const StatementRange &range)
{
    db::Params params;
    const db::Recordset row = m_cnn.query(
        QStringLiteral("SELECT count(arrear_amount) AS counttotal, sum(arrear_amount) AS exptotal"
                       " FROM tpx_arrear_tax_collection WHERE%1 AND cancel IS NULL")
            .arg(where(range, "arrear_dt", "arrear_user_cd", params)),
        params);
    return {row.integer(QStringLiteral("counttotal")), row.value(QStringLiteral("exptotal"))};
}

// The counterpart of list() and totals(): same range and cashier, but the opposite test on cancel,
// so a receipt falls on one side or the other.
db::Recordset MiscStatement::cancelled(const StatementRange &range)
{
    db::Params params;
    return m_cnn.query(QStringLiteral("SELECT arrear_rcpt_no FROM tpx_arrear_tax_collection"
                                      " WHERE%1 AND cancel IS NOT NULL"
                                      " ORDER BY arrear_rcpt_no, arrear_dt")
                           .arg(where(range, "arrear_dt", "arrear_user_cd", params)),
                       params);
}

// Reads the first column, the receipt number, and puts a comma after each one, including the last:
// receipts 12 and 15 end the text with " 12, 15,". With none, just the caption remains.
QString MiscStatement::cancelledText(const db::Recordset &cancelled)
{
    QString text = QStringLiteral("CANCELLED :  ");
    for (const db::Recordset::Row &row : cancelled.rows())
        text += QLatin1Char(' ') + row.value(0).toString() + QLatin1Char(',');
    return text;
}

// For all cashiers the rows are ordered by cashier first and then by head and receipt. For one
// cashier that key would be the same throughout, so it is left out. Both markers are filled in a
// single call to arg().
db::Recordset MiscStatement::list(const StatementRange &range)
{
    db::Params params;
    return m_cnn.query(
        QStringLiteral("SELECT arrear_user_cd, arrear_rcpt_no, arrear_dt, arrear_regn_no,"
                       " arrear_amount, head FROM tpx_arrear_tax_collection"
                       " WHERE%1 AND cancel IS NULL ORDER BY %2head, arrear_rcpt_no")
            .arg(where(range, "arrear_dt", "arrear_user_cd", params),
                 range.allCashiers() ? QStringLiteral("arrear_user_cd, ") : QString()),
        params);
}

// Returns no report when the range has no valid receipt, even if it has cancelled ones, as those
// appear merely as a line in the footer.
std::optional<report::Report> MiscStatement::detail(const StatementRange &range,
                                                    const StatementHeading &heading)
{
    db::Params params;
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT arrear_user_cd AS slno, head, arrear_rcpt_no, arrear_dt,"
                       " arrear_regn_no, arrear_amount FROM tpx_arrear_tax_collection"
                       " WHERE%1 AND cancel IS NULL ORDER BY slno, arrear_rcpt_no, head")
            .arg(where(range, "arrear_dt", "arrear_user_cd", params)),
        params);
    if (rows.isEmpty())
        return std::nullopt;
    // Queried separately under the same range and cancel condition as the rows, so the count and
    // sum in the footer belong to the receipts printed above.
    const Totals sums = totals(range);
    report::Report printout = report::Report::fromResource(QStringLiteral("taxreports"),
                                                           QStringLiteral("drptArTaxAllCashier"));
    const QString header = QStringLiteral("Section2");
    const QString footer = QStringLiteral("Section5");
    printout.setCaption(header, QStringLiteral("Label1"), heading.caption);
    printout.setCaption(header, QStringLiteral("lblUsr"),
                        range.allCashiers() ? QStringLiteral("User ID")
                                            : QStringLiteral("Sl. No"));
    printout.setCaption(header, QStringLiteral("lblDatedon"),
                        dateRangeText(range.from, range.to, QStringLiteral(" TO ")));
    printout.setCaption(header, QStringLiteral("lbluser"), heading.cashierBox);
    printout.setCaption(footer, QStringLiteral("lblCashCollection"), numberText(sums.sum));
    printout.setCaption(footer, QStringLiteral("lblreceiptCount"), QString::number(sums.count));
    printout.setCaption(footer, QStringLiteral("can"), cancelledText(cancelled(range)));
    // Built from the same sum as the figure above it, so the amount in words and the amount in
    // digits agree.
    printout.setCaption(footer, QStringLiteral("lblInWords"),
                        rupeesInWords(sums.sum.toDouble(), QStringLiteral(" )")));
    printout.setData(rows);
    return printout;
}

// Takes the postal fee out of each receipt's head and gathers it under a head of its own. A
// receipt of 500 with a fee of 30 adds 470 to its head and 30 to "Postal Fee"; one without a fee
// adds its whole amount to its head.
db::Recordset MiscStatement::headWiseRows(const StatementRange &range)
{
    db::Params params;
    const QString condition = where(range, "arrear_dt", "arrear_user_cd", params);
    // The condition stands in both halves of the union, and each copy brings its own question
    // marks, so the values are needed twice in the same order: two become four for all cashiers,
    // three become six for one.
    db::Params twice = params;
    twice << params;
    // For one cashier a blank constant takes the place of the code, which keeps the column order
    // the same for the layout and for headWise(). The cast gives the constant a definite type for
    // grouping.
    const QString cashier =
        range.allCashiers() ? QStringLiteral("arrear_user_cd") : QStringLiteral("' '::text");
    // The inner halves group by cashier, day and head. The outer grouping then joins rows that
    // share all three, so a head already named "Postal Fee" would be merged with the separated
    // fees. GROUP BY 1 means the first selected column, whichever expression was put there.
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
            " GROUP BY slno, head, arrear_dt ORDER BY slno, arrear_dt, head")
            .arg(cashier, condition),
        twice);
}

// One line per cashier, day and head, with a grand total at the foot. For one cashier the rows
// carry a blank in place of the code, so the cashier is named in the header instead.
std::optional<report::Report> MiscStatement::headWise(const StatementRange &range,
                                                      const StatementHeading &heading)
{
    const db::Recordset rows = headWiseRows(range);
    if (rows.isEmpty())
        return std::nullopt;
    // Column 3 is tot. Adding up the rows themselves makes the total match the lines printed: the
    // 470 and 30 of a split receipt come back as 500.
    double total = 0;
    for (const db::Recordset::Row &row : rows.rows())
        total += row.value(3).toDouble();
    report::Report printout =
        report::Report::fromResource(QStringLiteral("taxreports"), QStringLiteral("rptArTaxDept"));
    const QString header = QStringLiteral("Section4");
    printout.setCaption(header, QStringLiteral("Label1"), heading.caption);
    printout.setCaption(header, QStringLiteral("lblusr"),
                        range.allCashiers() ? QStringLiteral("Cashier ID") : QString());
    printout.setCaption(header, QStringLiteral("lbluser"),
                        range.allCashiers() ? QString(CashierList::kAllCashier) : range.cashier);
    printout.setCaption(header, QStringLiteral("lblDatedon"),
                        dateRangeText(range.from, range.to, QStringLiteral(" TO ")));
    printout.setCaption(header, QStringLiteral("lblRTOName"), heading.officeHead);
    printout.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTotal"),
                        app::plainNumber(total));
    printout.setData(rows);
    return printout;
}

// Here the caller decides on the consolidated form, independently of whether the range names one
// cashier; lifetime() derives it from the range instead.
std::optional<report::Report> MiscAccountStatement::additional(const StatementRange &range,
                                                               bool consolidated,
                                                               const StatementHeading &heading)
{
    db::Params params;
    // The tax mode is a fixed text and brings no question mark, so the same condition and values
    // serve both the rows and the sums.
    const QString condition = where(range, "receipt_dt", "usr_cd", params) +
                              QStringLiteral(" AND tax_mode = 'A'");
    // Consolidated gives one row per cashier and day, the other form one row per receipt. There
    // the numbering uses the same order as the rows, so the serial numbers run 1, 2, 3 down the
    // page. A missing part counts as zero in the row total: 500 with no penalty and a fee of 20
    // gives 520.
    const db::Recordset rows =
        consolidated
            ? m_cnn.query(
                  QStringLiteral(
                      "SELECT usr_cd, receipt_dt, count(receipt_no) AS rcptcnt,"
                      " sum(coalesce(amnt, 0)) AS amnt, sum(coalesce(pnlty, 0)) AS pnlty,"
                      " sum(coalesce(service_fee, 0)) AS service_fee,"
                      " sum(coalesce(amnt, 0) + coalesce(pnlty, 0) + coalesce(service_fee, 0))"
                      " AS totfees FROM tpx_misc_account WHERE%1"
                      " GROUP BY usr_cd, receipt_dt ORDER BY usr_cd, receipt_dt")
                      .arg(condition),
                  params)
            : m_cnn.query(
                  QStringLiteral(
                      "SELECT row_number() OVER (ORDER BY receipt_dt, receipt_no) AS slno,"
                      " receipt_no, receipt_dt, reg_no, amnt, pnlty, service_fee,"
                      " coalesce(amnt, 0) + coalesce(pnlty, 0) + coalesce(service_fee, 0)"
                      " AS exptotalall FROM tpx_misc_account WHERE%1"
                      " ORDER BY receipt_dt, receipt_no")
                      .arg(condition),
                  params);
    if (rows.isEmpty())
        return std::nullopt;
    // Without grouping this gives one row over the whole range. The three sums are coalesced, so a
    // column holding nothing but nulls reads as 0. count(amnt) counts the receipts that have an
    // amount.
    const db::Recordset sums = m_cnn.query(
        QStringLiteral("SELECT count(amnt) AS counttotal, coalesce(sum(pnlty), 0) AS exptotalp,"
                       " coalesce(sum(service_fee), 0) AS exptotals,"
                       " coalesce(sum(amnt), 0) AS exptotala FROM tpx_misc_account WHERE%1")
            .arg(condition),
        params);
    const double amount = sums.number(QStringLiteral("exptotala"));
    const double penalty = sums.number(QStringLiteral("exptotalp"));
    const double fees = sums.number(QStringLiteral("exptotals"));
    // Added here from the three sums, so 1000, 100 and 20 give 1120. The same value is printed in
    // digits and in words.
    const double total = amount + penalty + fees;
    report::Report printout = report::Report::fromResource(
        QStringLiteral("taxreports"), consolidated ? QStringLiteral("rptAdArrUserWiseCons")
                                                   : QStringLiteral("rptAddArrTaxUsrWiseDtl"));
    const QString header = QStringLiteral("Section2");
    const QString footer = QStringLiteral("Section5");
    printout.setCaption(header, QStringLiteral("lblRepDate"), app::getServerDateText());
    printout.setCaption(header, QStringLiteral("lblRepTime"), app::getServerTimeText());
    printout.setCaption(header, QStringLiteral("lblOffice"), heading.officeHead);
    printout.setCaption(header, QStringLiteral("LblHeader"), heading.caption);
    printout.setCaption(header, QStringLiteral("lblDatedon"),
                        dateRangeText(range.from, range.to, QStringLiteral(" TO ")));
    printout.setCaption(footer, QStringLiteral("lblCashCollection"), app::plainNumber(total));
    printout.setCaption(footer, QStringLiteral("lblreceiptCount"),
                        sums.text(QStringLiteral("counttotal")));
    printout.setCaption(footer, QStringLiteral("lblInWord"),
                        rupeesInWords(total, QStringLiteral(")")));
    // The two layouts take different captions: the consolidated one shows the three parts of the
    // total, the detailed one names the cashier in its header.
    if (consolidated) {
        printout.setCaption(footer, QStringLiteral("lblAmount"), app::plainNumber(amount));
        printout.setCaption(footer, QStringLiteral("lblPenalty"), app::plainNumber(penalty));
        printout.setCaption(footer, QStringLiteral("lblSrvFees"), app::plainNumber(fees));
    } else {
        printout.setCaption(header, QStringLiteral("lbluser"), heading.cashierBox.trimmed());
    }
    printout.setData(rows);
    return printout;
}

// Works like additional() on the rows of tax mode L, but a range over all cashiers selects the
// consolidated form and a single cashier the detailed one.
std::optional<report::Report> MiscAccountStatement::lifetime(const StatementRange &range,
                                                             const StatementHeading &heading)
{
    db::Params params;
    const QString condition = where(range, "receipt_dt", "usr_cd", params) +
                              QStringLiteral(" AND tax_mode = 'L'");
    const bool consolidated = range.allCashiers();
    // The two statements name their columns differently, for instance arrear and totamt for the
    // row total, because each feeds its own layout. Renaming a column means changing that layout
    // as well. Missing parts are already turned into zeros in both.
    const db::Recordset rows =
        consolidated
            ? m_cnn.query(
                  QStringLiteral(
                      "SELECT usr_cd, receipt_dt, sum(coalesce(amnt, 0)) AS totamount,"
                      " sum(coalesce(pnlty, 0)) AS totpenelty,"
                      " sum(coalesce(service_fee, 0)) AS totserfee, count(*) AS totrcp,"
                      " sum(coalesce(amnt, 0) + coalesce(pnlty, 0) + coalesce(service_fee, 0))"
                      " AS arrear FROM tpx_misc_account WHERE%1"
                      " GROUP BY usr_cd, receipt_dt ORDER BY usr_cd, receipt_dt")
                      .arg(condition),
                  params)
            : m_cnn.query(
                  QStringLiteral(
                      "SELECT row_number() OVER (ORDER BY receipt_dt, receipt_no) AS slno,"
                      " reg_no, usr_cd, receipt_dt, receipt_no, coalesce(amnt, 0) AS amnt,"
                      " coalesce(pnlty, 0) AS pnlty, coalesce(service_fee, 0) AS service_fee,"
                      " coalesce(amnt, 0) + coalesce(pnlty, 0) + coalesce(service_fee, 0)"
                      " AS totamt FROM tpx_misc_account WHERE%1 ORDER BY receipt_dt, receipt_no")
                      .arg(condition),
                  params);
    // Leaves before the total is asked for and the layout loaded. It also means that the sum below
    // covers at least one row and so is not null.
    if (rows.isEmpty())
        return std::nullopt;
    // Adds amount, penalty and fee per receipt with nulls as zero. Without the coalesce, a receipt
    // lacking one part would drop out of the sum entirely.
    const QVariant total = m_cnn.scalar(
        QStringLiteral("SELECT sum(coalesce(amnt, 0) + coalesce(pnlty, 0)"
                       " + coalesce(service_fee, 0)) FROM tpx_misc_account WHERE%1")
            .arg(condition),
        params);
    report::Report printout = report::Report::fromResource(
        QStringLiteral("taxreports"), consolidated ? QStringLiteral("rptConLifetimeReport")
                                                   : QStringLiteral("rptDiffLifetimeReport"));
    const QString header = QStringLiteral("Section2");
    const QString footer = QStringLiteral("Section5");
    printout.setCaption(header, QStringLiteral("lbluser"),
                        consolidated ? QString(CashierList::kAllCashier) : range.cashier);
    printout.setCaption(footer, QStringLiteral("labelTOTAL"), numberText(total));
    printout.setCaption(header, QStringLiteral("lblDatedon"),
                        dateRangeText(range.from, range.to, QStringLiteral(" To ")));
    printout.setCaption(header, QStringLiteral("lblRTOName"), heading.officeHead);
    printout.setCaption(header, QStringLiteral("lblRptDate"), app::getServerDateText());
    printout.setCaption(header, QStringLiteral("lblRptTime"), app::getServerTimeText());
    // Uses the same total as the figure in the footer, so words and digits cannot drift apart.
    printout.setCaption(footer, QStringLiteral("lblInWords"),
                        rupeesInWords(total.toDouble(), QStringLiteral(")")));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::taxreports
