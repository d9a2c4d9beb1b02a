// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace qeb::test {

/// A window whose box is checked when it is left, as a case of a test table: Exit leaves the
/// box through its check, or closes at once without it.
struct ExitLeavesBoxCase
{
    const char *name;
    std::function<ui::Form *()> make;
    const char *box;     ///< the checked box
    const char *typed;   ///< what is typed into it before Exit is clicked
    const char *exit;    ///< the Exit button
    const char *message; ///< what the box's check says; nullptr: Exit closes without it
    bool keepsFocus;     ///< the check refuses, so a second click does not close either
};

inline void PrintTo(const ExitLeavesBoxCase &c, std::ostream *os)
{
    *os << c.name;
}

/**
 * @brief Types into the box of @p window (shown and active) and clicks Exit as the mouse does,
 * through the window: the box's check runs and says its message, and the window stays; a
 * second click closes it unless the check keeps the focus in the box. Without a message in
 * @p c the first click closes the window and nothing is said.
 */
inline void expectExitLeavesTheBox(ui::Form *window, const ExitLeavesBoxCase &c,
                                      const ui::MessageRecorder &messages)
{
    auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(c.box));
    auto *exit = window->findChild<QPushButton *>(QString::fromLatin1(c.exit));
    ASSERT_TRUE(box && exit) << c.box << " " << c.exit;
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    const auto clickExit = [exit] { clickThroughWindow(exit); };
    const int shown = messages.count();
    clickExit();
    if (!c.message) {
        EXPECT_EQ(messages.count(), shown);
        EXPECT_FALSE(window->isVisible());
        return;
    }
    ASSERT_EQ(messages.count(), shown + 1);
    EXPECT_EQ(messages.last().text, QString::fromLatin1(c.message));
    EXPECT_TRUE(window->isVisible());
    clickExit();
    EXPECT_EQ(window->isVisible(), c.keepsFocus);
}

} // namespace qeb::test
