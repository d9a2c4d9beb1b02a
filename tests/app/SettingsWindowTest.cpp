// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Globals.h"
#include "app/StartUp.h"
#include "app/StoredSettings.h"
#include "app/clsDBConnect.h"
#include "app/frmSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/io/SettingsStore.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/WindowRegistry.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qeb;
using namespace qeb::app;
using ui::MessageKind;

namespace {

// Title expected on the boxes that report the vehicle connection test. The blank-field box and the
// failed licence log-in are expected under "QEB" instead.
const QString kAppTitle = QStringLiteral("Regional Dorum Pelorin");
// Compared as a whole string, so it has to match the window's text letter for letter, including
// its spelling.
const QString kSuccess = QStringLiteral("The Connection Was Successfull!! Click Apply button.");

/// The settings window against a real server, with a private settings file, recorded
/// message boxes and a stand-in logon window.
class SettingsWindow : public ::testing::Test
{
protected:
    // Runs before each test body, so the program's global hooks already point at this fixture's
    // members when a test builds its window.
    void SetUp() override
    {
        resetGlobals();
        useSettingsStore(&m_store);
        // Records the exit code instead of ending the process, so a test can go on after the
        // program "ends" and check the code.
        setEndProgram([this](int code) { m_endCodes << code; });
        // The factory runs when the program asks for the window by name. It stands in for the real
        // logon, so no test depends on that window's own behaviour.
        ui::WindowRegistry::instance().add(QStringLiteral("frmLogon"), [this] {
            auto *logon = new QDialog;
            // Counts each logon window made, whether it is shown modally or not.
            ++m_logonShown;
            // Shown modally it closes at once, as if the operator had logged on.
            QTimer::singleShot(0, logon, [logon] {
                // The zero timer fires only once events are processed, when the way the dialog was
                // shown is known. A modal one must close itself or its caller would wait for ever;
                // a modeless one stays open so a test can find it. The dialog is the timer's
                // context, so the timer dies with it.
                if (logon->isModal())
                    logon->accept();
            });
            return logon;
        });
        // The window fills its fields from these variables when it is built, so values from the
        // developer's shell would break the tests that expect empty fields. TearDown puts them
        // back by position and needs the same order of names.
        for (const char *name : {"PGHOST", "PGPORT", "PGDATABASE", "PGUSER"}) {
            m_savedEnv << qgetenv(name);
            qunsetenv(name);
        }
    }

    // Undoes SetUp while the fixture's members still exist: the end handler captures this fixture
    // and the settings pointer refers to m_store, so neither may outlive the test.
    void TearDown() override
    {
        // A modeless logon opened by Apply is still on screen at this point; left open, the next
        // test would find it under the same name.
        if (QWidget *logon = ui::WindowRegistry::instance().openWindow(QStringLiteral("frmLogon")))
            logon->close();
        // Deferred deletes normally wait for an event loop, and none runs here. Sending them now
        // destroys closed windows before the state around them is taken away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const char *names[] = {"PGHOST", "PGPORT", "PGDATABASE", "PGUSER"};
        for (int i = 0; i < 4; ++i) {
            // An unset variable was saved as a null array. Writing that back as a value would
            // leave the variable set but empty, which is not the state the test found.
            if (m_savedEnv.at(i).isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], m_savedEnv.at(i));
        }
        setEndProgram(nullptr);
        useSettingsStore(nullptr);
        // Both connections are reached through global functions, so one left open would carry over
        // into the next test, and several tests assert that the test connection is closed.
        db::cnnTest().close();
        db::cnnMain().close();
    }

