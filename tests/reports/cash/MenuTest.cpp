// SPDX-License-Identifier: LicenseRef-QEB
// The transaction-wise collection report has a catalogue row the program does not write; the
// demo database holds it, so the administrator reaches the report from the menu.
#include "tests/shell/ShellFixture.h"

#include "reports/cash/CashWindows.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmMainMenu.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace qeb::test {
namespace {

// Logs on as the administrator, opens the Trans Wise Collection window through its menu item and
// checks what appears. One test expects a modal window with the menu's caption and no message. The
// other takes away a table the window reads and expects one critical message and no window. Both
// register the cash windows before triggering the item.
class CashMenu : public ShellFixture
{
};

TEST_F(CashMenu, TransWiseCollectionOpensForTheAdministrator)
{
    shell::frmMainMenu *mainMenu = logOn(QStringLiteral("ADMIN"), QStringLiteral("admin123"));
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_TRUE(reachableItems(mainMenu).contains(
        QStringLiteral("twcv(186)=Trans Wise Collection (DORUM)")));

    cash::registerCashReportWindows();
    messages.clear();
    QString opened;
    QString title;
    bool modal = false;
    // Armed before trigger(), so it can fire inside the event loop a modal window runs. Closing
    // the window there lets trigger() return, and the values are copied out first because the
    // window may be gone afterwards.
    QTimer::singleShot(0, [&] {
        QWidget *window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        opened = window->objectName();
        title = window->windowTitle();
        modal = window->isModal();
        window->close();
    });
    mainMenu->item(QStringLiteral("twcv"), 186)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, QStringLiteral("frmUsrTransWise"));
    EXPECT_EQ(title, QStringLiteral("Trans Wise Collection (DORUM)"));
    EXPECT_TRUE(modal);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CashMenu, TransWiseCollectionWhoseListsCannotBeFilledIsNotShown)
{
    shell::frmMainMenu *mainMenu = logOn(QStringLiteral("ADMIN"), QStringLiteral("admin123"));
    ASSERT_NE(mainMenu, nullptr);
    cash::registerCashReportWindows();
    // The class list's table is gone: the window's opening fails.
    db::cnnMain().exec(QStringLiteral("ALTER TABLE vhclass_cd RENAME TO vhclass_cd_gone"));
    // Cleared last, so that the single message counted below can only come from the opening.
    messages.clear();
    QString opened;
    QTimer::singleShot(0, [&] {
        if (QWidget *window = QApplication::activeModalWidget()) {
            opened = window->objectName();
            window->close();
        }
    });
    mainMenu->item(QStringLiteral("twcv"), 186)->trigger();
    // When no window ran an event loop, the timer is still waiting. It has to fire here, while the
    // locals it captured exist.
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.isEmpty()) << opened.toStdString();
    // A failed opening must leave no entry under the window's name.
    EXPECT_EQ(ui::WindowRegistry::instance().openWindow(QStringLiteral("frmUsrTransWise")),
              nullptr);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().kind, ui::MessageKind::Critical);
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("QEB"));
    EXPECT_TRUE(messages.messages().first().text.contains(QStringLiteral("vhclass_cd")))
        << messages.messages().first().text.toStdString();
}

} // namespace
} // namespace qeb::test
