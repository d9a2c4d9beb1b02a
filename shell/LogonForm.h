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
 * the user box moving on, Enter in the password box logging in, the Exit button, and the
 * program ending when the window closes without a login.
 */
class LogonForm : public ui::Form
{
    Q_OBJECT

public:
    bool loggedIn() const { return m_loggedIn; }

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
    QGridLayout *m_grid = nullptr;
    QLineEdit *m_txtUser = nullptr;
    QLineEdit *m_txtPassword = nullptr;
    /// Refuses an empty user or password box with its message and puts the focus in it.
    bool blankBoxRefused();

    bool m_loggedIn = false;
    bool m_ending = false;
};

} // namespace qeb::shell
