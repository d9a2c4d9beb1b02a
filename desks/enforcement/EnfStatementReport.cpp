// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfStatementReport.h"

#include "app/AmountInWords.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"

#include <QLocale>

namespace qeb::enforcement {

QString EnfStatementReport::Statement::cancelledLine() const
{
    QString line = QStringLiteral("CANCELLED :   ");
    for (const QString &number : cancelled)
        line += QLatin1Char(' ') + number + QLatin1Char(',');
    return line;
}

QString EnfStatementReport::Statement::cashText() const
{
    return plainNumber(cash);
}

bool EnfStatementReport::hasReceipts(const QString &cashier, const QDate &day)
{
    return !m_cnn
                .query(QStringLiteral("SELECT 1 FROM tpx_enforcement_trans WHERE cashier_cd = ?"
                                      " AND receipt_dt >= ? AND receipt_dt < ? LIMIT 1"),
                       {cashier, day, day.addDays(1)})
                .isEmpty();
}

EnfStatementReport::Statement EnfStatementReport::statement(const QString &cashier,
                                                            const QDate &day)
{
    const db::Params params{cashier, day, day.addDays(1)};
    Statement s;
    const db::Recordset totals = m_cnn.query(
        QStringLiteral("SELECT count(enf_no) AS counttotal, coalesce(sum(tax_amnt), 0)"
                       " + coalesce(sum(penalty), 0) + coalesce(sum(fee_amnt), 0)"
                       " + coalesce(sum(fine), 0) + coalesce(sum(service_fee), 0) AS cash"
                       " FROM tpx_enforcement_trans"
                       " WHERE cashier_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"),
        params);
    s.receiptCount = totals.integer(QStringLiteral("counttotal"));
    s.cash = totals.number(QStringLiteral("cash"));

    const db::Recordset cancels = m_cnn.query(
        QStringLiteral("SELECT receipt_no FROM tpx_enforcement_receipt_cancel"
                       " WHERE cashier_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"
                       " ORDER BY cancel_dt, length(receipt_no), receipt_no"),
        params);
    for (const auto &row : cancels.rows())
        s.cancelled << row.at(0).toString();

    // Receipts in the order they were issued from the book.
    const db::Recordset details = m_cnn.query(
        QStringLiteral("SELECT row_number() OVER (ORDER BY length(receipt_no), receipt_no)"
                       " AS slno, receipt_no, regn_no, enf_no, fees_head,"
                       " coalesce(tax_amnt, 0) + coalesce(penalty, 0) + coalesce(fee_amnt, 0)"
                       " + coalesce(fine, 0) + coalesce(service_fee, 0) AS tot"
                       " FROM tpx_enforcement_trans"
                       " WHERE cashier_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"
                       " ORDER BY slno"),
        params);
    QVector<report::ReportData::Row> rows;
    rows.reserve(details.recordCount());
    for (const auto &row : details.rows()) {
        report::ReportData::Row r = row;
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
    r.setCaption(QStringLiteral("lblDatedon"),
                 QLocale::c().toString(day, QStringLiteral("dd.MM.yyyy")));
    r.setCaption(QStringLiteral("lbluser"), cashier);
    r.setCaption(QStringLiteral("lblRTOName"), officeHead);
    r.setCaption(QStringLiteral("lblCLIST"), s.cancelledLine());
    r.setCaption(QStringLiteral("lblreceiptCount"), QString::number(s.receiptCount));
    r.setCaption(QStringLiteral("lblCashCollection"), s.cashText());
    r.setCaption(QStringLiteral("lblInWords"),
                 QStringLiteral("( Rs. ") + app::amountToWords(s.cash, QStringLiteral("Paisa"))
                     + QStringLiteral(")"));
    r.setData(s.rows);
    return r;
}

} // namespace qeb::enforcement
