// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCertificateGateway.h"

#include "app/ReceiptTextLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcement {

// Lists the paid receipts of a vehicle, reads the case behind one receipt and numbers the
// certificate printed for it. Drawing the number and reading the case are separate queries on the
// shared connection, which certificateOf joins in one transaction. Empty amounts become 0 inside
// the SQL, so callers can add or compare them without testing for null.
db::Recordset EnfCertificateGateway::receipts(const QString &regnKey)
{
    return m_cnn.query(
        QStringLiteral("SELECT receipt_no, receipt_dt, enf_no, sl_date,"
                       " coalesce(tax_amnt, 0) + coalesce(penalty, 0) + coalesce(fee_amnt, 0)"
                       " + coalesce(fine, 0) + coalesce(service_fee, 0) AS recptamt,"
                       " coalesce(used, 'N') AS enfdspd FROM tpx_enforcement_trans"
                       " WHERE regn_no = ? AND payment_stat = 'Y' ORDER BY receipt_dt DESC"),
        {regnKey});
}

std::optional<QString> EnfCertificateGateway::drawReference()
{
    // RETURNING sees the row after the update, so one is taken off again to get the number drawn:
    // a stored 41 becomes 42, and 41 is returned behind the prefix.
    const db::Recordset rs = m_cnn.query(QStringLiteral(
        "UPDATE tpx_receipt_cert_slno SET curr_no = curr_no + 1"
        " RETURNING prefix, curr_no - 1 AS drawn"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("prefix")) + QString::number(rs.integer(QStringLiteral("drawn")));
}

db::Recordset EnfCertificateGateway::caseOfReceipt(const QString &receiptNo)
{
    return m_cnn.query(
        QStringLiteral("SELECT regn_no, enf_no, sl_date, receipt_no, receipt_dt,"
                       " coalesce(tax_amnt, 0) AS tax, tax_fr, tax_to,"
                       " coalesce(penalty, 0) AS penalty, coalesce(fee_amnt, 0) AS fees,"
                       " fees_head, fees_from, fees_to, coalesce(fine, 0) AS fine,"
                       " coalesce(service_fee, 0) AS srvfees,"
                       " coalesce(enf_officer, 'NG') AS enfoffier FROM tpx_enforcement_trans"
                       " WHERE receipt_no = ? ORDER BY receipt_dt DESC"),
        {app::receiptTextOf(m_cnn, QStringLiteral("tpx_enforcement_trans"),
                            QStringLiteral("receipt_no"), receiptNo)});
}

EnfCertificateGateway::Certificate EnfCertificateGateway::certificateOf(const QString &receiptNo)
{
    db::Transaction tx(m_cnn);
    // A counter table without a row does not stop the certificate here: the reference stays empty
    // and the case is still read.
    QString reference = drawReference().value_or(QString());
    db::Recordset caseRow = caseOfReceipt(receiptNo);
    tx.commit();
    return {std::move(reference), std::move(caseRow)};
}

} // namespace qeb::enforcement
