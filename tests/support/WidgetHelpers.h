// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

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

/// Whether @p box shows @p text whole, without cutting either end.
bool showsWhole(QLineEdit *box, const QString &text);

} // namespace qeb::test
