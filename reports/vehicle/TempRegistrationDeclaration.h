// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/**
 * @brief What the temporary certificate and the user-wise collection windows share: their
 * criteria in one frame, Report (checked by @p checks, then @p step in a modeless preview),
 * Clear (@p clear; its errors in a plain box) and Exit; Enter moves on from every control, a
 * button too, Esc is unbound and no box takes a focus colour.
 */
app::ReportDeclaration tempRegistrationDeclaration(
    const QString &name, const QString &caption, std::vector<app::ReportCriterion> criteria,
    std::vector<app::ReportCheck> checks,
    std::function<std::optional<report::Report>(app::ReportForm &)> step,
    std::function<void(app::ReportForm &)> clear);

} // namespace qeb::vehicle
