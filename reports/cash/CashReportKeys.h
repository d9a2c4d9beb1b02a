// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::app {
struct ReportDeclaration;
}

namespace qeb::cash {

/**
 * @brief The keys every cash report window starts from: those of a window that handles no key
 * beyond what its description names (app::handleNamedKeysOnly(): Enter moves the focus on from
 * no control and presses a focused button, Esc does nothing, no box is coloured or has its
 * text selected on taking the focus). A window adds what its description names after this.
 */
void cashReportKeys(app::ReportDeclaration &declaration);

} // namespace qeb::cash
