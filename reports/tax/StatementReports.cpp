// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/StatementReports.h"

#include "app/AmountInWords.h"
#include "app/CashierList.h"
#include "app/DayText.h"
#include "app/Today.h"
#include "app/ValueText.h"

namespace qeb::taxreports {

namespace {

// Turns the receipts of a range into the figures, lists and printouts of the tax statements. The
// database reads are left to the gateway; the code here picks the report layout, fills its
// captions and attaches the rows. Each printout reads its rows first and returns nothing when
// there are none, so totals and layouts are not fetched for an empty range. The captions are
// addressed by section and label name, which must match the layout that was loaded. A missing sum
// prints as an empty text through numberText, not as 0.
QString numberText(const QVariant &value)
{
    return value.isNull() ? QString() : app::plainNumber(value.toDouble());
}

} // namespace

QString dateRangeText(const QDate &from, const QDate &to, const QString &separator)
{
    return app::toDayText(from) + separator + app::toDayText(to);
}

// The opening bracket is written here but the closing one is the caller's: @p closing has to bring
// it, as " )" or ")".
QString rupeesInWords(double amount, const QString &closing)
{
    return QStringLiteral("(Rs. ") + app::amountToWords(amount, QStringLiteral("Paisa")) + closing;
}

bool MiscStatementReport::anyValid(const StatementRange &range)
{
    return m_gateway.anyValid(range);
}

MiscStatementReport::Totals MiscStatementReport::totals(const StatementRange &range)
{
    return m_gateway.totals(range);
}

db::Recordset MiscStatementReport::cancelled(const StatementRange &range)
{
    return m_gateway.cancelled(range);
}

// Each number brings its own leading blank and trailing comma, so 101 and 102 give "CANCELLED :
// 101, 102,". Without a cancelled receipt only the heading text is left.
QString MiscStatementReport::cancelledText(const db::Recordset &cancelled)
{
    QString text = QStringLiteral("CANCELLED :  ");
    for (const db::Recordset::Row &row : cancelled.rows())
        text += QLatin1Char(' ') + row.value(0).toString() + QLatin1Char(',');
    return text;
}

db::Recordset MiscStatementReport::list(const StatementRange &range)
{
    return m_gateway.list(range);
}

std::optional<report::Report> MiscStatementReport::detail(const StatementRange &range,
                                                    const StatementHeading &heading)
{
    const db::Recordset rows = m_gateway.detailRows(range);
    if (rows.isEmpty())
        return std::nullopt;
    // The totals and the cancelled numbers come from reads of their own, not from adding up the
    // rows.
    const Totals sums = totals(range);
    report::Report printout = report::Report::fromResource(QStringLiteral("taxreports"),
                                                           QStringLiteral("drptArTaxAllCashier"));
    const QString header = QStringLiteral("Section2");
    const QString footer = QStringLiteral("Section5");
    printout.setCaption(header, QStringLiteral("Label1"), heading.caption);
    // The first column holds the cashier in the rows; only its heading changes with the range.
    printout.setCaption(header, QStringLiteral("lblUsr"),
                        range.allCashiers() ? QStringLiteral("User ID")
                                            : QStringLiteral("Sl. No"));
    printout.setCaption(header, QStringLiteral("lblDatedon"),
                        dateRangeText(range.from, range.to, QStringLiteral(" TO ")));
    printout.setCaption(header, QStringLiteral("lbluser"), heading.cashierBox);
    printout.setCaption(footer, QStringLiteral("lblCashCollection"), numberText(sums.sum));
    printout.setCaption(footer, QStringLiteral("lblreceiptCount"), QString::number(sums.count));
    printout.setCaption(footer, QStringLiteral("can"), cancelledText(cancelled(range)));
    printout.setCaption(footer, QStringLiteral("lblInWords"),
                        rupeesInWords(sums.sum.toDouble(), QStringLiteral(" )")));
    printout.setData(rows);
    return printout;
}

db::Recordset MiscStatementReport::headWiseRows(const StatementRange &range)
{
    return m_gateway.headWiseRows(range);
}

// Prints the rows of headWiseRows() and adds up their total itself, so the printed total agrees
// with the lines above it.
std::optional<report::Report> MiscStatementReport::headWise(const StatementRange &range,
                                                      const StatementHeading &heading)
{
    const db::Recordset rows = headWiseRows(range);
    if (rows.isEmpty())
        return std::nullopt;
    // Column 3 is tot. The postal fees are rows of their own, so they count again here: receipts
    // of 500 and 300 with fees of 20 and 30, under two heads, give 480 + 270 + 50 = 800.
    double total = 0;
    for (const db::Recordset::Row &row : rows.rows())
        total += row.value(3).toDouble();
    report::Report printout =
        report::Report::fromResource(QStringLiteral("taxreports"), QStringLiteral("rptArTaxDept"));
    const QString header = QStringLiteral("Section4");
    printout.setCaption(header, QStringLiteral("Label1"), heading.caption);
    // "lblusr" is the heading of the cashier column and is blanked for a single cashier; "lbluser"
    // below is another label and names the cashier.
    printout.setCaption(header, QStringLiteral("lblusr"),
                        range.allCashiers() ? QStringLiteral("Cashier ID") : QString());
    printout.setCaption(header, QStringLiteral("lbluser"),
                        range.allCashiers() ? QString(app::CashierList::kAllCashier)
                                            : range.cashier);
    printout.setCaption(header, QStringLiteral("lblDatedon"),
                        dateRangeText(range.from, range.to, QStringLiteral(" TO ")));
    printout.setCaption(header, QStringLiteral("lblRTOName"), heading.officeHead);
    printout.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTotal"),
                        app::plainNumber(total));
    printout.setData(rows);
    return printout;
}

