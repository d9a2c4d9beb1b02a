// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QWidget;

namespace qeb::test {

/// Shows @p window and makes it the active window, as the offscreen platform
/// needs before focus changes work; call again after a nested modal window
/// closed. False when it did not become active in time.
bool showActive(QWidget *window);

/// The widget that has the keyboard focus.
QWidget *focused();

} // namespace qeb::test
