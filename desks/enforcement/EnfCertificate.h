// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The receipt certificate of a paid case: its list of receipts, its numbered reference and
/// its text.
class EnfCertificate
{
public:
    explicit EnfCertificate(db::Connection &connection) : m_cnn(connection) {}

    /**
     * @brief The registration key the window searches for: the trimmed series padded with
     * blanks to 6 characters, then the trimmed number as typed (not zero-filled), trimmed.
     */
    static QString searchKey(const QString &series, const QString &number);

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

    /// The certificate's text for the current row of @p caseRow (as caseOfReceipt gives it).
    static QString text(const db::Recordset &caseRow);

    /// The certificate on drptEnfRcptPrint for @p caseRow under @p reference.
    static report::Report fill(const db::Recordset &caseRow, const QString &reference,
                               const QString &referenceDate, const QString &officeHead);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
