// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/LogonForm.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/StartUp.h"
#include "app/Today.h"
#include "app/clsDBConnect.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/workstation/Display.h"
#include "platform/workstation/WorkstationClock.h"
#include "shell/LogonSteps.h"
#include "shell/SingleInstance.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::shell {

// Builds the logon window that the concrete logon windows derive from, and carries it from the
// typed user and password to a finished login or the end of the program. Enter in the password box
// runs submitLogin, which refuses empty boxes and then calls the derived window's checkTypedLogin;
// finishLogin is the way out of an accepted login. The flags m_loggedIn and m_ending are shared by
// finishLogin, endProgram and closeEvent, so each must be set before the window can close.
LogonForm::LogonForm(const QString &name, const QString &caption, int userRow, QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    // Enter is the boxes' own business here, and Esc does nothing.
    setEnterMovesFocus(false);
    setEscapeCloses(false);

    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    m_grid = new QGridLayout(frame);
    QLabel *label1 = ui::addCaption(frame, QStringLiteral("USER-ID     :"), QStringLiteral("Label1"));
    m_txtUser = ui::named(new QLineEdit(frame), QStringLiteral("txtUser"));
    QLabel *label2 = ui::addCaption(frame, QStringLiteral("PASSWORD :"), QStringLiteral("Label2"));
    m_txtPassword = ui::named(new QLineEdit(frame), QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    // Each typed character shows as "*", whatever the desktop's style prefers.
    m_txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // Captions go to column 1 and boxes to column 2. With userRow 1 the user box is in row 1 and
    // the password box in row 2; a derived window can fill other rows through frameGrid.
    m_grid->addWidget(label1, userRow, 1);
    m_grid->addWidget(m_txtUser, userRow, 2);
    m_grid->addWidget(label2, userRow + 1, 1);
    m_grid->addWidget(m_txtPassword, userRow + 1, 2);

    QPushButton *exit = ui::addButton(this, QStringLiteral("CmdExit"), QStringLiteral("E&xit"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(exit, 0, Qt::AlignRight);
    ui::chainTabOrder({m_txtUser, m_txtPassword, exit});

    // Enter in any other control falls through both tests and does nothing here.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtUser)
            m_txtPassword->setFocus(Qt::TabFocusReason);
        else if (control == m_txtPassword)
            submitLogin();
    });
    connect(exit, &QPushButton::clicked, this, &LogonForm::endProgram);
    m_txtUser->setFocus();
}

bool LogonForm::loadWith(const std::function<bool()> &steps)
{
    if (!acquireSingleInstance()) {
        endProgram();
        return false;
    }
    // Starts true so that an exception in the steps, which leaves the assignment undone, keeps the
    // window open instead of reporting that the program ends.
    bool goesOn = true;
    app::guarded([&] { goesOn = steps(); });
    return goesOn;
}

void LogonForm::submitLogin()
{
    app::guarded([this] {
        if (!blankBoxRefused())
            checkTypedLogin();
    });
}

// The user box is tested first, so with both boxes empty only the user message appears for that
// Enter.
bool LogonForm::blankBoxRefused()
{
    // A box of blanks is not empty: the check that follows refuses it.
    if (m_txtUser->text().isEmpty()) {
        ui::Messages::information(QStringLiteral("Cannot Leave User Name Blank."));
        m_txtUser->setFocus();
        return true;
    }
    if (m_txtPassword->text().isEmpty()) {
        ui::Messages::information(QStringLiteral("Cannot Leave Password Blank."));
        m_txtPassword->setFocus();
        return true;
    }
    return false;
}

void LogonForm::finishLogin()
{
    // Set before close(), because closeEvent runs inside that call and would otherwise end the
    // program. The splash is shown first so that the program is not left without a window between
    // the two.
    m_loggedIn = true;
    showSplash();
    close();
}

void LogonForm::endProgram()
{
    // Set first: if ending the program closes this window, closeEvent sees the flag and does not
    // start the ending again.
    m_ending = true;
    app::endProgramNow(0);
}

void LogonForm::ChangeRes(int X, int Y, int Bits)
{
    workstation::Display &display = workstation::display();
    switch (display.change(X, Y, Bits)) {
    case workstation::DisplayModeChange::Changed:
        return;
    case workstation::DisplayModeChange::RestartNeeded:
        if (ui::Messages::show(ui::MessageKind::YesNo, QStringLiteral("You've to reboot"),
                               QStringLiteral("Info")))
            display.restart();
        return;
    case workstation::DisplayModeChange::Refused:
        ui::Messages::plain(QStringLiteral("Mode not supported"), QStringLiteral("Error"));
        return;
    }
}

void LogonForm::checkServerDate()
{
    m_strClientDate = app::toDayText(app::workstationToday());
    m_strServerDate = app::clsDBConnect().getServerDate();
    // The dates are compared as parsed QDate values, not as text, so a difference in spelling
    // alone is no mismatch.
    const QDate serverDate = app::parseDateText(m_strServerDate);
    if (app::parseDateText(m_strClientDate) == serverDate)
        return;
    const QStringList lines = {
        QStringLiteral("            DATE MISMATCH"),
        QStringLiteral("Server date: ") + m_strServerDate,
        QStringLiteral("Client date: ") + m_strClientDate,
        QStringLiteral("Do you want to change to server date automatically (Yes) "),
        QStringLiteral("Or else change manually (No)"),
    };
    // False is the No answer; the return keeps the clock untouched while the program ends.
    if (!ui::Messages::show(ui::MessageKind::ExclamationYesNo, lines.join(QLatin1Char('\n')))) {
        endProgram();
        return;
    }
    // Without the right to set the clock the system refuses, and nothing more is said.
    workstation::setClockDate(serverDate);
}

void LogonForm::closeEvent(QCloseEvent *event)
{
    // Closing the logon any other way than by logging in ends the program.
    if (!m_loggedIn && !m_ending)
        endProgram();
    ui::Form::closeEvent(event);
}

} // namespace qeb::shell