    template <typename T>
    T *child(QWidget &w, const char *name)
    {
        // Matches both the object name and the type. A wrong name is reported by name and gives
        // null, since a fatal assertion cannot be used in a function that returns a value; callers
        // use the result at once, so the control must exist.
        T *found = w.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Fills in the vehicle side only; the defaults are a log-in that should pass. A failed test
    // empties the user name and password, so tests call this again before each new try.
    void fill(QWidget &w, const QString &user = test::TestDatabase::appUser(),
              const QString &password = test::TestDatabase::appPassword())
    {
        child<QComboBox>(w, "cboDrivers")->setCurrentText(test::testServerHost());
        child<QLineEdit>(w, "txtPortOracle")->setText(QStringLiteral("5432"));
        child<QLineEdit>(w, "txtDatabaseOracle")->setText(m_db.name());
        child<QLineEdit>(w, "txtUsrNameOrcl")->setText(user);
        child<QLineEdit>(w, "txtPWDOracle")->setText(password);
        // The button starts greyed and is otherwise released by leaving the password box. Enabling
        // it here spares the tests that walk through the fields.
        child<QPushButton>(w, "cmdTestCnnOrcl")->setEnabled(true);
    }

    // Ticks the box as well, which is what makes the licence side part of the test. The licence
    // port is left as it is, and a blank one does not stop the test.
    void fillLicence(QWidget &w, const QString &user, const QString &password)
    {
        child<QCheckBox>(w, "chkPelorin")->setChecked(true);
        child<QComboBox>(w, "cboDLDrivers")->setCurrentText(test::testServerHost());
        child<QLineEdit>(w, "txtDLDatabase")->setText(m_db.name());
        child<QLineEdit>(w, "txtDLUsrName")->setText(user);
        child<QLineEdit>(w, "txtDLUsrPassword")->setText(password);
    }

    void click(QWidget &w, const char *name)
    {
        qeb::test::clickThroughWindow(child<QPushButton>(w, name));
    }

    /// Shows @p w as the active window, so keys typed into it reach its controls.
    static bool showActive(QWidget &w)
    {
        w.show();
        // QApplication::focusWidget() reports nothing while no window of the program is active, so
        // the tests that check the focus after a key need this and assert the result.
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowActive(&w);
    }

    test::TestDatabase m_db;
    // Must stay declared before m_store, which is initialised from its path. Members are destroyed
    // in reverse order, so the folder also outlasts the store.
    QTemporaryDir m_dir;
    io::SettingsStore m_store{m_dir.path()};
    ui::MessageRecorder m_messages;
    // Exit codes in the order they were passed to the end handler; an empty list means the program
    // was not ended.
    QList<int> m_endCodes;
    int m_logonShown = 0;
    // Values in the order PGHOST, PGPORT, PGDATABASE, PGUSER, with a null array for a variable
    // that was not set.
    QList<QByteArray> m_savedEnv;
};

} // namespace

TEST_F(SettingsWindow, OpensWithOnlyTheVehicleFrameAndGreyedButtons)
{
    frmSettings w;
    // isVisible() is true only when the window itself is shown, so without this the Frame1 check
    // would fail and the hidden-frame checks would prove nothing.
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Settings For Registration Certificate (RC) And"
                                              " Driving License (DL)  :"));
    EXPECT_TRUE(child<QWidget>(w, "Frame1")->isVisible());
    EXPECT_FALSE(child<QGroupBox>(w, "frameDL")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "cmdTestCnnOrcl")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "cmdApply")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(w, "cmdCancel")->isEnabled());
    EXPECT_EQ(child<QPushButton>(w, "Command1")->text(), QStringLiteral("E&xit"));
    EXPECT_FALSE(child<QWidget>(w, "Frame2")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "Frame4")->isVisible());
    for (const char *name : {"txtPWDOracle", "txtDLUsrPassword", "txtPWDOracle2"}) {
        auto *password = child<QLineEdit>(w, name);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password) << name;
        password->setText(QStringLiteral("abc"));
        // displayText() gives what is drawn, so three characters as three asterisks also pins the
        // mask character, which in Qt depends on the style.
        EXPECT_EQ(password->displayText(), QStringLiteral("***")) << name;
    }
    child<QCheckBox>(w, "chkPelorin")->setChecked(true);
    EXPECT_TRUE(child<QGroupBox>(w, "frameDL")->isEnabled());
}

