// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

#include <QStringList>

namespace qeb::licence {

// The criteria and checks the licence report windows share.

/// The masked box @p name of @p form holds a whole, real date.
bool typedDate(const app::ReportForm &form, const QString &name);

/// The two masked date boxes of a period, side by side, checked only by the buttons:
/// @p from captioned "From Date:" (label @p fromLabel), @p to "To Date:" (label @p toLabel).
std::vector<app::ReportCriterion> periodBoxes(const QString &from, const QString &fromLabel,
                                              const QString &to, const QString &toLabel);

/// A check refusing with @p text (focus on @p focus) when @p refused holds.
app::ReportCheck refusal(std::function<bool(const app::ReportForm &)> refused,
                         const QString &text, const QString &focus = {});

/// @p check, asked only while @p applies holds (it passes otherwise).
app::ReportCheck onlyWhen(std::function<bool(const app::ReportForm &)> applies,
                          app::ReportCheck check);

} // namespace qeb::licence
