// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlCardOnlyGateway.h"

#include <QString>

namespace qeb::report {
class Report;
}

namespace qeb::dlcard {

/// The card-only desk's receipt (rptDLreceipt), shown in the preview after the commit.
class DlCardOnlyPrinter
{
public:
    /// The receipt of the stored @p fee for the application as typed (@p applicationNo),
    /// headed with @p officeHead.
    static report::Report fill(const DlCardOnlyGateway::Fee &fee, const QString &applicationNo,
                               const QString &officeHead);
};

} // namespace qeb::dlcard
