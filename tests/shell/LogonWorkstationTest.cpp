// SPDX-License-Identifier: LicenseRef-QEB
// What the two logon windows do to the workstation: the screen mode and the clock's date.
#include "tests/shell/ShellFixture.h"

#include "app/DayText.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "shell/frmLogon.h"
#include "shell/frmLogonPelorin.h"
#include "tests/support/TimeOfDayCheck.h"

#include <QDir>
#include <QLockFile>
#include <QMetaObject>
#include <QStandardPaths>

#include <functional>
#include <optional>

namespace qeb::test::workstationops {
namespace {

using Message = ui::MessageRecorder::Message;
using ui::MessageKind;
using workstation::DisplayModeChange;
using workstation::DisplayRecorder;

// Both windows' date question and the licence window's screen question are expected under this
// title. The boxes of ChangeRes carry "Info" or "Error" instead.
const QString kTitle = QString(ui::kApplicationTitle);

// Makes a fresh window for a pass of the loops below. The pointer comes back unowned, so the
// caller must take it over; the tests put it in a unique_ptr at once.
struct LogonMaker
{
    const char *name;
    std::function<shell::LogonForm *()> make;
};

// Tests that loop over this table hold both windows to the same expectations. The recorders are
// shared by the two passes, so the loops reset them before making a window.
const LogonMaker kBothLogons[] = {
    {"frmLogon", [] { return new shell::frmLogon; }},
    {"frmLogonPelorin", [] { return new shell::frmLogonPelorin; }},
};

// One answer of the display, with the boxes and the number of restarts that must follow from it.
struct ModeChangeCase
{
    const char *name;
    DisplayModeChange answer;
    std::optional<bool> rebootAnswer; ///< the answer to "You've to reboot", when it is asked
    QList<Message> shown;
    int restarts;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const ModeChangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class LogonChangeRes : public ShellFixture, public testing::WithParamInterface<ModeChangeCase>
{
};

// ChangeRes is called directly, without loading the window, so what is seen comes from the mode
// change alone and not from the logon.
TEST_P(LogonChangeRes, AsksAndRestartsAsTheDisplayAnswers)
{
    const ModeChangeCase &c = GetParam();
    for (const LogonMaker &window : kBothLogons) {
        SCOPED_TRACE(window.name);
        displayRecorder.answer = c.answer;
        // The recorder outlives the window. Without this reset the second window's pass would find
        // two recorded changes where one is expected.
        displayRecorder.changes.clear();
        displayRecorder.restarts = 0;
        // An answer is queued only where the question is due. One left over would fail the
        // pendingAnswers() check below, which is how a question that was never asked shows up.
        if (c.rebootAnswer)
            messages.answer(*c.rebootAnswer);
        std::unique_ptr<shell::LogonForm> logon(window.make());
        logon->ChangeRes(800, 600, 16);
        // Exactly one request, with width, height and depth passed on unchanged.
        EXPECT_EQ(displayRecorder.changes, (QList<DisplayRecorder::Mode>{{800, 600, 16}}));
        EXPECT_EQ(messages.take(), c.shown);
        EXPECT_EQ(displayRecorder.restarts, c.restarts);
        EXPECT_EQ(messages.pendingAnswers(), 0);
        // Ending the program is not the work of ChangeRes; LicenceLogonScreen checks that loading
        // the licence window does it after a Yes.
        EXPECT_EQ(endCalls, 0);
    }
}

// Shared by the ChangeRes cases and the reboot case of the licence window, since both reach the
// same question.
const Message kReboot{MessageKind::YesNo, QStringLiteral("Info"),
                      QStringLiteral("You've to reboot")};

// The two restart cases differ in the reply alone: RestartNeeded shows kReboot both times, and Yes
// gives one restart while No gives none. Changed is silent, and Refused is told in a plain box
// without a question.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LogonChangeRes,
    testing::Values(
        ModeChangeCase{"Changed", DisplayModeChange::Changed, std::nullopt, {}, 0},
        ModeChangeCase{"RestartYes", DisplayModeChange::RestartNeeded, true, {kReboot}, 1},
        ModeChangeCase{"RestartNo", DisplayModeChange::RestartNeeded, false, {kReboot}, 0},
        ModeChangeCase{"Refused",
                       DisplayModeChange::Refused,
                       std::nullopt,
                       {{MessageKind::Plain, QStringLiteral("Error"),
                         QStringLiteral("Mode not supported")}},
                       0}),
    [](const auto &info) { return std::string(info.param.name); });

class LogonOwnDisplay : public ShellFixture
{
};

// The program's own display cannot change its mode: the operator is told, nothing restarts.
TEST_F(LogonOwnDisplay, ChangeResOnThisPlatformIsNotSupported)
{
    // Taking the recorder away lets ChangeRes reach the platform's own display. The call hands
    // back the recorder that was set, which is kept to be put back.
    workstation::Display *recorder = workstation::setDisplayStandIn(nullptr);
    std::unique_ptr<shell::frmLogon> logon(new shell::frmLogon);
    logon->ChangeRes(800, 600, 16);
    // Put back before the result is checked, so the rest of the fixture's life runs with the
    // recorder again.
    workstation::setDisplayStandIn(recorder);
    EXPECT_EQ(messages.take(), (QList<Message>{{MessageKind::Plain, QStringLiteral("Error"),
                                                QStringLiteral("Mode not supported")}}));
}

// A distance between the two clocks, and the reply where that distance makes the days differ. No
// reply means that no question may appear.
struct ServerDateCase
{
    const char *name;
    double serverAheadHours;   ///< the server's clock against the workstation's
    std::optional<bool> reply; ///< the answer to the question, when it is asked
};

void PrintTo(const ServerDateCase &c, std::ostream *os)
{
    *os << c.name;
}

class LogonServerDate : public ShellFixture, public testing::WithParamInterface<ServerDateCase>
{
protected:
    /// Puts the server's clock @p hours ahead of the workstation's (behind when negative),
    /// through the session's time zone.
    void moveServerClock(double hours)
    {
        // PostgreSQL reads a bare number here as hours east of UTC. At an offset of 19800 seconds
        // and 24 hours ahead this gives 5.5 + 24 = 29.5; dividing by 3600.0 keeps the half hour.
        const double zone = QDateTime::currentDateTime().offsetFromUtc() / 3600.0 + hours;
        exec(QStringLiteral("SET TIME ZONE %1").arg(zone));
    }
};

// The three outcomes are no question on the same day, a clock set on Yes, and an ended program
// with an untouched clock on No.
TEST_P(LogonServerDate, AsksOnAnotherDayAndSetsTheClockKeepingItsTime)
{
    const ServerDateCase &c = GetParam();
    for (const LogonMaker &window : kBothLogons) {
        SCOPED_TRACE(window.name);
        // Both counters carry over from the first window's pass, and the checks below expect
        // counts for one window.
        endCalls = 0;
        clockRecorder.sets.clear();
        moveServerClock(c.serverAheadHours);
        if (c.reply)
            messages.answer(*c.reply);
        // Both days are read before the window does its check, because the message must quote them
        // and the clock must be set to the server's one.
        const QDate workstationDay = app::workstationToday();
        const QDate serverDay = db::cnnMain().serverToday();
        // Together with the reading taken after the call, this brackets the moment at which the
        // window can have read the time of day.
        const QTime before = QTime::currentTime();
        std::unique_ptr<shell::LogonForm> logon(window.make());
        // The method is reached by name, so it has to stay known to Qt's meta-object system;
        // otherwise invokeMethod returns false and the test stops here. The direct connection runs
        // it to its end before the second time reading.
        ASSERT_TRUE(QMetaObject::invokeMethod(logon.get(), "checkServerDate",
                                              Qt::DirectConnection));
        const QTime after = QTime::currentTime();

        if (!c.reply) {
            EXPECT_EQ(serverDay, workstationDay);
            EXPECT_TRUE(messages.take().isEmpty());
            EXPECT_TRUE(clockRecorder.sets.isEmpty());
            EXPECT_EQ(endCalls, 0);
            continue;
        }
        // Guards the case itself: if the shifted zone did not lead to another day, the expected
        // question would have no ground.
        ASSERT_NE(serverDay, workstationDay);
        EXPECT_EQ(messages.take(),
                  (QList<Message>{
                      {MessageKind::ExclamationYesNo, kTitle,
                       QStringLiteral("            DATE MISMATCH\n"
                                      "Server date: %1\n"
                                      "Client date: %2\n"
                                      "Do you want to change to server date automatically "
                                      "(Yes) \n"
                                      "Or else change manually (No)")
                           .arg(app::toDayText(serverDay), app::toDayText(workstationDay))}}));
        if (*c.reply) {
            // The server's day at the workstation's own time of day, in whole seconds.
            ASSERT_EQ(clockRecorder.sets.size(), 1);
            EXPECT_EQ(clockRecorder.sets.first().date(), serverDay);
            EXPECT_TRUE(keepsTimeOfDay(clockRecorder.sets.first(), before, after));
            EXPECT_EQ(endCalls, 0);
        } else {
            // No leaves the date to the operator: the clock is not touched and the program ends
            // once.
            EXPECT_TRUE(clockRecorder.sets.isEmpty());
            EXPECT_EQ(endCalls, 1);
        }
    }
}

// The test server's zone starts the run an hour past midnight, so half an hour back is
// still the same day.
INSTANTIATE_TEST_SUITE_P(
    Days, LogonServerDate,
    testing::Values(ServerDateCase{"SameDay", 0, std::nullopt},
                    ServerDateCase{"SameDayOtherTime", -0.5, std::nullopt},
                    ServerDateCase{"WorkstationBehindYes", 24, true},
                    ServerDateCase{"WorkstationBehindNo", 24, false},
                    ServerDateCase{"WorkstationAheadYes", -24, true}),
    [](const auto &info) { return std::string(info.param.name); });

// A screen size and a chain of replies for loading the licence window. The message list leaves out
// the first question, which the test adds itself whenever a reply is given.
struct ScreenModeCase
{
    const char *name;
    QSize screen;
    std::optional<bool> reply;        ///< the answer to the screen-mode question, when asked
    DisplayModeChange answer;         ///< what the display answers a change
    std::optional<bool> rebootAnswer; ///< the answer to "You've to reboot", when it is asked
    QList<Message> afterQuestion;     ///< what ChangeRes shows
    // When set, the test holds the program's lock file itself, as a running first copy would.
    bool secondCopy = false;
};

void PrintTo(const ScreenModeCase &c, std::ostream *os)
{
    *os << c.name;
}

class LicenceLogonScreen : public ShellFixture,
                           public testing::WithParamInterface<ScreenModeCase>
{
};

// Runs the whole load, so the order matters: a second copy is turned away before the screen
// question, and a Yes ends the program before the database is opened.
TEST_P(LicenceLogonScreen, OffersTheModeAndEndsOnYes)
{
    const ScreenModeCase &c = GetParam();
    app::writeDlSettings({db.params().toString(), QStringLiteral("PostgreSQL"),
                          TestDatabase::appUser(), TestDatabase::appPassword(), {}});
    // The lock has to last until load() has returned, so it is declared at the test's scope. It is
    // optional because one case alone takes it, and its destructor releases it.
    std::optional<QLockFile> other;
    if (c.secondCopy) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        // QLockFile does not create the folder of its file, so the folder must exist before the
        // lock is tried.
        QDir().mkpath(folder);
        other.emplace(folder + QStringLiteral("/qeb.lock"));
        ASSERT_TRUE(other->tryLock(0));
    }
    displayRecorder.screenSize = c.screen;
    // Differs from the 16 that the direct ChangeRes tests pass, so the expected change to 800,
    // 600, 24 shows that the depth comes from the screen.
    displayRecorder.screenDepth = 24;
    displayRecorder.answer = c.answer;
    if (c.reply)
        messages.answer(*c.reply);
    if (c.rebootAnswer)
        messages.answer(*c.rebootAnswer);
    // Closed beforehand, so that a connection found open after load() must have been opened by it.
    db::cnnMain().close();