// @p consolidated selects the query and the layout together. Both have to change as a pair, since
// the layout prints the columns of that query.
std::optional<report::Report> MiscAccountStatementReport::additional(const StatementRange &range,
                                                               bool consolidated,
                                                               const StatementHeading &heading)
{
    const db::Recordset rows = m_gateway.additionalRows(range, consolidated);
    if (rows.isEmpty())
        return std::nullopt;
    const db::Recordset sums = m_gateway.additionalSums(range);
    // The three sums are kept apart for the consolidated footer and added for the grand total:
    // 1000 of tax, 200 of penalty and 50 of fees give 1250, in figures and in words.
    const double amount = sums.number(QStringLiteral("exptotala"));
    const double penalty = sums.number(QStringLiteral("exptotalp"));
    const double fees = sums.number(QStringLiteral("exptotals"));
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
    // The two layouts are given different labels: the consolidated one the three partial sums, the
    // detailed one the cashier box's text without outer blanks.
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

// Unlike additional(), it takes no flag: the range alone decides between the consolidated and the
// per-receipt form.
std::optional<report::Report> MiscAccountStatementReport::lifetime(const StatementRange &range,
                                                             const StatementHeading &heading)
{
    const bool consolidated = range.allCashiers();
    const db::Recordset rows = m_gateway.lifetimeRows(range, consolidated);
    if (rows.isEmpty())
        return std::nullopt;
    // Kept as a QVariant so that numberText() can still tell a missing total from a real 0.
    const QVariant total = m_gateway.lifetimeTotal(range);
    report::Report printout = report::Report::fromResource(
        QStringLiteral("taxreports"), consolidated ? QStringLiteral("rptConLifetimeReport")
                                                   : QStringLiteral("rptDiffLifetimeReport"));
    const QString header = QStringLiteral("Section2");
    const QString footer = QStringLiteral("Section5");
    // For all cashiers range.cashier is empty, so the label needs the fixed text instead.
    printout.setCaption(header, QStringLiteral("lbluser"),
                        consolidated ? QString(app::CashierList::kAllCashier) : range.cashier);
    printout.setCaption(footer, QStringLiteral("labelTOTAL"), numberText(total));
    printout.setCaption(header, QStringLiteral("lblDatedon"),
                        dateRangeText(range.from, range.to, QStringLiteral(" To ")));
    printout.setCaption(header, QStringLiteral("lblRTOName"), heading.officeHead);
    printout.setCaption(header, QStringLiteral("lblRptDate"), app::getServerDateText());
    printout.setCaption(header, QStringLiteral("lblRptTime"), app::getServerTimeText());
    printout.setCaption(footer, QStringLiteral("lblInWords"),
                        rupeesInWords(total.toDouble(), QStringLiteral(")")));
    // The rows go in whole; the captions above hold only what the rows do not carry.
    printout.setData(rows);
    return printout;
}

} // namespace qeb::taxreports
