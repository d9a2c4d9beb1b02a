// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QStringList>

#include <gtest/gtest.h>

class QAbstractButton;
class QColor;
class QHeaderView;
class QLineEdit;
class QString;
class QWidget;

namespace qeb::test {

/// Shows @p window and makes it the active window, as the offscreen platform
/// needs before focus changes work; call again after a nested modal window
/// closed. False when it did not become active in time.
bool showActive(QWidget *window);

/// The widget that has the keyboard focus.
QWidget *focused();

/// Clicks @p control with the left button as the windowing system delivers it: a press and
/// release at its centre through its window, which sees the press before the control does.
void clickThroughWindow(QWidget *control);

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
