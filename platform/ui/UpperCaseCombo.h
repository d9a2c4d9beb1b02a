// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>

namespace qeb::ui {

/// An editable drop-down list named @p name whose letters are typed as capitals; what is typed
/// is never added to the list.
inline QComboBox *upperCaseCombo(QWidget *parent, const QString &name)
{
    auto *combo = named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    makeUpperCase(combo->lineEdit());
    return combo;
}

} // namespace qeb::ui
