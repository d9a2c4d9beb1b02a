// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfForm.h"

#include "app/ReportWindow.h"

namespace qeb::enforcement {

// Sets up a desk window by its focus mode: Plain and Green windows leave their keys to the app's
// helpers and return early, so only Yellow reaches the Esc setting and setFocusLook.
EnfForm::EnfForm(const QString &name, const QString &title, Focus focus, QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    if (focus == Focus::Plain) {
        app::handleNamedKeysOnly(*this);
        return;
    }
    if (focus == Focus::Green) {
        app::handleNamedKeysWithOfficeLook(*this);
        return;
    }
    setEscapeCloses(false);
    setFocusLook(*this, focus);
}

void EnfForm::setFocusLook(ui::Form &window, Focus focus)
{
    // Green and Plain differ here by the highlight switch alone.
    if (focus != Focus::Yellow) {
        window.setFocusHighlight(focus == Focus::Green);
        return;
    }
    window.setFocusColour(QColor(0xFF, 0xFF, 0xC0));
    window.setFocusSelectsText(false);
}

} // namespace qeb::enforcement
