// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxMiscDayGateway.h"

#include "app/ReceiptTextLookup.h"
#include "platform/db/Connection.h"

namespace qeb::tax {

// Reads the miscellaneous receipts from tpx_arrear_tax_collection, without writing to it. Three
// queries cover one cashier's day and two find live receipts by vehicle or by receipt number. A
// row counts as live while its cancel column is NULL, and every query here tests that column. The
// object keeps only a reference to the connection, which must therefore outlive it.
TaxMiscDayGateway::TaxMiscDayGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// The day is a half-open range: for 5 March, arrear_dt runs from 5 March up to but not including 6
// March, so a receipt stored with a time late in the day is still found. An empty amount reads as
// 0, and counted tells it from a real 0.
db::Recordset TaxMiscDayGateway::liveReceipts(const QString &user, const QDate &day)
{
    // The receipts as the table gives them, numbered in that order.
    return m_cnn.query(
        QStringLiteral("SELECT row_number() OVER () AS slno,"
                       " arrear_rcpt_no, arrear_regn_no, coalesce(arrear_amount, 0) AS"
                       " arrear_amount, head, arrear_amount IS NOT NULL AS counted"
                       " FROM tpx_arrear_tax_collection WHERE arrear_user_cd = ?"
                       " AND arrear_dt >= ? AND arrear_dt < ? AND cancel IS NULL"),
        {user, day, day.addDays(1)});
}

// Takes the same user and arrear_dt range as liveReceipts; the cancel test alone differs, so a row
// falls in one list or the other, never in both.
db::Recordset TaxMiscDayGateway::cancelledReceipts(const QString &user, const QDate &day)
{
    return m_cnn.query(
        QStringLiteral("SELECT arrear_rcpt_no FROM tpx_arrear_tax_collection"
                       " WHERE arrear_user_cd = ? AND arrear_dt >= ? AND arrear_dt < ?"
                       " AND cancel IS NOT NULL ORDER BY arrear_rcpt_no, arrear_dt"),
        {user, day, day.addDays(1)});
}

// A live receipt of 150 with a postal fee of 50 adds 100 to its head and 50 to "Postal Fee", so
// the lines still sum to 150. The outer grouping merges a head stored as "Postal Fee" with the
// postal part. The three values are bound twice, once for each part.
db::Recordset TaxMiscDayGateway::heads(const QString &user, const QDate &day)
{
    // One pass per part over the cashier's day; the postal part is an aggregate without
    // grouping, so its line is there even on a day without postal fees. The lines come as
    // the server groups them.
    return m_cnn.query(
        QStringLiteral("SELECT dept_cd, sum(tot) AS tot FROM ("
                       " SELECT head AS dept_cd, sum(coalesce(arrear_amount, 0))"
                       "  - sum(coalesce(pfeeamount, 0)) AS tot FROM tpx_arrear_tax_collection"
                       "  WHERE arrear_user_cd = ? AND arrear_dt >= ? AND arrear_dt < ?"
                       "  AND cancel IS NULL GROUP BY head"
                       " UNION ALL SELECT 'Postal Fee', coalesce(sum(pfeeamount), 0)"
                       "  FROM tpx_arrear_tax_collection"
                       "  WHERE arrear_user_cd = ? AND arrear_dt >= ? AND arrear_dt < ?"
                       "  AND cancel IS NULL AND pfeeamount > 0) a"
                       " GROUP BY dept_cd"),
        {user, day, day.addDays(1), user, day, day.addDays(1)});
}

db::Recordset TaxMiscDayGateway::byRegistration(const QString &key)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM tpx_arrear_tax_collection"
                                      " WHERE arrear_regn_no = ? AND cancel IS NULL"),
                       {key});
}

db::Recordset TaxMiscDayGateway::byReceipt(const QString &typed)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM tpx_arrear_tax_collection"
                                      " WHERE arrear_rcpt_no = ? AND cancel IS NULL"),
                       {app::receiptTextOf(m_cnn, QStringLiteral("tpx_arrear_tax_collection"),
                                           QStringLiteral("arrear_rcpt_no"), typed)});
}

} // namespace qeb::tax
