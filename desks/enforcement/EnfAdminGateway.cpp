// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfAdminGateway.h"

#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfOtherOfficeTax.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcement {

namespace {

/// The columns the cancel copies, in the cancel table's order (the two stamps excepted).
const QString kCopied = QStringLiteral(
    "enf_no, regn_no, tax_amnt, penalty, tax_fr, tax_to, fee_amnt, fees_head, fees_from,"
    " fees_to, fine, service_fee, sl_date, payment_stat, receipt_no, enf_officer, user_cd,"
    " receipt_dt, cashier_cd, used, approved, enf_category, transaction_fee");

} // namespace

// A case that already has a receipt comes back empty, just as an unknown number does.
std::optional<EnfCase> EnfAdminGateway::unpaidCase(const QString &enfNo)
{
    return EnfCaseGateway(m_cnn).byNumber(enfNo, EnfCaseGateway::Stage::NoReceipt);
}

// The case is copied to shown only for Pending, and shown may be null. Any flag other than "N"
// counts as already approved. Nothing is locked here, which is why setApproved() looks at the flag
// again.
EnfAdminGateway::Approval EnfAdminGateway::approvalOf(const QString &enfNo, EnfCase *shown)
{
    const std::optional<EnfCase> found = unpaidCase(enfNo);
    if (!found)
        return Approval::NotFound;
    if (found->approved != QLatin1String("N"))
        return Approval::AlreadyApproved;
    if (shown)
        *shown = *found;
    return Approval::Pending;
}

// Writes only while the stored flag still equals known. If the window knows "N" and another desk
// has set "Y", the answer is ApprovedElsewhere and the row stays as it is.
EnfAdminGateway::Decision EnfAdminGateway::setApproved(const QString &enfNo, bool approved,
                                                       const QString &known)
{
    db::Transaction tx(m_cnn);
    // The flag the window knows, again under the row's lock: another desk's decision or
    // payment since then waits here or has already won.
    const db::Recordset locked = m_cnn.query(
        QStringLiteral("SELECT approved FROM tpx_enforcement_trans WHERE enf_no = ?"
                       " AND receipt_no IS NULL FOR UPDATE"),
        {enfNo});
    // No row means the number is unknown or the case has a receipt by now.
    if (locked.isEmpty())
        return Decision::NotFound;
    const QString now = locked.text(QStringLiteral("approved"));
    if (now != known)
        return now == QLatin1String("Y") ? Decision::ApprovedElsewhere
                                         : Decision::UnapprovedElsewhere;
    // The conditions repeat what was just read; the row lock keeps them true until the commit.
    m_cnn.exec(QStringLiteral("UPDATE tpx_enforcement_trans SET approved = ? WHERE enf_no = ?"
                              " AND receipt_no IS NULL AND approved = ?"),
               {approved ? QStringLiteral("Y") : QStringLiteral("N"), enfNo, known});
    tx.commit();
    return Decision::Saved;
}

// Moves the unpaid case into the cancel table, copy and delete in one transaction, so it never
// ends up in both tables or in neither.
bool EnfAdminGateway::cancel(const QString &enfNo, const QString &user)
{
    db::Transaction tx(m_cnn);
    // The row is locked first, so a payment at another desk waits or has already won.
    const db::Recordset locked = m_cnn.query(
        QStringLiteral("SELECT enf_no FROM tpx_enforcement_trans WHERE enf_no = ?"
                       " AND receipt_no IS NULL FOR UPDATE"),
        {enfNo});
    // Exactly one unpaid row must match; none or several are refused before anything is written.
    if (locked.recordCount() != 1)
        return false;
    // The single arg() fills both places of %1, so the target and source columns keep the same
    // order. The user is bound first because its mark stands in the select list, ahead of the case
    // number.
    const int copied = m_cnn.exec(
        QStringLiteral("INSERT INTO tpx_enfocancel (%1, cancel_dt, cancel_by)"
                       " SELECT %1, date_trunc('second', localtimestamp), ? FROM tpx_enforcement_trans"
                       " WHERE enf_no = ? AND receipt_no IS NULL")
            .arg(kCopied),
        {user, enfNo});
    const int deleted = m_cnn.exec(
        QStringLiteral("DELETE FROM tpx_enforcement_trans WHERE enf_no = ?"
                       " AND receipt_no IS NULL"),
        {enfNo});
    // Leaving before the commit means that neither the copy nor the delete is kept.
    if (copied != 1 || deleted != 1)
        return false;
    tx.commit();
    return true;
}

QStringList EnfAdminGateway::offices()
{
    return firstColumn(m_cnn.query(QStringLiteral("SELECT arto FROM arto ORDER BY ctid")));
}

// Splits the entry into a receipt and one tax line of type RDT, the two parts
// insertOtherOfficeTax() takes. Unlike the other writes here, it opens no transaction itself.
void EnfAdminGateway::addOtherOfficeTax(const OtherOfficeTax &tax)
{
    OtherOfficeTaxLine roadTax;
    roadTax.taxType = QStringLiteral("RDT");
    roadTax.amount = tax.tax;
    roadTax.penalty = tax.penalty;
    const OtherOfficeReceipt receipt{tax.office, tax.receiptNo, tax.receiptDate, tax.taxFrom,
                                     tax.taxTo};
    insertOtherOfficeTax(m_cnn, receipt, roadTax, tax.enfNo);
}

} // namespace qeb::enforcement
