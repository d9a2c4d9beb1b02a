// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

#include <functional>

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace qeb::shell {

/**
 * @brief What the two logon windows share: the user and password boxes in Frame1, Enter in
 * the user box moving on, Enter in the password box logging in, the Exit button, the
 * program ending when the window closes without a login, and the two operations that fit
 * the workstation to the system (the screen mode and the clock's date).
 */
class LogonForm : public ui::Form
{
    Q_OBJECT

public:
    bool loggedIn() const { return m_loggedIn; }

    /**
     * @brief Switches the display to @p X by @p Y pixels at @p Bits bits per pixel. A mode
     * that needs a restart asks "You've to reboot" and restarts the computer on Yes; a mode
     * the display refuses says "Mode not supported"; a change says nothing.
     */
    void ChangeRes(int X, int Y, int Bits);

protected:
    /// @p userRow is the grid row of the user box; the password box comes below it.
    LogonForm(const QString &name, const QString &caption, int userRow, QWidget *parent);

    /**
     * @brief The loading steps: a single copy of the program, then @p steps (the settings,
     * the connection and what the window checks after it; false when the program ends). An
     * error on the way is shown and the window stays. @return false when the program is
     * ending.
     */
    bool loadWith(const std::function<bool()> &steps);
    /// Enter in the password box: an empty box is refused, else the window's own check runs;
    /// an error on the way is shown.
    void submitLogin();
    /// The window's own check of the typed log-in (both boxes filled).
    virtual void checkTypedLogin() = 0;
    /// Marks the login done, shows the splash and closes this window.
    void finishLogin();
    /// Ends the program at once (cnnMain closed, every event loop left).
    void endProgram();

    QGridLayout *frameGrid() const { return m_grid; }
    QLineEdit *txtUser() const { return m_txtUser; }
    QLineEdit *txtPassword() const { return m_txtPassword; }

    void closeEvent(QCloseEvent *event) override;

private:
    /**
     * @brief Compares the workstation's date with the server's. On another day it asks
     * whether to take the server's date: No ends the program, Yes sets the workstation's
     * clock to that date at its own time of day (whether the system took it is not told).
     * Nothing in the windows calls it. An error (no connection) goes to the caller.
     */
    Q_INVOKABLE void checkServerDate();

    QGridLayout *m_grid = nullptr;
    QLineEdit *m_txtUser = nullptr;
    QLineEdit *m_txtPassword = nullptr;
    /// Refuses an empty user or password box with its message and puts the focus in it.
    bool blankBoxRefused();

    bool m_loggedIn = false;
    bool m_ending = false;
    /// The two dates of the server-date check, as "dd-MMM-yyyy".
    QString m_strClientDate;
    QString m_strServerDate;
};

} // namespace qeb::shell
