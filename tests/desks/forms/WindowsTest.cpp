// SPDX-License-Identifier: LicenseRef-QEB
// Every forms window opens by the name its menu item gives, with the item's caption.
#include "tests/desks/forms/FormsFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/WindowRegistry.h"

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
    auto &registry = ui::WindowRegistry::instance();
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        ui::WindowRegistry::ShowOptions options;
        options.caption = QString::fromLatin1(w.caption);
        QWidget *window = registry.showModeless(QString::fromLatin1(w.name), options);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QLatin1String(w.name));
        EXPECT_NE(qobject_cast<ui::Form *>(window), nullptr);
        EXPECT_EQ(window->windowTitle(), QLatin1String(w.caption));
        window->close();
    }
    EXPECT_EQ(m_messages.count(), 0);
}

} // namespace
} // namespace qeb::forms::test
