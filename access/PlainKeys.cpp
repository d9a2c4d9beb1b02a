// SPDX-License-Identifier: LicenseRef-QEB
#include "access/PlainKeys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>

namespace qeb::access {

// Settles plain Enter and Esc for a dialog, clicking at most one enabled button and accepting the
// event either way, so a press without effect still counts as taken.
bool handlePlainKeys(QDialog *window, QKeyEvent *event, QAbstractButton *cancel)
{
    const int key = event->key();
    // Keypad Enter carries KeypadModifier, so that one is let through; Shift, Ctrl or Alt leaves
    // the key to the caller.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QAbstractButton *>(window->focusWidget());
            button && button->isEnabled()) {
            button->click();
        }
        event->accept();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (cancel && cancel->isEnabled())
            cancel->click();
        event->accept();
        return true;
    }
    return false;
}

} // namespace qeb::access
