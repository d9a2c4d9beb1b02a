// SPDX-License-Identifier: LicenseRef-QEB
// What the settings window does: leave checks, tests, storing and cancelling.
#include "app/frmSettings.h"

#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/StartUp.h"
#include "app/StoredSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionParams.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/io/SettingsStore.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <utility>

namespace qeb::app {

namespace {

using ui::Messages;

// Carries out what the settings window offers: it checks the fields, tests the log-ins, stores the
// result and goes on to a logon window. Leaving a password box enables the test button, a
// successful test sets a tested flag beside the connection string, and the matching apply method
// stores nothing without both. The RC and the licence-only side each keep their own string and
// flag but share one clsDBConnect, made at the first test. Cancelling, once confirmed, deletes
// that side's stored settings and ends the program.
const QString kQeb = ui::kMainWindowTitle;

/// Apply stores only what the last test proved.
bool testedBeforeSaving(const QString &connection, bool tested)
{
    // The string is empty until a first test has been started; the flag tells whether a test
    // succeeded.
    if (!connection.isEmpty() && tested)
        return true;
    Messages::information(QStringLiteral("Please Test The Connection Before Saving Changes"));
    return false;
}

/// Cancel answered Yes forgets the settings and ends the program.
void cancelProgram(const QString &question, void (*forget)())
{
    if (!Messages::question(question))
        return;
    // Must come before endProgramNow(), since the settings are to be gone when the program ends.
    forget();
    endProgramNow(0);
}

/// A failed test: a log-in refused for its rights is told as the logon tells it, with what
/// decided it in the box's details and on standard error; any other failure with @p text.
void notifyFailedTest(const clsDBConnect &connection, const QString &text, QLineEdit *user,
                      QLineEdit *password)
{
    // The status comes from the object that ran the test, but the reasons come from the shared
    // db::cnnTest(). They have to be read before another test replaces them.
    if (connection.lastTestStatus() == db::OpenStatus::Privileged) {
        logFailure("the connection test", db::DbError(db::cnnTest().openError()));
        Messages::detailed(ui::MessageKind::Critical, privilegedLogInMessage(),
                           refusalDetails(db::cnnTest().refusals()));
    } else {
        Messages::information(text);
    }
    // The operator has to enter the log-in afresh after either kind of failure; server, port and
    // database stay as typed.
    user->clear();
    password->clear();
}

} // namespace

void frmSettings::wireActions()
{
    connect(chkPelorin, &QCheckBox::toggled, frameDL, &QWidget::setEnabled);
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        // Enter on the unticked box means no DL settings are wanted, so the DL fields are passed
        // over and the test button is next. When the box is ticked the frame is enabled and
        // nothing happens here.
        if (control == chkPelorin && !frameDL->isEnabled()) {
            cmdTestCnnOrcl->setEnabled(true);
            cmdTestCnnOrcl->setFocus(Qt::OtherFocusReason);
        }
    });
    addLeaveCheck(m_rc.password, [this] { return leavePassword(); });
    addLeaveCheck(m_dl.password, [this] { return leaveDlPassword(); });
    addLeaveCheck(m_dlOnly.password, [this] { return leaveDlOnlyPassword(); });
    // These buttons abandon the entry, so a password box's leave check must not hold them up with
    // its message or move the focus.
    for (QWidget *w : {static_cast<QWidget *>(cmdCancel), static_cast<QWidget *>(Command1),
                       static_cast<QWidget *>(cmdCancel2)})
        setSkipsLeaveChecks(w);

    // Every button's handler shows an unexpected error as its description.
    const std::pair<QPushButton *, std::function<void()>> handlers[] = {
        {cmdTestCnnOrcl, [this] { testConnection(); }},
        {cmdApply, [this] { apply(); }},
        {cmdCancel, [this] { cancel(); }},
        {Command1, [this] { close(); }},
        {cmdTestCnnOrcl2, [this] { testDlOnlyConnection(); }},
        {cmdApply2, [this] { applyDlOnly(); }},
        {cmdCancel2, [this] { cancelDlOnly(); }},
    };
    // The inner lambda captures its handler by copy because the array is gone once this method
    // returns, while the connections last as long as the window.
    for (const auto &[button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, [handler] { app::guarded(handler); });

    // Both boxes use clicked, which setChecked() does not emit, so clearing the other box here
    // does not set off its handler in turn.
    connect(chkDL, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!ticked)
            return;
        chkRC->setChecked(false);
        Frame1->setEnabled(false);
        Frame2->setEnabled(true);
    });
    connect(chkRC, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked) {
            chkDL->setChecked(false);
            Frame2->setEnabled(false);
        }
        Frame1->setEnabled(true);
    });
}

// Builds the server part of a log-in only: host, port and database. User and password are not in
// the string and are passed or stored beside it. With trimDatabase false, blanks around the
// database name are kept.
QString frmSettings::connectionStringOf(const Fields &fields, bool trimDatabase)
{
    db::ConnectionParams params;
    params.host = fields.server->currentText().trimmed();
    const int port = fields.port->text().toInt();
    // An empty box converts to 0 and so gets PostgreSQL's default port 5432; a typed 6543 is kept.
    params.port = port > 0 ? port : 5432;
    params.database = trimDatabase ? fields.database->text().trimmed() : fields.database->text();
    return params.toString();
}