TEST_F(SettingsWindow, LabelsAndTabOrder)
{
    frmSettings w;
    const auto labelOf = [&w](const char *box) {
        // Several labels share this object name, so each is told apart by the field it is buddy
        // to. A field without such a label yields an empty string and fails the comparison.
        for (QLabel *label : w.findChildren<QLabel *>(QStringLiteral("lblStep3"))) {
            if (label->buddy() && label->buddy()->objectName() == QLatin1String(box))
                return label->text();
        }
        return QString();
    };
    EXPECT_EQ(labelOf("txtDatabaseOracle"), QStringLiteral("Database    :"));
    EXPECT_EQ(labelOf("txtUsrNameOrcl"), QStringLiteral("User Name  :"));
    EXPECT_EQ(labelOf("txtDLUsrPassword"), QStringLiteral("Password    :"));
    EXPECT_EQ(labelOf("txtDatabaseOracle2"), QStringLiteral("Database   :"));
    EXPECT_EQ(labelOf("txtUsrNameOrcl2"), QStringLiteral("User Name :"));
    EXPECT_EQ(labelOf("txtPWDOracle2"), QStringLiteral("Password   :"));

    // The full expected tab order. The focus chain also links hidden and disabled widgets, so the
    // window need not be shown and greyed buttons still appear in it.
    const QStringList order = {
        "cboDrivers",     "txtPortOracle",     "txtDatabaseOracle",  "txtUsrNameOrcl",
        "txtPWDOracle",   "chkPelorin",        "cboDLDrivers",       "txtDLPort",
        "txtDLDatabase",  "txtDLUsrName",      "txtDLUsrPassword",   "cmdTestCnnOrcl",
        "cmdApply",       "cmdCancel",         "Command1",           "cboDrivers2",
        "txtPortOracle2", "txtDatabaseOracle2", "txtUsrNameOrcl2",   "txtPWDOracle2",
        "cmdTestCnnOrcl2", "cmdApply2",        "cmdCancel2"};
    QStringList chain;
    QWidget *start = child<QWidget>(w, "cboDrivers");
    QWidget *next = start;
    // The chain is a ring and the walk begins at its own end mark, so the condition has to come
    // after the first step. Widgets not named in the list, such as labels and frames, are passed
    // over.
    do {
        if (order.contains(next->objectName()))
            chain << next->objectName();
        next = next->nextInFocusChain();
    } while (next != start && chain.size() < order.size());
    EXPECT_EQ(chain, order);
}

TEST_F(SettingsWindow, FieldsStartFromThePostgresEnvironment)
{
    // Set before the window is built, because the fields are read from the environment at that
    // moment. TearDown restores the outer values.
    qputenv("PGHOST", "/run/pgsock");
    qputenv("PGPORT", "5433");
    qputenv("PGDATABASE", "office");
    qputenv("PGUSER", "clerk");
    frmSettings w;
    EXPECT_EQ(child<QComboBox>(w, "cboDrivers")->currentText(), QStringLiteral("/run/pgsock"));
    EXPECT_EQ(child<QLineEdit>(w, "txtPortOracle")->text(), QStringLiteral("5433"));
    EXPECT_EQ(child<QLineEdit>(w, "txtDatabaseOracle")->text(), QStringLiteral("office"));
    EXPECT_EQ(child<QLineEdit>(w, "txtUsrNameOrcl")->text(), QStringLiteral("clerk"));
    EXPECT_TRUE(child<QLineEdit>(w, "txtPWDOracle")->text().isEmpty());
}

