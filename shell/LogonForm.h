// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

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

    /// Enter in the password box.
    virtual void enterInPassword() = 0;
    /// Refuses an empty user or password box with its message and puts the focus in it.
    bool blankBoxRefused();
    /// Marks the login done, shows the splash and closes this window.
    void finishLogin();
    /// Ends the program at once (cnnMain closed, every event loop left).
    void endProgram();
    bool programEnding() const { return m_ending; }

    QGridLayout *frameGrid() const { return m_grid; }
    QLineEdit *txtUser() const { return m_txtUser; }
    QLineEdit *txtPassword() const { return m_txtPassword; }

    void closeEvent(QCloseEvent *event) override;

private:
    QGridLayout *m_grid = nullptr;
    QLineEdit *m_txtUser = nullptr;
    QLineEdit *m_txtPassword = nullptr;
    bool m_loggedIn = false;
    bool m_ending = false;
};

} // namespace qeb::shell
