// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/frmMainMenu.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/OfficeHeading.h"
#include "app/StartUp.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/LockKeys.h"
#include "platform/ui/Messages.h"
#include "shell/MainMenuProcedures.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuDispatcher.h"
#include "shell/ProgramVersion.h"
#include "shell/SmokeHook.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace qeb::shell {

namespace {

// Builds and runs the single main window, which is held in one static pointer and created on first
// demand. Construction lays out the title, the status panels and the clock, then turns the menu
// catalogue into actions indexed by entry key; load() afterwards fills in the version, office and
// user texts. A chosen item goes from its action to the dispatcher, and grant() reveals items
// through the same index. Closing the window closes the main connection before the program ends.
QPointer<frmMainMenu> &theWindow()
{
    // The QPointer turns null by itself when the window is deleted, so existing() then gives
    // nullptr and instance() builds a new window.
    static QPointer<frmMainMenu> window;
    return window;
}

} // namespace

QString frmMainMenu::designCaption()
{
    return QStringLiteral("Regional  DORUM & PELORIN With Version Controll");
}

frmMainMenu *frmMainMenu::instance()
{
    if (!theWindow()) {
        // The pointer is set before load() runs, so code reached from load() gets this window. The
        // constructor must not lead to instance(): the pointer is still null then, and a second
        // window would be built.
        theWindow() = new frmMainMenu;
        theWindow()->load();
    }
    return theWindow();
}

frmMainMenu *frmMainMenu::existing()
{
    return theWindow();
}

void frmMainMenu::destroyInstance()
{
    delete theWindow().data();
}

// The dispatcher must exist before the procedures, which are handed a reference to it. The member
// order in the header decides this, not the order of this list.
frmMainMenu::frmMainMenu()
    : m_dispatcher(std::make_unique<MenuDispatcher>(*this))
    , m_procedures(std::make_unique<MainMenuProcedures>(*m_dispatcher))
{
    setObjectName(QStringLiteral("frmMainMenu"));
    setWindowTitle(designCaption());
    buildWindow();
    buildMenu();
    // Registered after buildWindow(), because setStatusText() writes to a panel that is created
    // there.
    app::registerMainStatusSetter(this, [this](const QString &text) { setStatusText(text); });
}

// Defined here because the header only declares the two classes held by unique_ptr, and deleting
// them needs their full types.
frmMainMenu::~frmMainMenu() = default;

void frmMainMenu::buildWindow()
{
    auto *picture = ui::named(new QWidget(this), QStringLiteral("Picture1"));
    auto *layout = new QVBoxLayout(picture);
    m_lblVersion = ui::addCaption(picture, QStringLiteral("Version - "), QStringLiteral("lblVersion"));
    QLabel *title = ui::addCaption(picture, QStringLiteral("Qeb With Version Controll"),
                                   QStringLiteral("Label1"));
    QFont large = title->font();
    large.setPointSize(28);
    large.setBold(true);
    title->setFont(large);
    title->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(m_lblVersion, 0, Qt::AlignRight);
    setCentralWidget(picture);

    QStatusBar *bar = ui::named(statusBar(), QStringLiteral("MainStatusBar"));
    const QString texts[7] = {QStringLiteral("Main Menu"), QStringLiteral("User"),
                              QStringLiteral("NUM"),       QStringLiteral("CAPS"),
                              {},                          {},
                              {}};
    // Panel 0 takes the spare width; the others sit at the right as permanent widgets. Object
    // names count from 1, so m_panels[3] is MainStatusBarPanel4.
    for (int i = 0; i < 7; ++i) {
        m_panels[i] = ui::addCaption(bar, texts[i], QStringLiteral("MainStatusBarPanel%1").arg(i + 1));
        if (i == 0)
            bar->addWidget(m_panels[i], 1);
        else
            bar->addPermanentWidget(m_panels[i]);
    }
    // NUM and CAPS show the lock keys' state: greyed while a key is off.
    auto *lockKeys = ui::named(new ui::LockKeyWatch(this), QStringLiteral("MainStatusBarLockKeys"));
    connect(lockKeys, &ui::LockKeyWatch::changed, this, &frmMainMenu::showLockKeys);
    showLockKeys(lockKeys->state());
    // Filled at once, since the timer first fires a second later.
    refreshClock();
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &frmMainMenu::refreshClock);
    clock->start(1000);
    resize(openingSize());
}

void frmMainMenu::showLockKeys(const ui::LockKeyState &state)
{
    m_panels[2]->setEnabled(state.numLock);
    m_panels[3]->setEnabled(state.capsLock);
}

