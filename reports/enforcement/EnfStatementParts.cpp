// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfStatementParts.h"

#include "app/AmountInWords.h"
#include "platform/db/Connection.h"

namespace qeb::enforcementreports {

// Unlike EnfReportStatementGateway::cancelledReceipts, the numbers come in order of cancelling,
// then by number. Receipts 101 and 102 end the line with " 101, 102,", the last comma included;
// with none cancelled, the heading alone is returned.
QString EnfStatementParts::cancelledLine(db::Connection &connection, const QDate &from,
                                         const QDate &to, const QString &cashier)
{
    const db::Recordset rows = connection.query(
        QStringLiteral("SELECT receipt_no FROM tpx_enforcement_receipt_cancel"
                       " WHERE receipt_dt >= ?::date AND receipt_dt < ?::date"
                       " AND (?::varchar IS NULL OR cashier_cd = ?::varchar)"
                       " ORDER BY cancel_dt, receipt_no"),
        {from, to.addDays(1), cashier, cashier});
    QString line = QStringLiteral("CANCELLED  RECEIPT.NO. :   ");
    for (const auto &row : rows.rows())
        line += QLatin1Char(' ') + row.at(0).toString() + QLatin1Char(',');
    return line;
}

double EnfStatementParts::columnTotal(const db::Recordset &rows, const QString &field)
{
    // The position is looked up once and used for each row, so the field must be a column of this
    // recordset. With no rows the sum is 0.
    const int column = rows.fieldIndex(field);
    double sum = 0;
    for (const auto &row : rows.rows())
        sum += row.at(column).toDouble();
    return sum;
}

QString EnfStatementParts::inWords(const QString &opening, double amount)
{
    // Only the closing bracket is added here, so the opening text has to bring its own.
    return opening + app::amountToWords(amount, QStringLiteral("Paisa")) + QLatin1Char(')');
}

} // namespace qeb::enforcementreports
