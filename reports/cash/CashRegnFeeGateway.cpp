// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashRegnFeeGateway.h"

#include "platform/db/Connection.h"

namespace qeb::cash {

// Gathers one vehicle's collections from four tables into a single numbered list, ordered by date
// and then receipt number, with undated rows last.
CashRegnFeeGateway::CashRegnFeeGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset CashRegnFeeGateway::collections(const QString &key, Purpose purpose)
{
    // Only the descriptions from tpx_arrear_tax_collection carry this text; the head follows it,
    // or nothing when the head is null.
    const QString bar = purpose == Purpose::List ? QStringLiteral("Miscellaneous Collection | ")
                                                 : QStringLiteral("Miscellaneous Collection|");
    // The values are bound by position: the bar is the second placeholder, between the first and
    // second use of the key. UNION without ALL is what drops rows equal in all five columns, and
    // the numbering runs outside it, so the numbers have no gaps.
    return m_cnn.query(
        QStringLiteral(
            "SELECT row_number() OVER (ORDER BY a.rd NULLS LAST, a.rn) AS rownum, a.* FROM ("
            "SELECT receipt_dt AS rd, receipt_no AS rn, amnt AS am, pnlty AS pn,"
            " CASE tax_mode WHEN 'L' THEN 'Difference Of One Time And Life Time Tax'"
            " ELSE 'Arrear Of Additional Tax' END AS md FROM tpx_misc_account WHERE reg_no = ?"
            " UNION SELECT arrear_dt, arrear_rcpt_no, feeamount, fineamount,"
            " ? || coalesce(head, '') FROM tpx_arrear_tax_collection WHERE arrear_regn_no = ?"
            " UNION SELECT receipt_dt, receipt_no, fee_amnt, fine, 'Enforcement Collection'"
            " FROM tpx_enforcement_trans WHERE regn_no = ?"
            " UNION SELECT receipt_dt, coalesce(receipt_no, 'Not Available'),"
            " coalesce(amount, 0), coalesce(penelty, 0), 'Tax_Arrear'"
            " FROM tpx_tax_arrear WHERE reg_no = ?) a ORDER BY 1"),
        {key, bar, key, key, key});
}

} // namespace qeb::cash
