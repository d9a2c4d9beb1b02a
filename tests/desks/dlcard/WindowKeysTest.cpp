// SPDX-License-Identifier: LicenseRef-QEB
// The licence windows that have no key handling of their own: Esc does nothing, boxes keep
// their colour, Enter does nothing in a box and presses a focused button.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "desks/dlcard/frmCardcashPelorin.h"
#include "desks/dlcard/frmCardcashPelorinReprint.h"
#include "desks/dlcard/frmDLReprint.h"
#include "desks/dlcard/frmReceiptSkipPelorin.h"
#include "tests/support/PlainKeys.h"

#include <memory>

namespace qeb::dlcard::test {
namespace {

using qeb::test::PlainKeysCase;

class PlainKeys : public DlCardFixture, public ::testing::WithParamInterface<PlainKeysCase>
{
};

TEST_P(PlainKeys, OnlyEnterOnAFocusedButtonDoesAnything)
{
    std::unique_ptr<ui::Form> window(GetParam().make());
    ASSERT_TRUE(showActive(window.get()));
    qeb::test::expectPlainKeys(window.get(), GetParam(), m_messages);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlainKeys,
    ::testing::Values(
        PlainKeysCase{"licence_skip", [] { return new frmReceiptSkipPelorin; }, "txtBook",
                      "cmdexit", nullptr},
        PlainKeysCase{"receipt_reprint", [] { return new frmCardcashPelorinReprint; },
                      "txtDlno", "cmdExit", nullptr},
        PlainKeysCase{"card_only_desk", [] { return new frmCardcashPelorin; }, "txtDlno",
                      "cmdExit", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

// The reprint marking moves on with Enter in its five boxes; Esc does nothing there.
TEST_F(DlCardFixture, ReprintMarkingEnterMovesOnFromItsBoxes)
{
    std::unique_ptr<ui::Form> window(new frmDLReprint);
    ASSERT_TRUE(showActive(window.get()));
    auto *number = window->findChild<QLineEdit *>(QStringLiteral("DLNO"));
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("DLNM"));
    ASSERT_TRUE(number && name);
    number->setFocus();
    QTest::keyClick(number, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), number);
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(m_messages.count(), 0);
}

} // namespace
} // namespace qeb::dlcard::test
