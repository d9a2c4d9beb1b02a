// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfStatementReport.h"

#include "app/AmountInWords.h"
#include "desks/enforcement/EnfCashierDayGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/report/Report.h"

namespace qeb::enforcement {

// Gathers a cashier's receipts of one day into a Statement and then turns that Statement into the
// printable report. statement() reads the count, cash, cancelled numbers and lines; fill() does no
// reading of its own, so what it prints is what the Statement holds. The two text helpers word the
// cancelled list and the cash for it.
QString EnfStatementReport::Statement::cancelledLine() const
{
    QString line = QStringLiteral("CANCELLED :   ");
    // Each number brings its own blank and comma, so A1 and A2 end the line as " A1, A2,"; with
    // none cancelled the label stands alone.
    for (const QString &number : cancelled)
        line += QLatin1Char(' ') + number + QLatin1Char(',');
    return line;
}

QString EnfStatementReport::Statement::cashText() const
{
    return plainNumber(cash);
}

EnfStatementReport::Statement EnfStatementReport::statement(EnfCashierDayGateway &receipts,
                                                            const QString &cashier,
                                                            const QDate &day)
{
    Statement s;
    // Declared outside the lambda because the rows are formatted after the joint read has ended.
    db::Recordset details;
    // The count, the cash and the lines are of the same receipts.
    receipts.readAsOneView([&] {
        const EnfCashierDayGateway::Totals totals = receipts.totals(cashier, day);
        s.receiptCount = totals.receiptCount;
        s.cash = totals.cash;
        // Only column 0 is kept, so the query has to give the receipt number first.
        s.cancelled = firstColumn(receipts.cancelledReceipts(cashier, day));
        details = receipts.receipts(cashier, day);
    });
    QVector<report::ReportData::Row> rows;
    rows.reserve(details.recordCount());
    for (const auto &row : details.rows()) {
        report::ReportData::Row r = row;
        // Index 5 is the column named "tot" below; a NULL there reads as 0.
        r[5] = plainNumber(row.at(5).toDouble());
        rows << r;
    }
    s.rows = report::ReportData(
        {QStringLiteral("SLNO"), QStringLiteral("receipt_no"), QStringLiteral("regn_no"),
         QStringLiteral("enf_no"), QStringLiteral("fees_head"), QStringLiteral("tot")},
        rows);
    return s;
}

report::Report EnfStatementReport::fill(const Statement &s, const QString &cashier,
                                        const QDate &day, const QString &officeHead)
{
    report::Report r = report::Report::fromResource(QStringLiteral("enforcement"),
                                                    QStringLiteral("rptEnfCollectionIndividual"));
    r.setCaption(QStringLiteral("lblDatedon"), app::valueText(day));
    r.setCaption(QStringLiteral("lbluser"), cashier);
    r.setCaption(QStringLiteral("lblRTOName"), officeHead);
    r.setCaption(QStringLiteral("lblCLIST"), s.cancelledLine());
    r.setCaption(QStringLiteral("lblreceiptCount"), QString::number(s.receiptCount));
    r.setCaption(QStringLiteral("lblCashCollection"), s.cashText());
    // The words are made from the number itself, not from the text of the cash caption.
    r.setCaption(QStringLiteral("lblInWords"),
                 QStringLiteral("( Rs. ") + app::amountToWords(s.cash, QStringLiteral("Paisa"))
                     + QStringLiteral(")"));
    r.setData(s.rows);
    return r;
}

} // namespace qeb::enforcement
