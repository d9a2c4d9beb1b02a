// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::enforcementreports {

/**
 * @brief The keys of every report window of the area, which each declaration starts from and
 * then adds what its own window handles: Enter moves on only from the boxes a window names
 * (on a focused button it presses it), Esc does nothing, and no box is coloured or selected
 * on focus.
 */
void enfReportKeys(app::ReportDeclaration &declaration);

/// A criterion in which Enter moves on as Tab does, in a window whose Enter otherwise does not.
app::ReportCriterion enterMovesOn(app::ReportCriterion criterion);

} // namespace qeb::enforcementreports
