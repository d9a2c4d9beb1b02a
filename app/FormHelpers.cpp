// SPDX-License-Identifier: LicenseRef-QEB
#include "app/FormHelpers.h"

#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TextBoxes.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace qeb::app {

namespace {

/// A line edit that belongs to a combo box or a spin/date box is part of that control.
bool isPartOfAnotherControl(const QLineEdit *box)
{
    // Only the direct parent is looked at. A box without a parent fails both casts and counts as
    // free-standing.
    const QWidget *parent = box->parentWidget();
    return qobject_cast<const QComboBox *>(parent)
        || qobject_cast<const QAbstractSpinBox *>(parent);
}

} // namespace

void clearControls(QWidget *window)
{
    if (!window)
        return;
    // The search goes through all levels, so boxes inside frames and tabs are emptied too.
    // Clearing emits the usual change signals, so connected handlers run meanwhile.
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // Any box with an input mask is spared, not just the date boxes.
        const bool masked = qobject_cast<ui::MaskedDateBox *>(box) || !box->inputMask().isEmpty();
        if (!masked && !isPartOfAnotherControl(box))
            box->clear();
    }
    // Not derived from QTextEdit, hence a loop for each.
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        box->clear();
    for (QTextEdit *box : window->findChildren<QTextEdit *>())
        box->clear();
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        box->setChecked(false);
}

void selectAllText(QWidget *control)
{
    QLineEdit *box = qobject_cast<QLineEdit *>(control);
    // A combo box that cannot be edited has no line edit: box stays null and nothing is selected.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        box = combo->lineEdit();
    if (box)
        ui::selectTrimmedText(box);
}

void selectTextOnFocus(QLineEdit *box)
{
    ui::onFocusIn(box, [box] { selectAllText(box); });
}

} // namespace qeb::app
