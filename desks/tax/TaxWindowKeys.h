// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QWidget;

namespace qeb::ui {
class Form;
}

namespace qeb::tax {

/// The keys of a tax desk window: Enter moves to the next control, Esc closes the
/// window, and a focused box is neither coloured nor has its text selected.
void useDeskKeys(ui::Form *form);

/// The keys of a tax report window: Enter moves to the next control, Esc takes the
/// focus to @p exitButton (the window stays open), no focus colour.
void useReportKeys(ui::Form *form, QWidget *exitButton);

/// The keys of a window that gives Enter and Esc no meaning of its own: Enter only presses
/// a focused button, Esc does nothing, no focus colour.
void useQuietKeys(ui::Form *form);

} // namespace qeb::tax