// The window is for settings that are missing: whatever is stored (a half-written group, or
// the licence-only settings) it opens with empty fields, and no stored password is shown.
TEST_F(SettingsWindow, OpensEmptyWhateverIsStored)
{
    // Both groups get values that are easy to recognise. SetUp has cleared the environment, so any
    // text found in a field below could only have come from these stored settings.
    writeRcSettings({QStringLiteral("host=db.office.example port=5433 dbname=office"),
                     QStringLiteral("PostgreSQL"), QStringLiteral("clerk"),
                     QStringLiteral("Secret9"), QStringLiteral("pelorin")});
    writeDlSettings({QStringLiteral("host=/run/dl port=5434 dbname=licences"),
                     QStringLiteral("PostgreSQL"), QStringLiteral("dlclerk"),
                     QStringLiteral("Other7"), QString()});
    frmSettings w;
    for (const char *name : {"cboDrivers", "cboDLDrivers", "cboDrivers2"})
        EXPECT_EQ(child<QComboBox>(w, name)->currentText(), QString()) << name;
    for (const char *name :
         {"txtPortOracle", "txtDatabaseOracle", "txtUsrNameOrcl", "txtPWDOracle", "txtDLPort",
          "txtDLDatabase", "txtDLUsrName", "txtDLUsrPassword", "txtPortOracle2",
          "txtDatabaseOracle2", "txtUsrNameOrcl2", "txtPWDOracle2"})
        EXPECT_EQ(child<QLineEdit>(w, name)->text(), QString()) << name;
    EXPECT_FALSE(child<QCheckBox>(w, "chkPelorin")->isChecked());
}

TEST_F(SettingsWindow, BlankFieldStopsTheTestBeforeAnyConnection)
{
    frmSettings w;
    w.show();
    fill(w);
    // Two blanks rather than an empty string, so the check has to treat white space alone as
    // missing.
    child<QLineEdit>(w, "txtDatabaseOracle")->setText(QStringLiteral("  "));
    click(w, "cmdTestCnnOrcl");
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please enter the database name."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    // Asks the window for its own focus child, which works even though this test does not wait for
    // the window to become active.
    EXPECT_EQ(w.focusWidget(), child<QLineEdit>(w, "txtDatabaseOracle"));
    EXPECT_FALSE(db::cnnTest().isOpen());

    // Puts the database name back, so the empty licence password is the only thing left to
    // complain about. With the box ticked, the licence fields are checked too.
    fill(w);
    fillLicence(w, QStringLiteral("pelorin"), QString());
    click(w, "cmdTestCnnOrcl");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please enter the user password."));
    EXPECT_EQ(w.focusWidget(), child<QLineEdit>(w, "txtDLUsrPassword"));
}

TEST_F(SettingsWindow, SuccessfulTestThenApplyStoresAndOpensTheLogon)
{
    frmSettings w;
    w.show();
    fill(w, test::TestDatabase::appUser() + QLatin1Char(' '));
    click(w, "cmdApply"); // greyed: nothing happens
    EXPECT_EQ(m_messages.count(), 0);
    // The user name is tested as typed, so the trailing blank makes the log-in fail.
    click(w, "cmdTestCnnOrcl");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Sorry The Connection Failed. Try Again."));
    EXPECT_EQ(m_messages.last().title, kAppTitle);
    // A failed test clears the log-in, so the operator has to type both parts again; the fields
    // are filled anew below for the same reason.
    EXPECT_TRUE(child<QLineEdit>(w, "txtUsrNameOrcl")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(w, "txtPWDOracle")->text().isEmpty());

    fill(w);
    click(w, "cmdTestCnnOrcl");
    EXPECT_EQ(m_messages.last().text, kSuccess);
    EXPECT_TRUE(child<QPushButton>(w, "cmdApply")->isEnabled());
    // After a success the test connection stays open, whereas a refused or failed test leaves it
    // closed.
    EXPECT_TRUE(db::cnnTest().isOpen());

    click(w, "cmdApply");
    EXPECT_TRUE(m_messages.last().text.startsWith(
        QStringLiteral("Changes Have Been Successfully Written On Your Computer.\r\n")));
    EXPECT_FALSE(w.isVisible());
    // The logon is opened modelessly here, so it does not accept itself and can still be found.
    EXPECT_NE(ui::WindowRegistry::instance().openWindow(QStringLiteral("frmLogon")), nullptr);

    const RcSettings stored = readRcSettings();
    EXPECT_EQ(db::ConnectionParams::fromString(stored.connectionString).database, m_db.name());
    EXPECT_EQ(db::ConnectionParams::fromString(stored.connectionString).host,
              test::testServerHost());
    EXPECT_EQ(stored.databaseType, QStringLiteral("PostgreSQL"));
    EXPECT_EQ(stored.userName, test::TestDatabase::appUser());
    EXPECT_EQ(stored.password, test::TestDatabase::appPassword());
    // The stored schema comes from the licence user name, which was left blank in this test.
    EXPECT_TRUE(stored.dlSchema.isEmpty());
    EXPECT_TRUE(hasRcSettings());
    for (const auto &m : m_messages.messages())
        EXPECT_FALSE(m.text.contains(test::TestDatabase::appPassword() + QLatin1Char('@')));
}

