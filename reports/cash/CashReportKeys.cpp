// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashReportKeys.h"

#include "app/ReportWindow.h"

namespace qeb::cash {

void cashReportKeys(app::ReportDeclaration &declaration)
{
    declaration.escape = app::ReportEscape::Ignored;
    declaration.enterMovesFocus = false;
    declaration.focusHighlight = false;
}

} // namespace qeb::cash
