// SPDX-License-Identifier: LicenseRef-QEB
#pragma once


#include <QComboBox>
#include <QString>

#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace qeb::ui {
class Form;
class MaskedDateBox;
}

namespace qeb::enforcement {

/// The keys of the enforcement windows: Esc does nothing.
void useEnforcementKeys(ui::Form *form);

/// Enables or disables every one of @p widgets.
void enableAll(std::initializer_list<QWidget *> widgets, bool enabled);

/**
 * @brief Looks up the category of the officer named @p name (compared as given): when an
 * officer row carries the name, @p show gets it ("NG" for an empty one). A failure is shown in
 * a box without an icon.
 */
void showOfficerCategory(const QString &name, const std::function<void(const QString &)> &show);

/// Gives the focus to the control of @p window named @p name; with @p selectAll its whole
/// text is selected (as Home, Shift+End would).
void focusControl(QWidget *window, const QString &name, bool selectAll = false);

/// A masked date box named @p name showing the blank mask.
ui::MaskedDateBox *makeDateBox(QWidget *parent, const QString &name);
/// Shows @p date in @p box (dd/mm/yyyy), or the blank mask for a null date.
void showDate(ui::MaskedDateBox *box, const QDate &date);

/// Runs @p action when @p key is pressed in @p widget (the key goes no further).
class KeyHook : public QObject
{
    Q_OBJECT

public:
    KeyHook(QWidget *widget, int key, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_key;
    std::function<void()> m_action;
};

/// An editable combo box named @p name; typed text is never added to its list.
QComboBox *makeEditableCombo(QWidget *parent, const QString &name);

/// True when @p text, trimmed, equals one entry of @p combo, trimmed (letter case counts).
bool isListed(const QComboBox *combo, const QString &text);

} // namespace qeb::enforcement
