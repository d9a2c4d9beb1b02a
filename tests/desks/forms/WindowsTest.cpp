// SPDX-License-Identifier: LicenseRef-QEB
// Every forms window opens by the name its menu item gives, with the item's caption.
#include "tests/desks/forms/FormsFixture.h"

#include "platform/ui/Form.h"

namespace qeb::forms::test {
namespace {

using FormsWindows = FormsFixture;

TEST_F(FormsWindows, EveryWindowOpensByItsNameWithTheMenuCaption)
{
    const struct
    {
        const char *name;
        const char *caption;
    } windows[] = {{"frmFormCd", "Forms Description & Rate"}, {"frmFormIssue", "Form Issue"},
                   {"frmIssueCancel", "Issue Cancelation"}, {"frmSaleOfForms", "Form Sales"},
                   {"frmSaleFormCancel", "Sale Form Cancel"}, {"frmReportDate", "Dorum Reports"}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        ui::Form *window = showByName(QString::fromLatin1(w.name), QString::fromLatin1(w.caption));
        ASSERT_NE(window, nullptr);
        window->close();
    }
    EXPECT_EQ(m_messages.count(), 0);
}

} // namespace
} // namespace qeb::forms::test
