// SPDX-License-Identifier: LicenseRef-QEB
// The transaction-wise collection report has a catalogue row the program does not write; the
// demo database holds it, so the administrator reaches the report from the menu.
#include "tests/shell/ShellFixture.h"

#include "reports/cash/CashWindows.h"
#include "shell/frmMainMenu.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace qeb::test {
namespace {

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

} // namespace
} // namespace qeb::test