    std::unique_ptr<shell::frmLogonPelorin> logon(new shell::frmLogonPelorin);
    const bool loaded = logon->load();

    QList<Message> expected;
    if (c.reply) {
        expected << Message{MessageKind::Question, kTitle,
                            QStringLiteral("This application works best in 800 X 600 screen "
                                           "mode.\nDo you want to switch to this mode ?")};
    }
    expected << c.afterQuestion;
    EXPECT_EQ(messages.take(), expected);
    EXPECT_EQ(messages.pendingAnswers(), 0);
    // A case without a question counts as not switching, the same as a No.
    const bool switches = c.reply.value_or(false);
    EXPECT_EQ(displayRecorder.changes, (switches ? QList<DisplayRecorder::Mode>{{800, 600, 24}}
                                                 : QList<DisplayRecorder::Mode>{}));
    EXPECT_EQ(displayRecorder.restarts, c.rebootAnswer.value_or(false) ? 1 : 0);
    // Yes ends the program before the connection, whatever the switch came to.
    const bool goesOn = !switches && !c.secondCopy;
    // The three checks belong together: either the load succeeds with an open connection and no
    // end call, or it fails with one end call and the connection still closed.
    EXPECT_EQ(loaded, goesOn);
    EXPECT_EQ(endCalls, goesOn ? 0 : 1);
    EXPECT_EQ(db::cnnMain().isOpen(), goesOn);
}

// At 800 by 768 the question still comes, so the width alone does not settle it.
// At1024x768YesReboot runs longest: the question, a change to 800, 600, 24, the reboot question,
// one restart and one end call. SecondCopyIsNotAsked uses a size that would otherwise be asked
// about.
INSTANTIATE_TEST_SUITE_P(
    Screens, LicenceLogonScreen,
    testing::Values(
        ScreenModeCase{"At800x600", {800, 600}, std::nullopt, DisplayModeChange::Refused,
                       std::nullopt, {}},
        ScreenModeCase{"At1024x768No", {1024, 768}, false, DisplayModeChange::Changed,
                       std::nullopt, {}},
        ScreenModeCase{"At800x768YesChanged", {800, 768}, true, DisplayModeChange::Changed,
                       std::nullopt, {}},
        ScreenModeCase{"At1024x768YesRefused", {1024, 768}, true, DisplayModeChange::Refused,
                       std::nullopt,
                       {{MessageKind::Plain, QStringLiteral("Error"),
                         QStringLiteral("Mode not supported")}}},
        ScreenModeCase{"At1024x768YesReboot", {1024, 768}, true,
                       DisplayModeChange::RestartNeeded, true, {kReboot}},
        ScreenModeCase{"SecondCopyIsNotAsked", {1024, 768}, std::nullopt,
                       DisplayModeChange::Refused, std::nullopt, {}, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qeb::test::workstationops
