// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QString>

namespace qeb::enforcement {

/// The receipt certificate on drptEnfRcptPrint: its text composed from the case of a receipt.
class EnfCertificatePrinter
{
public:
    /// The certificate's text for the current row of @p caseRow (as
    /// EnfCertificateGateway::caseOfReceipt gives it).
    static QString text(const db::Recordset &caseRow);

    /// The certificate for @p caseRow under @p reference.
    static report::Report fill(const db::Recordset &caseRow, const QString &reference,
                               const QString &referenceDate, const QString &officeHead);
};

} // namespace qeb::enforcement
