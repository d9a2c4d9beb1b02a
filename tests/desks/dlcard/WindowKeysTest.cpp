// SPDX-License-Identifier: LicenseRef-QEB
// The licence windows that have no key handling of their own: Esc does nothing, boxes keep
// their colour, Enter does nothing in a box and presses a focused button.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "desks/dlcard/frmCardcashPelorin.h"
#include "desks/dlcard/frmCardcashPelorinReprint.h"
#include "desks/dlcard/frmDLReprint.h"
#include "desks/dlcard/frmReceiptSkipPelorin.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace qeb::dlcard::test {
namespace {

struct PlainKeysCase
{
    const char *name;
    std::function<ui::Form *()> make;
    const char *box;
    const char *button;
    const char *message; ///< what Enter on the button shows; nullptr: it closes the window
};

void PrintTo(const PlainKeysCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlainKeys : public DlCardFixture, public ::testing::WithParamInterface<PlainKeysCase>
{
};

TEST_P(PlainKeys, OnlyEnterOnAFocusedButtonDoesAnything)
{
    const PlainKeysCase &c = GetParam();
    std::unique_ptr<ui::Form> window(c.make());
    ASSERT_TRUE(showActive(window.get()));
    auto *box = control<QLineEdit>(window.get(), c.box);
    box->setText(QStringLiteral("ABC"));
    box->setFocus();
    // The box keeps its colour and its text is not selected.
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(box->selectedText().isEmpty());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box);
    m_messages.clear();

    auto *button = control<QPushButton>(window.get(), c.button);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    if (c.message) {
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_TRUE(window->isVisible());
    } else {
        EXPECT_FALSE(window->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlainKeys,
    ::testing::Values(
        PlainKeysCase{"licence_skip", [] { return new frmReceiptSkipPelorin; }, "txtBook",
                      "cmdexit", nullptr},
        PlainKeysCase{"receipt_reprint", [] { return new frmCardcashPelorinReprint; },
                      "txtDlno", "cmdExit", nullptr},
        // The number typed above, the name missing.
        PlainKeysCase{"reprint_marking", [] { return new frmDLReprint; }, "DLNO", "Command1",
                      "Enter Name."},
        PlainKeysCase{"card_only_desk", [] { return new frmCardcashPelorin; }, "txtDlno",
                      "cmdExit", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qeb::dlcard::test