TEST_F(SettingsWindow, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStays)
{
    // A configuration folder below a plain file cannot be made, not even by root.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The store's folder is the path of an existing file, so writing must fail. This store is
    // local, so the program must be pointed back at m_store before the test returns.
    io::SettingsStore unwritable(file.fileName());
    useSettingsStore(&unwritable);
    frmSettings w;
    w.show();
    fill(w);
    click(w, "cmdTestCnnOrcl");
    ASSERT_EQ(m_messages.last().text, kSuccess);
    click(w, "cmdApply");
    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    EXPECT_TRUE(m_messages.last().text.startsWith(
        QStringLiteral("The Settings Could Not Be Written On Your Computer")));
    // Looks through all recorded boxes, so a success message shown before the error would be
    // caught too.
    for (const auto &m : m_messages.messages())
        EXPECT_FALSE(m.text.startsWith(QStringLiteral("Changes Have Been Successfully Written")));
    // The window stays open with no logon behind it, so the operator can try again.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(m_logonShown, 0);
    useSettingsStore(&m_store);
}

TEST_F(SettingsWindow, AFailedTestAfterASuccessTakesApplyBack)
{
    frmSettings w;
    ASSERT_TRUE(showActive(w));
    fill(w);
    click(w, "cmdTestCnnOrcl");
    ASSERT_TRUE(child<QPushButton>(w, "cmdApply")->isEnabled());
    // The user is right and only the password is wrong, so the server refuses a log-in that passed
    // a moment ago. Apply must not stay enabled on the strength of the earlier success.
    fill(w, test::TestDatabase::appUser(), QStringLiteral("wrong"));
    click(w, "cmdTestCnnOrcl");
    EXPECT_FALSE(child<QPushButton>(w, "cmdApply")->isEnabled());
    // Testing alone writes nothing; only Apply stores the settings.
    EXPECT_FALSE(hasRcSettings());
}

