// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>

class QWidget;

namespace qeb::ui {
class DatePicker;
}

namespace qeb::app {

/**
 * @brief Empties every text box of @p window and unchecks every check box.
 * Masked date boxes, combo boxes, option buttons, lists and labels stay as they are.
 */
void clearControls(QWidget *window);

/// Selects the text of a text, combo or masked box from its start over the length of its
/// trimmed text (so typing replaces it); other controls are left alone.
void selectAllText(QWidget *control);

/// Sets each of @p pickers to the server's date (a picker starts at the workstation's, which
/// may be wrong); call it when the window loads. Throws DbError.
void startAtServerToday(const QList<ui::DatePicker *> &pickers);

} // namespace qeb::app
