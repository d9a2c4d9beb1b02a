// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfReportKeys.h"

namespace qeb::enforcementreports {

void enfReportKeys(app::ReportDeclaration &declaration)
{
    declaration.escape = app::ReportEscape::Ignored;
    declaration.enterMovesFocus = false;
    declaration.focusHighlight = false;
}

app::ReportCriterion enterMovesOn(app::ReportCriterion criterion)
{
    // The condition ignores the form it is given and answers true, so Enter moves on from this
    // criterion whatever has been entered in the window.
    criterion.enterMovesOnWhen([](const app::ReportForm &) { return true; });
    return criterion;
}

} // namespace qeb::enforcementreports
