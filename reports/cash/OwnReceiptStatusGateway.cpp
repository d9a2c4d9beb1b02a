// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/OwnReceiptStatusGateway.h"

#include "app/ReceiptTextLookup.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::cash {

namespace {

/// One table of the search, in search order, with the texts it shows. Amounts are added up
/// in the statement; an empty part counts 0 and an empty text shows empty.
struct Table
{
    // Has to be the table that select reads: the number is looked up here first and then bound to
    // that statement.
    const char *table;
    const char *column; ///< the receipt's text
    const char *select; ///< regn, purpose, amount, status, stamp, cashier; one ? for the number
};

// The order decides what is shown for a number that occurs in several tables, because find stops
// at the first row. An enforcement receipt present in both tables shows 'Cancelled!', since the
// cancel table comes before tpx_enforcement_trans. Every statement has to give the same six column
// names, which find reads whatever table answered. In a sum each part needs its coalesce, as one
// null would make the whole amount null: tax 100, penalty null and fee 50 give 150.
const Table kTables[] = {
    {"tpx_arrear_tax_collection", "arrear_rcpt_no",
     "SELECT coalesce(arrear_regn_no, '') AS regn,"
     " coalesce(head, '') || '  ' || coalesce(remarks, '') || '  In Misc Collection' AS purpose,"
     " trim_scale(arrear_amount)::text AS amount,"
     " CASE WHEN cancel = 'C' THEN 'Cancelled!' ELSE 'Active!' END AS status,"
     " arrear_dt AS stamp, arrear_user_cd AS cashier"
     " FROM tpx_arrear_tax_collection WHERE arrear_rcpt_no = ? LIMIT 1"},
    {"tpx_atax_difference", "receipt_no",
     "SELECT reg_no AS regn, 'Arrear Tax Difference' AS purpose,"
     " trim_scale(coalesce(atax_amnt, 0) + coalesce(arrear_paid, 0))::text AS amount,"
     " '' AS status, receipt_dt AS stamp, usr_cd AS cashier"
     " FROM tpx_atax_difference WHERE receipt_no = ? LIMIT 1"},
    {"tpx_can_tax_arrear", "receipt_no",
     "SELECT reg_no AS regn, 'Arrear Tax Cancel' AS purpose,"
     " trim_scale(coalesce(amount, 0) + coalesce(penelty, 0))::text AS amount,"
     " '' AS status, cancel_on AS stamp, cancel_by AS cashier"
     " FROM tpx_can_tax_arrear WHERE receipt_no = ? LIMIT 1"},
    {"tpx_enforcement_receipt_cancel", "receipt_no",
     "SELECT regn_no AS regn, 'Enforfocement Receipt Cancel' AS purpose,"
     " trim_scale(coalesce(tax_amnt, 0) + coalesce(fee_amnt, 0) + coalesce(fine, 0)"
     " + coalesce(service_fee, 0))::text AS amount,"
     " 'Cancelled!' AS status, cancel_dt AS stamp, cancel_by AS cashier"
     " FROM tpx_enforcement_receipt_cancel WHERE receipt_no = ? LIMIT 1"},
    {"tpx_enforcement_trans", "receipt_no",
     "SELECT regn_no AS regn, 'Enforfocement Receipt Collection' AS purpose,"
     " trim_scale(coalesce(tax_amnt, 0) + coalesce(penalty, 0) + coalesce(fee_amnt, 0)"
     " + coalesce(fine, 0) + coalesce(service_fee, 0))::text AS amount,"
     " 'Active!' AS status, receipt_dt AS stamp, cashier_cd AS cashier"
     " FROM tpx_enforcement_trans WHERE receipt_no = ? LIMIT 1"},
    {"tpx_misc_account", "receipt_no",
     "SELECT reg_no AS regn, 'Misc Account Collection' AS purpose,"
     " trim_scale(coalesce(amnt, 0) + coalesce(pnlty, 0))::text AS amount,"
     " 'Active!' AS status, receipt_dt AS stamp, usr_cd AS cashier"
     " FROM tpx_misc_account WHERE receipt_no = ? LIMIT 1"},
    {"tpx_reg_tax_arrear", "receipt_no",
     "SELECT reg_no AS regn, 'Registration Tax Arrear' AS purpose, '' AS amount,"
     " 'Active!' AS status, receipt_dt AS stamp, '' AS cashier"
     " FROM tpx_reg_tax_arrear WHERE receipt_no = ? LIMIT 1"},
    {"tpx_tax_arrear", "receipt_no",
     "SELECT reg_no AS regn, 'Tax Arrear' AS purpose,"
     " trim_scale(coalesce(amount, 0) + coalesce(penelty, 0))::text AS amount,"
     " '' AS status, receipt_dt AS stamp, '' AS cashier"
     " FROM tpx_tax_arrear WHERE receipt_no = ? LIMIT 1"},
};

} // namespace

OwnReceiptStatusGateway::OwnReceiptStatusGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// Tries the tables one after the other, each with a lookup of the stored number and then the
// table's own statement. Nothing is caught here, so an exception from a read ends the search
// instead of passing for a miss.
std::optional<OwnReceiptStatus> OwnReceiptStatusGateway::find(const QString &receiptNo)
{
    for (const Table &table : kTables) {
        // Whatever form the clerk typed (from the paper, a list, with or without a blank).
        const std::optional<QString> number =
            app::findReceiptText(m_cnn, QString::fromLatin1(table.table),
                                 QString::fromLatin1(table.column), receiptNo);
        if (!number)
            continue;
        // The statements compare with plain equality, so the number the lookup found is bound, not
        // the text as typed.
        const db::Recordset row = m_cnn.query(QString::fromLatin1(table.select), {*number});
        // A number without a row counts as a miss too, and the search goes on with the next table.
        if (row.isEmpty())
            continue;
        OwnReceiptStatus s;
        s.regnNo = row.text(QStringLiteral("regn"));
        s.purpose = row.text(QStringLiteral("purpose"));
        s.amount = row.text(QStringLiteral("amount"));
        // Empty for tpx_atax_difference, tpx_can_tax_arrear and tpx_tax_arrear, whose statements
        // give no status.
        s.status = row.text(QStringLiteral("status"));
        // Taken as a value, not as text, so that valueText can decide about the time of day from
        // the stamp itself.
        s.date = app::valueText(row.value(QStringLiteral("stamp")), app::TimeOfDay::ShownWhenSet);
        s.cashier = row.text(QStringLiteral("cashier"));
        return s;
    }
    // Reached only when no table gave a row; the caller has to tell this from a receipt with empty
    // texts.
    return std::nullopt;
}

} // namespace qeb::cash