// Test Connection runs the logon's check: a log-in the logon would refuse is refused here, as
// the logon says it, with what decided it and what to change in the box's details and on
// standard error; nothing is marked as tested.
TEST_F(SettingsWindow, ATestOfALogInTheLogonWouldRefuseSaysWhatDecided)
{
    // Every role holds what PUBLIC is granted, so the application's log-in gains CREATE this way.
    // Its password stays right, so the refusal can only come from the check of its rights.
    m_db.adminExec(QStringLiteral("GRANT CREATE ON SCHEMA public TO PUBLIC"));
    frmSettings w;
    ASSERT_TRUE(showActive(w));
    fill(w);
    // Capture has to start before the click and be read before the assertions, so that it holds
    // just what the test of the connection wrote.
    testing::internal::CaptureStderr();
    click(w, "cmdTestCnnOrcl");
    const std::string stderrText = testing::internal::GetCapturedStderr();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    EXPECT_EQ(m_messages.last().title, kAppTitle);
    EXPECT_EQ(m_messages.last().text, privilegedLogInMessage());
    EXPECT_TRUE(m_messages.lastDetails().contains(
        QStringLiteral("Everybody (PUBLIC) holds CREATE on schema public, so every log-in may plant "
                       "there what the program would run.\nTo change: REVOKE CREATE ON SCHEMA "
                       "public FROM PUBLIC.")))
        << m_messages.lastDetails().toStdString();
    EXPECT_NE(stderrText.find("REVOKE CREATE ON SCHEMA public FROM PUBLIC."), std::string::npos)
        << stderrText;
    EXPECT_FALSE(child<QPushButton>(w, "cmdApply")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(w, "txtPWDOracle")->text().isEmpty());
    // The server accepts this log-in, so the connection must have been closed again after the
    // check refused it.
    EXPECT_FALSE(db::cnnTest().isOpen());

    // Carries out the change the details advise and shows that it is enough for the same log-in to
    // pass.
    m_db.adminExec(QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"));
    fill(w);
    click(w, "cmdTestCnnOrcl");
    EXPECT_EQ(m_messages.last().text, kSuccess);
    EXPECT_TRUE(child<QPushButton>(w, "cmdApply")->isEnabled());
}

TEST_F(SettingsWindow, LicenceLogInIsProvedFirstAndMustDiffer)
{
    // Roles belong to the whole server, so this one may be there already, and PostgreSQL has no IF
    // NOT EXISTS for CREATE ROLE. An existing role keeps the password it has.
    m_db.adminExec(QStringLiteral(
        "DO $$BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'pelorin') THEN"
        " CREATE ROLE pelorin LOGIN PASSWORD 'pelorin'; END IF; END$$"));
    frmSettings w;
    ASSERT_TRUE(showActive(w));
    fill(w);
    fillLicence(w, QStringLiteral("pelorin"), QStringLiteral("wrong"));
    click(w, "cmdTestCnnOrcl");
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Sorry The Connection for DL Failed. Try Again."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_FALSE(db::cnnTest().isOpen()); // the vehicle side was not tried

    // These credentials do work on the server, so only the equal user names can stop this test.
    fillLicence(w, test::TestDatabase::appUser(), test::TestDatabase::appPassword());
    click(w, "cmdTestCnnOrcl");
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("User name could not be same for Dorum and DL. Try Again."));
    EXPECT_FALSE(child<QPushButton>(w, "cmdApply")->isEnabled());

    // Blanks around the licence user name and password are trimmed before the log-in, unlike the
    // vehicle user name, where a trailing blank makes it fail. The schema is stored trimmed as
    // well.
    fillLicence(w, QStringLiteral(" pelorin "), QStringLiteral(" pelorin "));
    click(w, "cmdTestCnnOrcl");
    EXPECT_EQ(m_messages.last().text, kSuccess);
    click(w, "cmdApply");
    EXPECT_EQ(readRcSettings().dlSchema, QStringLiteral("pelorin"));
}

TEST_F(SettingsWindow, AnUntickedLicenceBoxIsNotTestedButItsUserIsStored)
{
    frmSettings w;
    ASSERT_TRUE(showActive(w));
    fill(w);
    fillLicence(w, QStringLiteral(" pelorin "), QStringLiteral("x"));
    // Unticking leaves the typed text in the fields. The test then skips the licence side, but
    // Apply still stores its user name, trimmed, as the schema.
    child<QCheckBox>(w, "chkPelorin")->setChecked(false);
    click(w, "cmdTestCnnOrcl");
    EXPECT_EQ(m_messages.last().text, kSuccess); // the wrong licence password is not tried
    click(w, "cmdApply");
    EXPECT_TRUE(hasRcSettings());
    EXPECT_EQ(readRcSettings().dlSchema, QStringLiteral("pelorin"));
}

