// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The receipt certificate's reads and its numbered reference: the paid receipts of a vehicle,
/// the case of a receipt, and the counter.
class EnfCertificateGateway
{
public:
    explicit EnfCertificateGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The paid receipts of vehicle @p regnKey, newest first: receipt_no, receipt_dt, enf_no,
    /// sl_date, recptamt (the five amounts, an empty one 0), enfdspd (USED, 'N' when empty).
    db::Recordset receipts(const QString &regnKey);

    /**
     * @brief Draws the next reference number (the prefix and the counter) and stores the
     * counter one higher, in one statement, so two workstations never share a number.
     * Nothing when the counter table holds no row.
     */
    std::optional<QString> drawReference();

    /// The case of receipt @p receiptNo with its amounts (an empty one 0); empty when none.
    db::Recordset caseOfReceipt(const QString &receiptNo);

    /// What one certificate of a receipt shows: its reference (empty when the counter table
    /// holds no row) and the receipt's case (empty when none).
    struct Certificate
    {
        QString reference;
        db::Recordset caseRow;
    };
    /// Draws the reference and reads the case of @p receiptNo in one transaction; a receipt
    /// without a case still uses up a reference.
    Certificate certificateOf(const QString &receiptNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
