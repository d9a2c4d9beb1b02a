// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::app {
struct ReportDeclaration;
}

namespace qeb::cash {

/**
 * @brief The keys every cash report window starts from: Enter moves the focus on only from the
 * boxes a window names (on a focused button it still presses it), Esc does nothing, and no box
 * is coloured or has its text selected on taking the focus. A window adds what its
 * description names after this.
 */
void cashReportKeys(app::ReportDeclaration &declaration);

} // namespace qeb::cash
