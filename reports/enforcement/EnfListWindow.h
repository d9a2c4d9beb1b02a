// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

#include <functional>
#include <vector>

namespace qeb::enforcementreports {

// What the enforcement windows that list a period in ListView1 share.

/// The list their SHOW fills.
inline const QString kEnfListName = QStringLiteral("ListView1");

/// SHOW (@p name, @p caption): the list is emptied first, so a period @p checks refuse leaves
/// it empty; then @p fill lists the period.
app::ReportAction enfListShow(const QString &name, const QString &caption,
                              std::vector<app::ReportCheck> checks,
                              std::function<void(app::ReportForm &)> fill);

/// The period of the windows that open on the workstation's day: two pickers side by side,
/// @p from and @p to.
std::vector<app::ReportCriterion> enfWorkstationPeriod(const QString &from, const QString &to);

} // namespace qeb::enforcementreports
