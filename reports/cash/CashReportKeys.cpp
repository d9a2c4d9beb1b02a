// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashReportKeys.h"

#include "app/ReportWindow.h"

namespace qeb::cash {

// Hands the caller's declaration to the shared app helper and adds nothing itself.
void cashReportKeys(app::ReportDeclaration &declaration)
{
    app::handleNamedKeysOnly(declaration);
}

} // namespace qeb::cash
