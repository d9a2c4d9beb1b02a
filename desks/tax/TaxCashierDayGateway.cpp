// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxCashierDayGateway.h"

#include "platform/db/Connection.h"

namespace qeb::tax {

// A cashier's day lists its receipts as the tables give them, numbered in that order.

db::Recordset TaxCashierDayGateway::arrearReceipts(const QString &user, const QDate &day)
{
    // The day runs from its midnight up to but not including the next, so a receipt stamped with a
    // time of day is still found. Missing parts count as 0: an amount of 150, no penalty and a fee
    // of 10 total 160, where a plain sum would be null.
    return m_cnn.query(
        QStringLiteral("SELECT row_number() OVER () AS slno, receipt_no,"
                       " reg_no, amount, penelty, service_fee,"
                       " coalesce(amount, 0) + coalesce(penelty, 0) + coalesce(service_fee, 0)"
                       " AS exptotalall FROM tpx_tax_arrear"
                       " WHERE usr_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"),
        {user, day, day.addDays(1)});
}

QStringList TaxCashierDayGateway::cancelledArrearReceipts(const QString &user, const QDate &day)
{
    // Joining text with a null gives null, so each part falls back to an empty text; a row without
    // a receipt number still shows as a dash and its registration number.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT coalesce(btrim(receipt_no), '') || '-' || coalesce(btrim(reg_no), '')"
                       " FROM tpx_can_tax_arrear"
                       " WHERE usr_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"),
        {user, day, day.addDays(1)});
    QStringList pairs;
    for (const db::Recordset::Row &row : rs.rows())
        pairs << row.at(0).toString();
    return pairs;
}

db::Recordset TaxCashierDayGateway::miscAccountReceipts(const QString &user, const QDate &day,
                                                        const QString &mode)
{
    // Gives the numbering and the total under the same names as arrearReceipts. The mode is
    // compared exactly as passed in and is bound last, after the day's two limits.
    return m_cnn.query(
        QStringLiteral("SELECT row_number() OVER () AS slno, receipt_no,"
                       " reg_no, amnt, pnlty, service_fee,"
                       " coalesce(amnt, 0) + coalesce(pnlty, 0) + coalesce(service_fee, 0)"
                       " AS exptotalall FROM tpx_misc_account"
                       " WHERE usr_cd = ? AND receipt_dt >= ? AND receipt_dt < ?"
                       " AND tax_mode = ?"),
        {user, day, day.addDays(1), mode});
}

} // namespace qeb::tax