TEST_F(SettingsWindow, CancelAndExit)
{
    writeRcSettings({QStringLiteral("host=x"), QStringLiteral("PostgreSQL"), QStringLiteral("u"),
                     QStringLiteral("p"), QStringLiteral("s")});
    frmSettings w;
    w.show();
    // Sets the recorder's reply to the question. With No, the stored settings, the program and the
    // window must all be left as they were.
    m_messages.answer(false);
    click(w, "cmdCancel");
    EXPECT_EQ(m_messages.last().kind, MessageKind::Question);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("This Will Cancel To Build The Connection For RC Print?"));
    EXPECT_TRUE(hasRcSettings());
    EXPECT_TRUE(m_endCodes.isEmpty());
    EXPECT_TRUE(w.isVisible());

    m_messages.answer(true);
    click(w, "cmdCancel");
    EXPECT_FALSE(hasRcSettings());
    // The confirmed cancel removes the stored settings and then ends the program with code 0,
    // which is only recorded, so the test can go on.
    EXPECT_EQ(m_endCodes, QList<int>{0});

    // Exit is tried on a fresh window with every vehicle field filled in, to show that it closes
    // without storing anything or opening the logon.
    frmSettings other;
    other.show();
    fill(other);
    click(other, "Command1");
    EXPECT_FALSE(other.isVisible());
    EXPECT_FALSE(hasRcSettings());
    EXPECT_EQ(m_logonShown, 0);
}

