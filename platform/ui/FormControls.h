// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QEvent>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QObject;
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
/// The index of the first entry isListed() finds for @p text, -1 when none.
int listedIndex(const QComboBox *combo, const QString &text);

/// Enables or disables every one of @p widgets.
void setEnabled(const QList<QWidget *> &widgets, bool enabled);

/**
 * @brief The key @p key pressed in @p control runs @p action and goes no further (F2 in a code
 * box opens its pick list; an empty action only swallows the key). Lives as long as @p control.
 */
void onKey(QWidget *control, int key, std::function<void()> action);

/**
 * @brief As onKey(), for every key press in @p control that @p matches (asked as the key
 * arrives, so it may look at the control's state).
 */
void onKeyWhere(QWidget *control, std::function<bool(const QKeyEvent &)> matches,
                std::function<void()> action);

/**
 * @brief As onKey(), for every key that types a character in @p control: letters, digits,
 * blanks, Backspace and Esc, with or without Ctrl; not Tab, Enter, or a key that types nothing
 * (an arrow, F2).
 */
void onCharacterKey(QWidget *control, std::function<void()> action);

/**
 * @brief Runs @p action for every key that types a character in @p control (typesCharacter(),
 * platform/ui/TextBoxes.h) before the control takes it; the key goes on to the control.
 */
void beforeCharacterKey(QWidget *control, std::function<void()> action);

/**
 * @brief As onKeyWhere(), but @p action is given the key, and the key goes no further than
 * @p action passes it with passKeyTo() (to another control, or to @p control itself, which
 * then takes it as typed).
 */
void onKeyEventWhere(QWidget *control, std::function<bool(const QKeyEvent &)> matches,
                     std::function<void(const QKeyEvent &)> action);

/// @p control takes a copy of @p key as if it had been typed there, its key actions first.
void passKeyTo(QWidget *control, const QKeyEvent &key);

/// A click of the left mouse button on @p control (a label that acts as a link) runs
/// @p action and goes no further. Lives as long as @p control.
void onClick(QWidget *control, std::function<void()> action);

/**
 * @brief Every mouse event of one of @p types in @p control (a button, a list's viewport) runs
 * @p action and then goes on to the control as before. Lives as long as @p control.
 */
void onMouseEvent(QWidget *control, std::initializer_list<QEvent::Type> types,
                  std::function<void()> action);

/**
 * @brief @p action runs whenever @p control takes the focus (onFocusIn) or gives it up
 * (onFocusOut), but not when its own drop-down list or another window only lends the focus or
 * gives it back. The focus event goes on as usual. Lives as long as @p control.
 */
void onFocusIn(QWidget *control, std::function<void()> action);
void onFocusOut(QWidget *control, std::function<void()> action);

/// A double-click of the left button anywhere on @p widget (a list's viewport: also where no
/// entry is) runs @p action and goes no further. Lives as long as @p widget.
void onDoubleClick(QWidget *widget, std::function<void()> action);

/**
 * @brief @p box has its whole text selected each time it takes the focus from another control,
 * as onFocusIn() sees it; after a click once the click has placed the cursor, so a click
 * selects as Tab and code do.
 */
void selectAllOnFocusIn(QLineEdit *box);

/**
 * @brief Runs @p action each time @p watched moves, is resized or asks for its layout again:
 * for a widget that places what it draws level with the children of another (a line beside a
 * neighbouring frame's box). The action runs while @p context lives.
 */
void onGeometryChange(QWidget *watched, QObject *context, std::function<void()> action);

} // namespace qeb::ui
