// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

class QComboBox;
class QWidget;

namespace qeb::ui {

class MaskedDateBox;

/// A masked date box named @p name, showing the blank mask and never laid out too narrow to
/// show a whole date.
MaskedDateBox *dateBox(QWidget *parent, const QString &name);

/// An editable combo box named @p name whose typed text stays as typed: it is never added to
/// the list and never completed from it.
QComboBox *typedComboBox(QWidget *parent, const QString &name);

/// True when @p text, trimmed, equals one entry of @p combo, trimmed (letter case counts).
bool isListed(const QComboBox *combo, const QString &text);

/// Enables or disables every one of @p widgets.
void setEnabled(const QList<QWidget *> &widgets, bool enabled);

} // namespace qeb::ui
