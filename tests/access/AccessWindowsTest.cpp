// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessWindows.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "tests/access/AccessFixture.h"

#include <gtest/gtest.h>

namespace qeb::access::test {

namespace {

// Checks that each listed window is registered under its name, appears in the menu catalogue and
// opens with the menu caption without showing a message. Registration runs first in each case,
// because the lookup and the opening both go by name.
class AccessWindowsTest : public AccessFixture, public ::testing::WithParamInterface<const char *>
{
};

} // namespace

TEST_P(AccessWindowsTest, TheMenuOpensTheWindowByItsNameWithTheItemsCaption)
{
    const QString name = QString::fromLatin1(GetParam());
    registerAccessWindows();
    ASSERT_TRUE(ui::WindowRegistry::instance().isRegistered(name));
    EXPECT_TRUE(shell::MenuCatalogue::instance().windowNames().contains(name));

    ui::Form *window = showByName(name, menuCaption());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_messages.count(), 0);
    // The test owns the window it was handed and deletes it before the fixture is torn down.
    delete window;
}

// Each case is named after its window. GoogleTest takes only letters, digits and underscores
// there, and names must be unique.
INSTANTIATE_TEST_SUITE_P(Windows, AccessWindowsTest,
                         ::testing::Values("frmAuthentication", "frmQuery", "frmUserAccess",
                                           "frmMenuWiseAccess", "frmQEBUserWiseAccess",
                                           "frmMenuWiseUserQEB", "frmPelorinMenu"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace qeb::access::test
