// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QAbstractButton;
class QDialog;
class QKeyEvent;

namespace qeb::access {

/**
 * @brief Keys of a window that has no key handling of its own: Enter presses the button
 * that has the focus and does nothing elsewhere; Esc presses @p cancel, or does nothing
 * when there is none. Call it from the window's keyPressEvent().
 * @return true when the key was taken.
 */
bool handlePlainKeys(QDialog *window, QKeyEvent *event, QAbstractButton *cancel);

} // namespace qeb::access
