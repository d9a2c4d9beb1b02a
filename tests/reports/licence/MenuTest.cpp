// SPDX-License-Identifier: LicenseRef-QEB
// The two licence items whose catalogue rows another system writes open their windows once
// the row and its grant exist.
#include "tests/shell/ShellFixture.h"

#include "app/Globals.h"
#include "shell/frmMainMenu.h"

namespace qeb::test {
namespace {

// Grants ADMIN two extra menu rows, logs on through the shell and clicks both entries, checking
// through registered probes that each click opens exactly one window with the expected title.
class LicenceMenu : public ShellFixture
{
};

TEST_F(LicenceMenu, BacklogAndStatusLogOpenOnceTheirRowsAreGranted)
{
    // The module text is the title expected later, the "desc" text the window name; "desc" needs
    // its quotes as an SQL keyword.
    exec(QStringLiteral("INSERT INTO tpx_menu_master (slno, module, \"desc\") VALUES"
                        " (212, 'Report On DL Backlog', 'frmOldDLSearch'),"
                        " (216, 'Driving License Status Log', 'frmDLActivationLog')"));
    // Copies from the rows just inserted, so it must run second: without them the SELECT yields
    // nothing and grants nothing, without an error.
    exec(QStringLiteral("INSERT INTO tpx_carduser_master (usr, module, slno, usr_id)"
                        " SELECT 'ADMIN', module, slno, 'ADMIN' FROM tpx_menu_master"
                        " WHERE slno IN (212, 216)"));
    shell::frmMainMenu *mainMenu = logOn(QStringLiteral("ADMIN"), QStringLiteral("admin123"));
    ASSERT_NE(mainMenu, nullptr);
    registerProbes({QStringLiteral("frmOldDLSearch"), QStringLiteral("frmDLActivationLog")});
    // Drops anything the logon reported, so the final check covers what follows.
    messages.clear();
    const auto backlog = click(QStringLiteral("rpdl"), 106);
    ASSERT_EQ(backlog.size(), 1);
    EXPECT_EQ(backlog[0].name, QStringLiteral("frmOldDLSearch"));
    EXPECT_EQ(backlog[0].title, QStringLiteral("Report On DL Backlog"));
    const auto log = click(QStringLiteral("rpdl"), 108);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].title, QStringLiteral("Driving License Status Log"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
} // namespace qeb::test
