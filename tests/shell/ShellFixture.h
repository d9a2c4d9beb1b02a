// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/io/SettingsStore.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/workstation/ClockRecorder.h"
#include "platform/workstation/DisplayRecorder.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/TestDatabase.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qeb::shell {
class frmLogon;
class LogonForm;
class frmMainMenu;
}

namespace qeb::test {

/// A window a menu item opens in a test: it notes how it was shown and closes itself.
class ProbeWindow : public QDialog
{
public:
    struct Shown
    {
        QString name;
        QString title;
        bool modal = false;
        QPoint position;
    };

    explicit ProbeWindow(const QString &name, const QString &ownTitle = {});
    /// Every probe shown since the list was last cleared.
    static QList<Shown> &shown();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_name;
};

/**
 * A fresh demo database on cnnMain, the stored settings pointed at it in a temporary
 * folder, message boxes recorded, the end of the program recorded instead of done, and a
 * runtime folder of its own (the single-copy lock). The workstation's clock and display are
 * stand-ins that record what the program asks of them: no test sets the machine's clock.
 */
class ShellFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Stores vehicle-side settings for the test database.
    void writeSettings(const QString &dlSchema = QStringLiteral("pelorin"),
                       const QString &database = {});
    /// A logon window that has run its loading steps.
    shell::frmLogon *loadedLogon();
    /// Types @p user and @p password into the logon and presses Enter in the password box.
    void typeLogin(shell::LogonForm *logon, const QString &user, const QString &password);
    /// Logs @p user on and closes the splash; the main window is then shown.
    shell::frmMainMenu *logOn(const QString &user, const QString &password);

    /// "key=caption" of every item the user can reach in the main window's menu.
    static QStringList reachableItems(shell::frmMainMenu *mainMenu);
    /// Clicks the item and returns the probes shown by it.
    QList<ProbeWindow::Shown> click(const QString &control, int index = -1);
    /// Registers probe windows under these names.
    static void registerProbes(const QStringList &names);

    void exec(const QString &sql, const QVariantList &params = {});

    TestDatabase db;
    QTemporaryDir dir;
    std::unique_ptr<io::SettingsStore> store;
    ui::MessageRecorder messages;
    workstation::ClockRecorder clockRecorder;
    workstation::DisplayRecorder displayRecorder;
    int endCalls = 0;
};

} // namespace qeb::test
