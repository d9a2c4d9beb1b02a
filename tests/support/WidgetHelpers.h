// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QPoint>
#include <QStringList>

#include <gtest/gtest.h>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QColor;
class QHeaderView;
class QLineEdit;
class QModelIndex;
class QString;
class QWidget;

namespace qeb::test {

/// Shows @p window and makes it the active window, as the offscreen platform
/// needs before focus changes work; call again after a nested modal window
/// closed. False when it did not become active in time.
bool showActive(QWidget *window);

/// The widget that has the keyboard focus.
QWidget *focused();

/// Opens the list of @p box and closes it again, as the operator does to look at it (a list
/// that reads itself afresh on opening does so), its window left the active one.
void openAndCloseList(QComboBox *box);

/// Clicks @p control with the left button as the windowing system delivers it: a press and
/// release through its window, which sees the press before the control does, at the control's
/// centre (a tick box or option on its mark). Fails the test, pressing nothing, when the
/// operator could not press there: the window is not shown, the control is hidden or another
/// widget covers that point. A disabled control is pressed, and takes no click, as on screen.
/// A window that no modal one blocks is made the active one first, at once, as the window
/// manager does on a click; timers queued to answer what the click opens run only after it.
void clickThroughWindow(QWidget *control);
/// The same at @p at, a point of @p control (a row of a list's viewport, a place in a box).
void clickThroughWindow(QWidget *control, QPoint at);
/// Clicks the row of @p view at @p index (a list's item: `list->indexFromItem(item)`) at its
/// centre, as clickThroughWindow() does, the list scrolled to it first as the operator would.
void clickRowThroughWindow(QAbstractItemView *view, const QModelIndex &index);
/// A double-click of the left button at @p at, a point of @p control, through its window; its
/// first press comes in as a click does.
void doubleClickThroughWindow(QWidget *control, QPoint at);
/// The press of @p button on @p control through its window, held until releaseThroughWindow().
void pressThroughWindow(QWidget *control, Qt::MouseButton button);
void releaseThroughWindow(QWidget *control, Qt::MouseButton button);

/// How many points of @p widget, as it paints now, are drawn in @p colour.
int pointsDrawnIn(QWidget *widget, const QColor &colour);

/// Whether @p box shows @p text whole, without cutting either end.
bool showsWhole(QLineEdit *box, const QString &text);

/// The headings of @p header that its columns cut, each with the pixels it has and needs: a
/// hidden column, one of no width and one without a heading count as whole.
QStringList cutHeadings(const QHeaderView *header);

/// Whether @p box, as it paints now, shows the first character of its text (not scrolled
/// past it to show the text's end).
bool showsStart(QLineEdit *box);

/// Whether Alt and @p letter, pressed twice, take the focus to one and then to the other of
/// @p first and @p second, whose captions both mark that letter, and click neither.
::testing::AssertionResult sharedMnemonicMovesFocus(QAbstractButton *first, QAbstractButton *second,
                                                    int letter);

} // namespace qeb::test
