// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <memory>

class QAction;
class QLabel;

namespace qeb::ui {
struct LockKeyState;
}

namespace qeb::shell {

struct MenuEntry;
class MenuDispatcher;
class MainMenuProcedures;

/**
 * @brief The program's one long-lived window: the menu of every function, built from the
 * menu catalogue, with the office heading, the version and the logged-on user.
 *
 * It exists once; instance() creates and loads it on first use. Items are hidden as the
 * design has them until the logon grants them. Closing it closes the connection and ends
 * the program. Other windows set its status text through app::setMainStatusText(), which it
 * registers when it is made.
 */
class frmMainMenu : public QMainWindow
{
    Q_OBJECT

public:
    static QString designCaption();
    /// The size the main window opens at; no window of the program opens wider.
    static QSize openingSize() { return {1000, 700}; }

    /// The main window, created and loaded on first use.
    static frmMainMenu *instance();
    /// The main window when it has been created, else nullptr.
    static frmMainMenu *existing();
    /// Deletes the main window (tests).
    static void destroyInstance();

    ~frmMainMenu() override;

    /// The menu item (or submenu heading) of @p control and @p index, nullptr when none.
    QAction *item(const QString &control, int index = -1) const;
    /// Shows a granted item and, unless @p keepCaption, gives it the catalogue caption.
    void grant(const MenuEntry &entry, const QString &caption, bool keepCaption);

    /// The window's procedures that no menu item calls.
    MainMenuProcedures &procedures() { return *m_procedures; }

    QString statusText() const;
    /// The text of status panel 2 ("User: " and the user id after loading).
    QString userPanelText() const;
    /// The version label ("Version - 1.0.0").
    QString versionText() const;

public slots:
    /// Panel 1 of the status bar, the program's status text.
    void setStatusText(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    frmMainMenu();

    void buildWindow();
    void buildMenu();
    void load();
    void refreshClock();
    void showLockKeys(const ui::LockKeyState &state);

    QHash<QString, QAction *> m_items;
    QLabel *m_panels[7] = {};
    QLabel *m_lblVersion = nullptr;
    std::unique_ptr<MenuDispatcher> m_dispatcher;
    std::unique_ptr<MainMenuProcedures> m_procedures;
};

} // namespace qeb::shell
