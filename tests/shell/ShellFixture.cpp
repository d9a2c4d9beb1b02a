// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/shell/ShellFixture.h"

#include "app/Globals.h"
#include "app/StoredSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/io/SettingsStore.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "app/StartUp.h"
#include "shell/SingleInstance.h"
#include "shell/frmLogon.h"
#include "shell/frmMainMenu.h"
#include "shell/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace qeb::test {

// The name becomes the object name and is also kept for the records, so a test can tell which
// registered window was opened. The constructor shows nothing; the opener decides modality,
// position and any later title.
ProbeWindow::ProbeWindow(const QString &name, const QString &ownTitle)
    : m_name(name)
{
    setObjectName(name);
    setWindowTitle(ownTitle);
    // Small enough to stand where its menu item places it, inside the screen.
    resize(160, 80);
}

// One list serves all probes and outlives them, so a record can still be read after its probe has
// closed. SetUp and click empty it.
QList<ProbeWindow::Shown> &ProbeWindow::shown()
{
    static QList<Shown> list;
    return list;
}

// Records how the opener presented the window at the moment of showing; a probe shown twice leaves
// two records. The zero timer matters for modal probes: without it, exec() would wait for a user
// and the test would hang.
void ProbeWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    shown().append({m_name, windowTitle(), isModal() || windowModality() != Qt::NonModal, pos()});
    // A modal probe closes as soon as its loop runs; a modeless one stays open.
    if (isModal())
        QTimer::singleShot(0, this, &QDialog::reject);
}

void ShellFixture::SetUp()
{
    // A failed ASSERT leaves SetUp at once; GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(dir.isValid());
    const QString runtime = dir.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime);
    // An XDG runtime directory must belong to its owner alone (mode 0700), and Qt complains about
    // wider permissions.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    store = std::make_unique<io::SettingsStore>(dir.filePath(QStringLiteral("config")));
    app::useSettingsStore(store.get());
    app::resetGlobals();
    // Ending the program only adds to a counter, so the test process survives. The lambda holds
    // this, so TearDown must take it out before the fixture is destroyed.
    app::setEndProgram([this](int) { ++endCalls; });
    // The screen mode the licence-side logon asks for, so it asks nothing unless a test
    // gives another (the offscreen screen is 800 x 800).
    displayRecorder.screenSize = QSize(800, 600);
    db.connect(db::cnnMain());
    ProbeWindow::shown().clear();
}

void ShellFixture::TearDown()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->parent() && w->objectName() != QLatin1String("frmMainMenu"))
            delete w;
    }
    // The main menu is skipped in the loop above because it is a singleton and is taken down
    // through its own call.
    shell::frmMainMenu::destroyInstance();
    shell::releaseSingleInstance();
    app::setEndProgram(nullptr);
    db::cnnMain().close();
    db::cnnTest().close();
    // The application holds only a raw pointer, so it is withdrawn while the fixture still owns
    // the store.
    app::useSettingsStore(nullptr);
}

// An empty database name keeps the one from the test database; another name replaces it in a local
// copy, leaving db unchanged.
void ShellFixture::writeSettings(const QString &dlSchema, const QString &database)
{
    db::ConnectionParams params = db.params();
    if (!database.isEmpty())
        params.database = database;
    app::writeRcSettings({params.toString(), QStringLiteral("PostgreSQL"), TestDatabase::appUser(),
                          TestDatabase::appPassword(), dlSchema});
}

shell::frmLogon *ShellFixture::loadedLogon()
{
    auto *logon = new shell::frmLogon;
    logon->load();
    return logon;
}

// Drives the form as a user would, with Return in the password field submitting it. The form must
// contain line edits with exactly these object names.
void ShellFixture::typeLogin(shell::LogonForm *logon, const QString &user, const QString &password)
{
    auto *txtUser = logon->findChild<QLineEdit *>(QStringLiteral("txtUser"));
    auto *txtPassword = logon->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    txtUser->setText(user);
    txtPassword->setText(password);
    QTest::keyClick(txtPassword, Qt::Key_Return);
}

shell::frmMainMenu *ShellFixture::logOn(const QString &user, const QString &password)
{
    writeSettings();
    shell::frmLogon *logon = loadedLogon();
    typeLogin(logon, user, password);
    // Only a visible splash counts. When none is found the cast of null stays null, which is how a
    // logon that did not get through is noticed.
    auto *splash = qobject_cast<shell::frmSplash *>(
        [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("frmSplash") && w->isVisible())
                    return w;
            }
            return static_cast<QWidget *>(nullptr);
        }());
    if (!splash)
        return nullptr;
    // Return dismisses the splash, and the main menu is looked up only after that.
    QTest::keyClick(splash, Qt::Key_Return);
    return shell::frmMainMenu::existing();
}

QStringList ShellFixture::reachableItems(shell::frmMainMenu *mainMenu)
{
    QStringList items;
    for (const shell::MenuEntry &e : shell::MenuCatalogue::instance().entries()) {
        if (e.kind != shell::EntryKind::Item)
            continue;
        QAction *action = mainMenu->item(e.control, e.index);
        bool reachable = action && action->isVisible();
        // An item under a hidden heading cannot be reached.
        for (QObject *p = action ? action->parent() : nullptr; reachable && p; p = p->parent()) {
            // Climbs from the action towards the root and stops at the first hidden menu; parents
            // that are not menus leave the result as it is.
            if (auto *menu = qobject_cast<QMenu *>(p))
                reachable = menu->menuAction()->isVisible();
        }
        // Each entry pairs key and caption, as in key=text, so a comparison catches a wrong
        // caption as well as a missing item. The text keeps any & mnemonic marker.
        if (reachable)
            items << e.key() + QLatin1Char('=') + action->text();
    }
    return items;
}

QList<ProbeWindow::Shown> ShellFixture::click(const QString &control, int index)
{
    // Earlier records are dropped so that the result covers this click alone.
    ProbeWindow::shown().clear();
    QAction *action = shell::frmMainMenu::instance()->item(control, index);
    // EXPECT is used because ASSERT cannot return from a function with a result; the test carries
    // on, hence the null check before triggering.
    EXPECT_NE(action, nullptr) << control.toStdString() << index;
    if (action)
        action->trigger();
    // Lets queued events and due timers run before the records are copied out.
    QCoreApplication::processEvents();
    return ProbeWindow::shown();
}

void ShellFixture::registerProbes(const QStringList &names)
{
    // The factory runs later, when a window is asked for, so it captures the name by value; a
    // reference would dangle after the loop.
    for (const QString &name : names)
        ui::WindowRegistry::instance().add(name, [name] { return new ProbeWindow(name); });
}

// Uses the application's main connection, the one SetUp opened, so statements share its session
// and any open transaction.
void ShellFixture::exec(const QString &sql, const QVariantList &params)
{
    db::cnnMain().exec(sql, params);
}

} // namespace qeb::test