// Decides where the operator goes after the RC password. It returns true on each path, even after
// the message about blank fields, and steers by moving the focus and switching the test button.
bool frmSettings::leavePassword()
{
    if (m_rc.user->text().isEmpty() && m_rc.server->currentText().trimmed().isEmpty()) {
        Messages::information(QStringLiteral("Cannot Leave All Fields Blank. Please Review."));
        m_rc.password->clear();
        return true;
    }
    // With DL ticked the test needs the DL fields too, so the button stays off until
    // leaveDlPassword() turns it on.
    if (chkPelorin->isChecked()) {
        cmdTestCnnOrcl->setEnabled(false);
        m_dl.server->setFocus(Qt::OtherFocusReason);
    } else {
        cmdTestCnnOrcl->setEnabled(true);
        cmdTestCnnOrcl->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool frmSettings::leaveDlPassword()
{
    cmdTestCnnOrcl->setEnabled(true);
    cmdTestCnnOrcl->setFocus(Qt::OtherFocusReason);
    return true;
}

// Only a blank user together with a blank server is turned down, as in leavePassword(); one of the
// two is enough to enable the test. The focus is not moved here.
bool frmSettings::leaveDlOnlyPassword()
{
    if (m_dlOnly.user->text().isEmpty() && m_dlOnly.server->currentText().trimmed().isEmpty()) {
        Messages::information(QStringLiteral("Cannot Leave All Fields Blank. Please Review."));
        m_dlOnly.password->clear();
    } else {
        cmdTestCnnOrcl2->setEnabled(true);
    }
    return true;
}

// Finds the first blank field, shows its message, puts the focus there and returns false. The port
// is not checked, because connectionStringOf() has a default for it.
bool frmSettings::validateSettings()
{
    struct Check
    {
        QWidget *control;
        QString text;
        QString message;
    };
    QList<Check> checks = {
        {m_rc.server, m_rc.server->currentText(), QStringLiteral("Please enter the server name.")},
        {m_rc.database, m_rc.database->text(), QStringLiteral("Please enter the database name.")},
        {m_rc.user, m_rc.user->text(), QStringLiteral("Please enter the user name.")},
        {m_rc.password, m_rc.password->text(), QStringLiteral("Please enter the user password.")}};
    // The DL fields count only while their box is ticked. They come after the RC ones, so a gap on
    // the RC side is reported first.
    if (chkPelorin->isChecked()) {
        checks << Check {m_dl.server, m_dl.server->currentText(),
                         QStringLiteral("Please enter the server name.")}
               << Check {m_dl.database, m_dl.database->text(),
                         QStringLiteral("Please enter the database name.")}
               << Check {m_dl.user, m_dl.user->text(),
                         QStringLiteral("Please enter the user name.")}
               << Check {m_dl.password, m_dl.password->text(),
                         QStringLiteral("Please enter the user password.")};
    }
    for (const Check &check : checks) {
        // Trimmed for the check only: a field holding nothing but blanks counts as empty, and the
        // box itself is left unchanged.
        if (check.text.trimmed().isEmpty()) {
            Messages::information(check.message, kQeb);
            check.control->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

bool frmSettings::testDlConnection()
{
    // Its own connection: the licence log-in is only proved, never kept.
    db::Connection probe(QStringLiteral("frmSettings_dl"));
    // Any status but Opened counts as a failure, and the caller learns only yes or no.
    const bool ok = probe.open(db::ConnectionParams::fromString(connectionStringOf(m_dl, true)),
                               m_dl.user->text().trimmed(), m_dl.password->text().trimmed())
        == db::OpenStatus::Opened;
    probe.close();
    return ok;
}

// Runs from the cheapest check to the dearest: blank fields, then the DL log-in if ticked, then
// the RC log-in with its rights. Only when these pass and the two user names differ does it set
// the flag and enable Apply. Each failure shows its own message and returns at once.
void frmSettings::testConnection()
{
    if (!validateSettings())
        return;
    if (chkPelorin->isChecked() && !testDlConnection()) {
        Messages::information(QStringLiteral("Sorry The Connection for DL Failed. Try Again."),
                              kQeb);
        m_dl.server->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Kept in the member because apply() stores this very string instead of building it again from
    // the boxes.
    strRcConnection = connectionStringOf(m_rc, false);
    if (!objDbConnect)
        objDbConnect = std::make_unique<clsDBConnect>();
    // The licence user box names the licence schema the logon will use.
    if (!objDbConnect->testConnection(strRcConnection, m_rc.user->text(), m_rc.password->text(),
                                      m_dl.user->text())) {
        // A failed test must not leave an earlier success standing for Apply.
        blnRcTested = false;
        // Goes together with the cleared flag: the button shows the state, and
        // testedBeforeSaving() enforces it.
        cmdApply->setEnabled(false);
        notifyFailedTest(*objDbConnect, QStringLiteral("Sorry The Connection Failed. Try Again."),
                         m_rc.user, m_rc.password);
        return;
    }
    // Checked only when DL is ticked: the DL log-in must be a user other than the RC one, so orcl
    // in both boxes is turned down even though both connections opened.
    if (chkPelorin->isChecked() && m_dl.user->text() == m_rc.user->text()) {
        Messages::information(
            QStringLiteral("User name could not be same for Dorum and DL. Try Again."), kQeb);
        m_dl.server->setFocus(Qt::OtherFocusReason);
        return;
    }
    Messages::information(QStringLiteral("The Connection Was Successfull!! Click Apply button."));
    blnRcTested = true;
    cmdApply->setEnabled(true);
}

void frmSettings::closeAndOpen(const QString &logonWindow)
{
    // This window goes first; the logon reads the settings just written by itself.
    close();
    ui::WindowRegistry::instance().showModeless(logonWindow);
}

void frmSettings::showSavedMessage()
{
    Messages::information(
        QStringLiteral("Changes Have Been Successfully Written On Your Computer.\r\n"
                       "Choose Miscellaneous Settings If You Want To Change\r\n"
                       "These Settings Again At Any Time."));
}

void frmSettings::showUnsavedMessage()
{
    const QString place = settingsStore().filePath();
    // The path is added in brackets after the word Computer when the store gives one; otherwise
    // the sentence simply ends there.
    Messages::critical(
        QStringLiteral("The Settings Could Not Be Written On Your Computer%1.\r\n"
                       "Check That The Settings File Can Be Written And Apply Again.")
            .arg(place.isEmpty() ? QString() : QStringLiteral(" (") + place + QLatin1Char(')')));
}

// Stores the tested RC connection, then moves on to the logon. If writing fails, the window stays
// open with its values and the tested flag still set, so the operator can press Apply again
// without another test.
void frmSettings::apply()
{
    if (!testedBeforeSaving(strRcConnection, blnRcTested))
        return;
    // The licence user box names the licence schema, ticked or not: a cleared box keeps
    // what was typed in it.
    if (!writeRcSettings({strRcConnection, kDatabaseTypeName, m_rc.user->text().trimmed(),
                          m_rc.password->text().trimmed(), m_dl.user->text().trimmed()})) {
        showUnsavedMessage();
        return;
    }
    intRcSaved = 1;
    showSavedMessage();
    // buildWindow() ticks chkRC and leaves chkDL unticked, so in that state a successful save
    // closes this window and opens frmLogon.
    if (chkRC->isChecked() && !chkDL->isChecked() && intRcSaved == 1)
        closeAndOpen(QStringLiteral("frmLogon"));
}

void frmSettings::cancel()
{
    cancelProgram(QStringLiteral("This Will Cancel To Build The Connection For RC Print?"),
                  deleteRcSettings);
}

// The licence-only counterpart of testConnection(). It does not call validateSettings(), so blank
// fields are first noticed by the leave check or by the failing connection.
void frmSettings::testDlOnlyConnection()
{
    strDlConnection = connectionStringOf(m_dlOnly, false);
    if (!objDbConnect)
        objDbConnect = std::make_unique<clsDBConnect>();
    // The licence-only logon's connection knows the licence schema the program runs with.
    if (!objDbConnect->testConnection(strDlConnection, m_dlOnly.user->text(),
                                      m_dlOnly.password->text(), licenceSchema())) {
        // Withdraws an earlier success, as on the RC side. cmdApply2 is not switched off, so this
        // flag alone makes applyDlOnly() ask for a new test.
        blnDlTested = false;
        notifyFailedTest(*objDbConnect, QStringLiteral("Sorry The Connection Failed. Try Again"),
                         m_dlOnly.user, m_dlOnly.password);
        return;
    }
    Messages::information(QStringLiteral("The Connection Was Successfull!! Click Apply button."));
    blnDlTested = true;
}

void frmSettings::applyDlOnly()
{
    if (!testedBeforeSaving(strDlConnection, blnDlTested))
        return;
    // The string is the one tested; user and password are stored without surrounding blanks.
    if (!writeDlSettings({strDlConnection, kDatabaseTypeName, m_dlOnly.user->text().trimmed(),
                          m_dlOnly.password->text().trimmed(), QString()})) {
        showUnsavedMessage();
        return;
    }
    intDlSaved = 1;
    showSavedMessage();
    // Opens the licence logon only in licence-only mode, which a click on chkDL sets by clearing
    // chkRC. Otherwise the settings are saved and this window stays open.
    if (chkDL->isChecked() && !chkRC->isChecked() && intDlSaved == 1)
        closeAndOpen(QStringLiteral("frmLogonPelorin"));
}

void frmSettings::cancelDlOnly()
{
    cancelProgram(QStringLiteral("This Will Cancel To Build The Connection For DL Print?"),
                  deleteDlSettings);
}

} // namespace qeb::app
