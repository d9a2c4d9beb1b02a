// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfCashierStatementReport.h"

#include "app/AmountInWords.h"
#include "app/ValueText.h"
#include "reports/enforcement/EnfReportStatementGateway.h"

namespace qeb::enforcementreports {

// Builds the cashier statement in a single call, from reading the lines through the statement
// gateway to the filled rptEnfCollectionAll printout. The two helpers hold no state and need no
// database: one adds up the amounts, the other words the line of cancelled receipts. The rows must
// carry a column named total, which is looked up once before the loop.
double EnfCashierStatementReport::total(const db::Recordset &rows)
{
    const int column = rows.fieldIndex(QStringLiteral("total"));
    double sum = 0;
    for (const auto &row : rows.rows())
        sum += row.at(column).toDouble();
    return sum;
}

// Starts from the fixed label and appends to it, so an empty list leaves the label alone. Receipts
// 15 and 16 add " 15, 16," to it, the last comma included.
QString EnfCashierStatementReport::cancelledLine(const QStringList &receipts)
{
    QString line = QStringLiteral("CANCELLED  RECEIPT.NO. :   ");
    for (const QString &receipt : receipts)
        line += QLatin1Char(' ') + receipt + QLatin1Char(',');
    return line;
}

std::optional<report::Report> EnfCashierStatementReport::fill(EnfReportStatementGateway &statements,
                                                              const QDate &from, const QDate &to,
                                                              const QString &cashier,
                                                              const QString &dealingAssistant,
                                                              const QString &officeHead)
{
    const db::Recordset rows =
        statements.cashierLines(from, to, cashier, EnfReportStatementGateway::Lines::Printed);
    // Returns before the cancelled receipts are read, so a period that has cancelled receipts but
    // no printed lines gives no statement.
    if (rows.isEmpty())
        return std::nullopt;
    // One sum serves both the figure and the words, which therefore cannot disagree about the
    // amount.
    const double sum = total(rows);
    report::Report printout = report::Report::fromResource(QStringLiteral("enforcementreports"),
                                                           QStringLiteral("rptEnfCollectionAll"));
    printout.setCaption(QStringLiteral("lbluser"), dealingAssistant);
    printout.setCaption(QStringLiteral("lblFrDt"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    // Uses the same dates and cashier as the lines above, so both parts of the statement cover one
    // selection.
    printout.setCaption(QStringLiteral("lblCLIST"),
                        cancelledLine(statements.cancelledReceipts(from, to, cashier)));
    printout.setCaption(QStringLiteral("lblreceiptCount"),
                        QString::number(rows.recordCount()));
    printout.setCaption(QStringLiteral("lblCashCollection"), app::plainNumber(sum));
    // The opening bracket is part of the prefix and the closing one is added after the words; both
    // are needed for a balanced caption.
    printout.setCaption(QStringLiteral("lblInWords"),
                        QStringLiteral("( Rs. ") + app::amountToWords(sum, QStringLiteral("Paisa"))
                            + QLatin1Char(')'));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::enforcementreports
