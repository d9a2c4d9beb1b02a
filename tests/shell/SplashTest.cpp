// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/shell/ShellFixture.h"

#include "app/Globals.h"
#include "shell/frmMainMenu.h"
#include "shell/frmSplash.h"
#include "tests/support/WidgetHelpers.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace qeb::test {
namespace {

// Drives the splash window by ticks, keys, double clicks and an outside close, and checks when the
// main window takes its place. Each test starts from a visible splash and a current user of
// CASHIER1, set after ShellFixture has done its own set-up. Ticks are called by hand, so no test
// waits for the timer, and mainShown() tells whether the change of windows has happened.
class Splash : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        app::globals().strCurrentUser = QStringLiteral("CASHIER1");
        splash = new shell::frmSplash;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
    }

    bool mainShown() const
    {
        return shell::frmMainMenu::existing() && shell::frmMainMenu::existing()->isVisible();
    }

    QPointer<shell::frmSplash> splash;
};

TEST_F(Splash, ClosesOnTheHundredthTickAndShowsTheMainWindow)
{
    auto *timer = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 50);
    EXPECT_EQ(splash->ticks(), 1);
    // The count already reads 1 after show(), so 99 calls bring it to 100 with the main window
    // still hidden, and one more call makes the change.
    for (int i = 0; i < 99; ++i)
        splash->tick();
    EXPECT_EQ(splash->ticks(), 100);
    EXPECT_FALSE(mainShown());
    splash->tick();
    EXPECT_TRUE(mainShown());
    EXPECT_EQ(shell::frmMainMenu::existing()->userPanelText(), QStringLiteral("User: CASHIER1"));
    // WA_DeleteOnClose only posts the deletion, so it has to be delivered here before the QPointer
    // can read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(Splash, OnlyEnterSkips)
{
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(splash, key);
    EXPECT_FALSE(mainShown());
    EXPECT_EQ(splash->ticks(), 1);
    QTest::keyClick(splash, Qt::Key_Return);
    EXPECT_TRUE(mainShown());
}

TEST_F(Splash, DoubleClickOnTheFrameSkipsButNotOnAText)
{
    auto *text = splash->findChild<QLabel *>(QStringLiteral("Label2"));
    ASSERT_NE(text, nullptr);
    qeb::test::doubleClickThroughWindow(text, text->rect().center());
    EXPECT_FALSE(mainShown());
    qeb::test::doubleClickThroughWindow(splash->findChild<QWidget *>(QStringLiteral("Frame1")),
                                        QPoint(2, 2));
    EXPECT_TRUE(mainShown());
}

TEST_F(Splash, ACloseFromOutsideIsRefusedSoTheMainWindowStillFollows)
{
    EXPECT_FALSE(splash->close());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(mainShown());
    QTest::keyClick(splash, Qt::Key_Return);
    EXPECT_TRUE(mainShown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

} // namespace
} // namespace qeb::test
