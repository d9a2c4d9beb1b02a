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
        // The number typed by the check, the name missing.
        PlainKeysCase{"reprint_marking", [] { return new frmDLReprint; }, "DLNO", "Command1",
                      "Enter Name."},
        PlainKeysCase{"card_only_desk", [] { return new frmCardcashPelorin; }, "txtDlno",
                      "cmdExit", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qeb::dlcard::test
