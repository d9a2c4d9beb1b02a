// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/RoadTaxReceiptGateway.h"

#include "app/ReceiptTextLookup.h"
#include "platform/db/Connection.h"

namespace qeb::taxreports {

// Finds one receipt row, or the latest clearance end, for a vehicle or a receipt number. The desk
// picks the table and By picks the column; receipt numbers pass through app::receiptTextOf first,
// while registration numbers are bound as given. Each receipt query sorts and takes LIMIT 1, so
// the caller gets one row or an empty Recordset. NULLS LAST is needed because PostgreSQL puts NULL
// first in a descending sort, which would let an undated row win.
QString RoadTaxReceiptGateway::clearedTill(const QString &regnNo)
{
    // An aggregate without GROUP BY gives a row even when no clearance matches, so the missing
    // case shows as an empty value and not as an empty Recordset.
    const db::Recordset row = m_cnn.query(
        QStringLiteral("SELECT max(clear_to) AS clear_to FROM tax_clear WHERE regn_no = ?"),
        {regnNo});
    const QString till = row.text(QStringLiteral("clear_to"));
    return till.isEmpty() ? QStringLiteral(" ") : till;
}

db::Recordset RoadTaxReceiptGateway::receipt(Desk desk, By by, const QString &value)
{
    if (desk == Desk::ArrearTax) {
        if (by == By::ReceiptNo) {
            // The paper shows the stored text behind a mark; either form finds the receipt,
            // the text exactly as typed first.
            return m_cnn.query(
                QStringLiteral("SELECT usr_cd, receipt_no, service_fee, tax_fr, tax_to, reg_no,"
                               " receipt_dt, amount, penelty FROM tpx_tax_arrear"
                               " WHERE receipt_no = ? ORDER BY receipt_dt DESC NULLS LAST LIMIT 1"),
                {app::receiptTextOf(m_cnn, QStringLiteral("tpx_tax_arrear"),
                                    QStringLiteral("receipt_no"), value)});
        }
        // false sorts before true, so a row with a receipt number beats one without, even a later
        // one. Inside an expression ORDER BY reads the stored column, so the IS NULL test still
        // sees the NULL that the select list turns into a blank.
        return m_cnn.query(
            QStringLiteral("SELECT coalesce(usr_cd, ' ') AS usr_cd,"
                           " coalesce(receipt_no, ' ') AS receipt_no,"
                           " coalesce(service_fee, 0) AS service_fee, tax_fr, tax_to,"
                           " coalesce(reg_no, ' ') AS reg_no, receipt_dt,"
                           " coalesce(amount, 0) AS amount, coalesce(penelty, 0) AS penelty"
                           " FROM tpx_tax_arrear WHERE reg_no = ?"
                           " ORDER BY receipt_no IS NULL, receipt_dt DESC NULLS LAST,"
                           " receipt_no DESC LIMIT 1"),
            {value});
    }
    // Arrear searches have returned by now; the other desks share this table and differ only in
    // tax_mode.
    QString sql = QStringLiteral("SELECT * FROM tpx_misc_account WHERE ");
    sql += by == By::ReceiptNo ? QStringLiteral("receipt_no = ?") : QStringLiteral("reg_no = ?");
    db::Params params{by == By::ReceiptNo
                          ? app::receiptTextOf(m_cnn, QStringLiteral("tpx_misc_account"),
                                               QStringLiteral("receipt_no"), value)
                          : value};
    // The mode is bound second, matching its placeholder. Any desk other than Lifetime gets A
    // here, so a new desk needs its own case.
    if (desk != Desk::AnyMiscAccount) {
        sql += QStringLiteral(" AND tax_mode = ?");
        params << (desk == Desk::Lifetime ? QStringLiteral("L") : QStringLiteral("A"));
    }
    sql += QStringLiteral(" ORDER BY receipt_dt DESC NULLS LAST, receipt_no DESC LIMIT 1");
    return m_cnn.query(sql, params);
}

db::Recordset RoadTaxReceiptGateway::arrearAsStored(const QString &regnNo)
{
    // Keep this sort in step with the search by number in receipt(), so both pick the same row.
    // Without coalesce an empty amount can still be told from 0.
    return m_cnn.query(
        QStringLiteral("SELECT receipt_no, receipt_dt, amount, service_fee, usr_cd"
                       " FROM tpx_tax_arrear WHERE reg_no = ?"
                       " ORDER BY receipt_no IS NULL, receipt_dt DESC NULLS LAST,"
                       " receipt_no DESC LIMIT 1"),
        {regnNo});
}

db::Recordset RoadTaxReceiptGateway::lifetimeWithOwner(By by, const QString &value)
{
    // AB12C3456 has nine characters and becomes "AB12C 3456"; ten or more stay as they are. The
    // same expression serves the join and the search by number, so the value must come in the
    // spaced form.
    const QString stored = QStringLiteral(
        "(CASE WHEN length(a.reg_no) < 10 THEN substr(a.reg_no, 1, 5) || ' ' || substr(a.reg_no, 6)"
        " ELSE a.reg_no END)");
    // Each part of totamt is coalesced because one NULL would make the whole sum NULL: 500, empty
    // and 20 give 520. A receipt without a matching owner row is not found.
    return m_cnn.query(
        QStringLiteral("SELECT a.reg_no, b.regn_dt, a.usr_cd, b.o_name, a.receipt_no,"
                       " a.receipt_dt, a.prd_fr, a.prd_to, a.amnt,"
                       " coalesce(a.pnlty, 0) AS pnlty, a.service_fee,"
                       " coalesce(a.amnt, 0) + coalesce(a.pnlty, 0) + coalesce(a.service_fee, 0)"
                       " AS totamt"
                       " FROM tpx_misc_account a JOIN owner b ON %1 = b.regn_no"
                       " WHERE a.tax_mode = 'L' AND %2 = ?"
                       " ORDER BY a.receipt_dt DESC NULLS LAST, a.receipt_no DESC LIMIT 1")
            .arg(stored, by == By::RegnNo ? stored : QStringLiteral("a.receipt_no")),
        {by == By::RegnNo ? value
                          : app::receiptTextOf(m_cnn, QStringLiteral("tpx_misc_account"),
                                               QStringLiteral("receipt_no"), value)});
}

} // namespace qeb::taxreports
