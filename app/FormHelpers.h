// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace qeb::app {

/**
 * @brief Empties every text box of @p window and unchecks every check box.
 * Masked date boxes, combo boxes, option buttons, lists and labels stay as they are.
 */
void clearControls(QWidget *window);

/// Selects the text of a text, combo or masked box from its start over the length of its
/// trimmed text (so typing replaces it); other controls are left alone.
void selectAllText(QWidget *control);

/// Gives @p box selectAllText() whenever it takes the focus, from a key or from code (a window
/// that puts the focus back in the box after a refusal shows its text selected). A click
/// places the cursor as usual; the focus coming back with its window leaves the selection.
void selectTextOnFocus(QLineEdit *box);

} // namespace qeb::app
