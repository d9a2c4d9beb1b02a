// SPDX-License-Identifier: LicenseRef-QEB
// The menu's stock item: its preview over the main window, one at a time, closed by Esc.
#include "tests/shell/ShellFixture.h"

#include "desks/forms/FormsWindows.h"
#include "shell/frmMainMenu.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace qeb::test {
namespace {

class FormsReports : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        forms::registerFormsWindows();
    }

    static int openPreviews(QWidget *owner)
    {
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += w->isVisible() && w->parent() == owner ? 1 : 0;
        return open;
    }
};

TEST_F(FormsReports, StockItemOpensAPreviewForAUserWithoutRights)
{
    shell::frmMainMenu *mainMenu = logOn(QStringLiteral("CLERK1"), QStringLiteral("clerk123"));
    ASSERT_NE(mainMenu, nullptr);
    QAction *stock = mainMenu->item(QStringLiteral("mnuUserWiseStock"), 86);
    ASSERT_TRUE(stock->isVisible());
    stock->trigger();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(openPreviews(mainMenu), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The report exists once: a second run replaces the preview still open.
    stock->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openPreviews(mainMenu), 1);
}

// The stock preview holds no entry of the clerk's: Esc closes it, as it does a modal preview.
TEST_F(FormsReports, EscClosesTheStockPreview)
{
    shell::frmMainMenu *mainMenu = logOn(QStringLiteral("CLERK1"), QStringLiteral("clerk123"));
    ASSERT_NE(mainMenu, nullptr);
    mainMenu->item(QStringLiteral("mnuUserWiseStock"), 86)->trigger();
    QWidget *preview = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->parent() == mainMenu)
            preview = w;
    }
    ASSERT_NE(preview, nullptr);
    // The preview takes the keys as it opens: the clerk need not click it first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview, 2000));
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : preview;
    QTest::keyClick(focus, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openPreviews(mainMenu), 0);
}

} // namespace
} // namespace qeb::test