void frmMainMenu::refreshClock()
{
    // One reading serves both panels, so date and time cannot fall on different sides of midnight.
    const QDateTime now = app::workstationNow();
    // The short date form the program writes everywhere.
    m_panels[4]->setText(QLocale::c().toString(now.date(), QStringLiteral("dd.MM.yyyy")));
    m_panels[5]->setText(app::toClockText(now.time()));
}

void frmMainMenu::buildMenu()
{
    // Each entry hangs below the last heading of the level above it.
    std::vector<QMenu *> open;
    for (const MenuEntry &e : MenuCatalogue::instance().entries()) {
        // Trims the open headings to the entry's level, so the last one left is its parent. With
        // headings of level 0 and 1 open, another level 1 entry cuts the stack to one and hangs
        // below the level 0 heading. The catalogue must not skip a level, as resize() would then
        // add null parents.
        open.resize(size_t(e.level));
        QMenu *parent = open.empty() ? nullptr : open.back();
        QAction *action = nullptr;
        switch (e.kind) {
        case EntryKind::Menu: {
            QMenu *menu = parent ? parent->addMenu(e.caption) : menuBar()->addMenu(e.caption);
            ui::named(menu, e.control);
            // A heading is represented by its menu's action, so hiding, lookup and granting work
            // on it as on an item.
            action = menu->menuAction();
            open.push_back(menu);
            break;
        }
        case EntryKind::Separator:
            // Separators must be at level 1 or deeper: parent is used without the menu bar
            // fallback of the other kinds.
            action = parent->addSeparator();
            break;
        case EntryKind::Item:
            action = parent ? parent->addAction(e.caption) : menuBar()->addAction(e.caption);
            // The lambda keeps the entry's address, so the catalogue entries must outlive the
            // window's actions. The text is read at the click and so includes a caption set by
            // grant().
            connect(action, &QAction::triggered, this, [this, entry = &e, action] {
                m_dispatcher->dispatch(*entry, action->text());
            });
            break;
        }
        ui::named(action, e.control);
        action->setProperty("menuIndex", e.index);
        action->setVisible(!e.hidden);
        // Separators and entries without a control name are not indexed, so item() cannot find
        // them. Of two entries with the same key, the later one wins.
        if (e.kind != EntryKind::Separator && !e.control.isEmpty())
            m_items.insert(e.key(), action);
    }
}

void frmMainMenu::load()
{
    m_lblVersion->setText(QStringLiteral("Version - ") + programVersion().toString());
    app::Globals &g = app::globals();
    app::guarded(
        [&] {
        // Without an office row the globals keep their values, and the title uses the heading
        // already there.
        if (const std::optional<app::OfficeRow> office = app::readOfficeRow(db::cnnMain())) {
            g.strOfficeHead = office->heading;
            g.strStateCode = office->stateCode;
            g.intRtoCode = office->rtoCode;
        }
        setWindowTitle(designCaption() + QStringLiteral(" - ") + g.strOfficeHead);
        // Read once, on loading, so the user id must be in the globals before instance() is first
        // called.
        m_panels[1]->setText(QStringLiteral("User: ") + g.strCurrentUser);
        }, ui::MessageKind::Critical, ui::kMainWindowTitle);
}

QAction *frmMainMenu::item(const QString &control, int index) const
{
    // The probe builds its key with the same key() that buildMenu() used; an unknown key yields
    // nullptr.
    MenuEntry probe;
    probe.control = control;
    probe.index = index;
    return m_items.value(probe.key());
}

void frmMainMenu::grant(const MenuEntry &entry, const QString &caption, bool keepCaption)
{
    QAction *action = item(entry.control, entry.index);
    if (!action)
        return;
    // Only this action is shown: a hidden heading above it stays hidden until it is granted
    // itself.
    action->setVisible(true);
    if (!keepCaption)
        action->setText(caption);
}

QString frmMainMenu::statusText() const
{
    return m_panels[0]->text();
}

void frmMainMenu::setStatusText(const QString &text)
{
    m_panels[0]->setText(text);
}

QString frmMainMenu::userPanelText() const
{
    return m_panels[1]->text();
}

QString frmMainMenu::versionText() const
{
    return m_lblVersion->text();
}

void frmMainMenu::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    smokeMainWindowShown(this);
}

void frmMainMenu::closeEvent(QCloseEvent *event)
{
    event->accept();
    db::cnnMain().close();
    app::endProgramNow(0);
}

} // namespace qeb::shell