TEST_F(SettingsWindow, LeavingThePasswordBox)
{
    frmSettings w;
    ASSERT_TRUE(showActive(w));
    // Enter on the unticked licence box goes straight to Test Connection.
    auto *licence = child<QCheckBox>(w, "chkPelorin");
    licence->setFocus();
    QTest::keyClick(licence, Qt::Key_Return);
    EXPECT_TRUE(child<QPushButton>(w, "cmdTestCnnOrcl")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(w, "cmdTestCnnOrcl"));
    // Greyed again so that the next time it is found enabled, a later step must have done it.
    child<QPushButton>(w, "cmdTestCnnOrcl")->setEnabled(false);

    auto *password = child<QLineEdit>(w, "txtPWDOracle");
    password->setFocus();
    // The password is the only field with text here, and that does not count: leaving the box
    // brings up the message and empties it.
    QTest::keyClicks(password, QStringLiteral("secret"));
    QTest::keyClick(password, Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Cannot Leave All Fields Blank. Please Review."));
    EXPECT_TRUE(password->text().isEmpty());

    // One other filled field is enough to leave the box. The password itself is still empty from
    // the step before, and the button is enabled all the same; missing values are reported when
    // the test is clicked.
    child<QLineEdit>(w, "txtUsrNameOrcl")->setText(QStringLiteral("qeb"));
    password->setFocus();
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_TRUE(child<QPushButton>(w, "cmdTestCnnOrcl")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(w, "cmdTestCnnOrcl"));

    // With the licence box ticked, the vehicle password is no longer the last field, so Enter
    // greys the button again and moves on to the licence server.
    child<QCheckBox>(w, "chkPelorin")->setChecked(true);
    password->setFocus();
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_FALSE(child<QPushButton>(w, "cmdTestCnnOrcl")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(w, "cboDLDrivers"));
    // Now the licence password is the last field and leaving it releases the button, even though
    // the licence fields are still blank.
    child<QLineEdit>(w, "txtDLUsrPassword")->setFocus();
    QTest::keyClick(child<QLineEdit>(w, "txtDLUsrPassword"), Qt::Key_Return);
    EXPECT_TRUE(child<QPushButton>(w, "cmdTestCnnOrcl")->isEnabled());
}

// The password boxes' leave checks send the focus to Test Connection themselves; after a
// click into the box, Enter or Tab still draws the button with the keyboard's focus mark.
TEST_F(SettingsWindow, TestConnectionReachedFromAPasswordBoxShowsTheFocusMark)
{
    const struct
    {
        const char *box;
        Qt::Key key;
        bool licence;
    } cases[] = {{"txtPWDOracle", Qt::Key_Return, false},
                 {"txtPWDOracle", Qt::Key_Tab, false},
                 {"txtDLUsrPassword", Qt::Key_Return, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.key == Qt::Key_Tab ? " Tab" : " Enter"));
        frmSettings w;
        ASSERT_TRUE(showActive(w));
        fill(w);
        // Decides which password box leads to the button: the vehicle one when unticked, the
        // licence one when ticked.
        child<QCheckBox>(w, "chkPelorin")->setChecked(c.licence);
        auto *box = child<QLineEdit>(w, c.box);
        qeb::test::clickThroughWindow(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        // The mouse click must leave the window without the keyboard mark; otherwise the final
        // check could pass on a mark that was there before the key.
        ASSERT_FALSE(w.testAttribute(Qt::WA_KeyboardFocusChange));
        QTest::keyClick(box, c.key);
        auto *test = child<QPushButton>(w, "cmdTestCnnOrcl");
        ASSERT_EQ(QApplication::focusWidget(), test);
        QStyleOptionButton option;
        // initFrom() takes the keyboard focus state from the window's attribute, so this sees what
        // the button's painting would see.
        option.initFrom(test);
        EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
    }
}

TEST_F(SettingsWindow, EnterWalksTheVehicleFieldsToTestConnection)
{
    frmSettings w;
    ASSERT_TRUE(showActive(w));
    auto *server = child<QComboBox>(w, "cboDrivers");
    server->setFocus();
    // Lists where the focus must land, not where it starts: the first turn types into cboDrivers
    // and expects txtPortOracle. The typed text is digits so that it also suits the port.
    for (const char *next : {"txtPortOracle", "txtDatabaseOracle", "txtUsrNameOrcl",
                             "txtPWDOracle"}) {
        QWidget *from = QApplication::focusWidget();
        ASSERT_NE(from, nullptr);
        QTest::keyClicks(from, QStringLiteral("5432"));
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w, next));
    }
    // The focus is now in the password box, which was left empty. Since the other fields have
    // text, Enter goes on to the button without a message.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(child<QPushButton>(w, "cmdTestCnnOrcl")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(w, "cmdTestCnnOrcl"));
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(SettingsWindow, NewUserIsAskedOnceThenGoesStraightToTheLogon)
{
    ui::WindowRegistry::instance().add(QStringLiteral("frmSettings"), [this] {
        auto *w = new frmSettings;
        // Runs once events are processed while Main() has the window up, and plays the operator:
        // fill in, test, apply. The window is the timer's context, so nothing runs on a deleted
        // one.
        QTimer::singleShot(0, w, [this, w] {
            fill(*w);
            click(*w, "cmdTestCnnOrcl");
            click(*w, "cmdApply");
        });
        return w;
    });
    // Set to another value first, so the 40 checked below must have been put there by Main().
    globals().intServiceCharge = 0;
    Main();
    EXPECT_EQ(globals().intServiceCharge, 40);
    EXPECT_TRUE(hasRcSettings());
    EXPECT_EQ(m_logonShown, 1); // opened by the settings window, not modally
    // The modeless logon is still open when Main() returns, so the program must not have been
    // ended.
    EXPECT_TRUE(m_endCodes.isEmpty());
    QWidget *logon = ui::WindowRegistry::instance().openWindow(QStringLiteral("frmLogon"));
    ASSERT_NE(logon, nullptr);
    EXPECT_FALSE(logon->isModal());
    // Closes and destroys the first logon, so the second start begins without any open window.
    logon->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next start skips the settings.
    ui::WindowRegistry::instance().add(QStringLiteral("frmSettings"), [] {
        ADD_FAILURE() << "the settings window opened again";
        return nullptr;
    });
    // The settings are stored now, so this start goes straight to a logon of its own, the second
    // one counted, which is modal and accepts itself.
    Main();
    EXPECT_EQ(m_logonShown, 2);
    // The stand-in logon closed and left no window: the program ends.
    EXPECT_EQ(m_endCodes, QList<int>{0});
}
