// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MessageRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace qeb::test {

/// A window with no key handling of its own, as a case of a test table.
struct PlainKeysCase
{
    const char *name;
    std::function<ui::Form *()> make;
    const char *box;     ///< a text box of the window
    const char *button;  ///< a button that Enter presses
    const char *message; ///< what the button shows; nullptr: it closes the window
};

inline void PrintTo(const PlainKeysCase &c, std::ostream *os)
{
    *os << c.name;
}

/**
 * @brief Checks the keys of @p window, shown and active: its box keeps its colour and its text
 * is not selected when focused, Esc and Enter there do nothing, and Enter on the focused button
 * presses it.
 */
inline void expectPlainKeys(ui::Form *window, const PlainKeysCase &c,
                            const ui::MessageRecorder &messages)
{
    auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(c.box));
    auto *button = window->findChild<QPushButton *>(QString::fromLatin1(c.button));
    ASSERT_TRUE(box && button) << c.box << " " << c.button;
    box->setText(QStringLiteral("ABC"));
    box->setFocus();
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(box->selectedText().isEmpty());
    const int shown = messages.count();
    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(messages.count(), shown);

    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    if (c.message) {
        ASSERT_EQ(messages.count(), shown + 1);
        EXPECT_EQ(messages.last().text, QString::fromLatin1(c.message));
        EXPECT_TRUE(window->isVisible());
    } else {
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace qeb::test
