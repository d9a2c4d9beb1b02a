// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qeb::forms {

// The layout the two master entry windows of the forms desk share.

/// A right-aligned box of whole numbers (at most @p digits digits, any number when 0) with its
/// caption to its left.
QLineEdit *addNumberBox(QGridLayout *grid, int row, const QString &name, const QString &caption,
                        const QString &labelName, int digits);

/// The Save, Cancel and Exit buttons of an entry window.
struct EntryButtons
{
    QPushButton *save;
    QPushButton *cancel;
    QPushButton *exit;
};

/// Lays @p window out: @p grid of boxes above the frame of its Save, Cancel and Exit buttons;
/// Exit closes the window.
EntryButtons layOutEntry(QWidget *window, QGridLayout *grid);

} // namespace qeb::forms
