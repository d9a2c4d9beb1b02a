// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

#include <functional>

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
 * @brief As onKeyWhere(), but @p action is given the key, and the key goes no further than
 * @p action passes it with passKeyTo() (to another control, or to @p control itself, which
 * then takes it as typed).
 */
void onKeyEventWhere(QWidget *control, std::function<bool(const QKeyEvent &)> matches,
                     std::function<void(const QKeyEvent &)> action);

/// @p control takes a copy of @p key as if it had been typed there, its key actions first.
void passKeyTo(QWidget *control, const QKeyEvent &key);

/**
 * @brief Runs @p action each time @p control takes the focus from another control (a key, a
 * click or code), not when it gets it back with its window (after a message box, say), and
 * lets the focus in go on as usual. Lives as long as @p control.
 */
void onFocusIn(QWidget *control, std::function<void()> action);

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
