// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>

class QWidget;

namespace qeb::app {
struct ReportDeclaration;
}

namespace qeb::ui {
class Form;
}

namespace qeb::taxreports {

/**
 * @brief The keys every tax report window starts from: those of a window that handles no key
 * beyond what its description names (app::handleNamedKeysOnly(): Enter moves the focus on from
 * no control and presses a focused button, Esc does nothing, no box is coloured or has its
 * text selected on taking the focus). A window adds what its description names after this.
 */
void taxReportKeys(app::ReportDeclaration &declaration);
void taxReportKeys(ui::Form &window);

/// Enter in one of @p boxes of @p window moves the focus on as a Tab would, its leave check
/// first.
void enterMovesOnFrom(ui::Form &window, const QList<QWidget *> &boxes);

} // namespace qeb::taxreports
