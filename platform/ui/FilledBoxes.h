// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::ui {

/**
 * @brief Every text box the program fills shows its text from the start: a value longer than
 * its box reads from its first character ("12.12.2026 10:1", never "2.12.2026 10:15:00").
 *
 * A text set by code (setText(), a combo box's choice) puts the box's cursor at its start,
 * unless the operator is at work in the box: it is its window's focus control and takes typing
 * (a read-only box is never at work). What the operator types keeps the cursor where the typing
 * leaves it. The editors of spin boxes and date pickers keep their own cursor.
 *
 * Installed on the application as it is made, for every window, message box and dialog alike;
 * calling it again does nothing.
 */
void showFilledTextsFromTheStart();

} // namespace qeb::ui
