// SPDX-License-Identifier: LicenseRef-QEB
// Checks that run when the focus tries to leave a box.
#include "TestWindow.h"

#include "platform/ui/MessageRecorder.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qeb::ui::test {
namespace {

enum class Attempt {
    Tab,
    Backtab,
    Enter,
    KeypadEnter,
    ClickBox,
    ClickBoxAtWindow,
    ClickButton,
    ClickButtonAtWindow,
    ButtonMnemonic,
    LabelMnemonic,
};

// PassWithMessage: the check lets the focus go but shows why it did not accept the box, as
// the receipt checks do for a receipt that does not exist.
enum class Outcome { Pass, Refuse, RefuseWithMessage, PassWithMessage };

const QString kBad = QStringLiteral("bad");

class LeaveCheckFixture
{
protected:
    void setUpWindow()
    {
        ASSERT_TRUE(showActive(&window));
        window.txtSecond->setText(kBad);
        window.addLeaveCheck(window.txtSecond, [this] {
            ++checks;
            if (showMessage)
                Messages::information(QStringLiteral("There Is No Such Receipt No."));
            return passes;
        });
        window.txtSecond->setFocus();
        ASSERT_EQ(focused(), window.txtSecond);
    }

    void clickAtWindow(QWidget *w)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          w->mapTo(&window, w->rect().center()));
    }

    void attempt(Attempt a)
    {
        switch (a) {
        case Attempt::Tab:
            QTest::keyClick(focused(), Qt::Key_Tab);
            break;
        case Attempt::Backtab:
            QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Attempt::Enter:
            QTest::keyClick(focused(), Qt::Key_Return);
            break;
        case Attempt::KeypadEnter:
            QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Attempt::ClickBox:
            QTest::mouseClick(window.txtFirst, Qt::LeftButton);
            break;
        case Attempt::ClickBoxAtWindow:
            clickAtWindow(window.txtFirst);
            break;
        case Attempt::ClickButton:
            QTest::mouseClick(window.cmdGo, Qt::LeftButton);
            break;
        case Attempt::ClickButtonAtWindow:
            clickAtWindow(window.cmdGo);
            break;
        case Attempt::ButtonMnemonic:
            QTest::keyClick(focused(), Qt::Key_G, Qt::AltModifier);
            // A mnemonic clicks after a short animation.
            QTest::qWait(300);
            break;
        case Attempt::LabelMnemonic:
            QTest::keyClick(focused(), Qt::Key_F, Qt::AltModifier);
            break;
        }
    }

    /// Makes @p a with a check that decides as @p o says; the check runs once, its message
    /// (if any) shown once.
    void attemptOnce(Attempt a, Outcome o)
    {
        passes = o == Outcome::Pass || o == Outcome::PassWithMessage;
        showMessage = o == Outcome::RefuseWithMessage || o == Outcome::PassWithMessage;
        attempt(a);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(recorder.count(), showMessage ? 1 : 0);
    }

    TestWindow window;
    MessageRecorder recorder;
    int checks = 0;
    bool passes = false;
    bool showMessage = false;
};

class LeaveCheckTest : public LeaveCheckFixture, public ::testing::Test
{
protected:
    void SetUp() override { setUpWindow(); }
};

class LeaveCheckAttemptTest : public LeaveCheckFixture,
                              public ::testing::TestWithParam<std::tuple<Attempt, Outcome>>
{
protected:
    void SetUp() override { setUpWindow(); }
};

TEST_P(LeaveCheckAttemptTest, RunsOnceAndDecides)
{
    const auto [how, outcome] = GetParam();
    attemptOnce(how, outcome);
    if (!passes) {
        EXPECT_EQ(focused(), window.txtSecond);
        EXPECT_EQ(window.txtSecond->selectedText(), kBad);
        EXPECT_EQ(window.goClicks, 0);
        return;
    }
    switch (how) {
    case Attempt::Enter:
    case Attempt::KeypadEnter:
        // A check that lets the box go after its message only told what it found.
        EXPECT_EQ(focused(), window.cboKind);
        break;
    case Attempt::Tab:
        EXPECT_EQ(focused(), window.cboKind);
        break;
    case Attempt::Backtab:
    case Attempt::ClickBox:
    case Attempt::ClickBoxAtWindow:
    case Attempt::LabelMnemonic:
        EXPECT_EQ(focused(), window.txtFirst);
        break;
    case Attempt::ClickButton:
    case Attempt::ClickButtonAtWindow:
        // A click after a message box is not delivered, but the focus went to the button,
        // whose next click acts.
        EXPECT_EQ(window.goClicks, showMessage ? 0 : 1);
        EXPECT_EQ(focused(), window.cmdGo);
        break;
    case Attempt::ButtonMnemonic:
        EXPECT_EQ(window.goClicks, 1);
        break;
    }
}

std::string attemptCaseName(
    const ::testing::TestParamInfo<std::tuple<Attempt, Outcome>> &info)
{
    static const char *const attempts[] = {
        "Tab",         "Backtab",     "Enter",          "KeypadEnter",   "ClickBox",
        "ClickBoxAtWindow", "ClickButton", "ClickButtonAtWindow", "ButtonMnemonic",
        "LabelMnemonic"};
    static const char *const outcomes[] = {"Pass", "Refuse", "RefuseWithMessage",
                                           "PassWithMessage"};
    return std::string(attempts[int(std::get<0>(info.param))]) + "_"
           + outcomes[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, LeaveCheckAttemptTest,
    ::testing::Combine(::testing::Values(Attempt::Tab, Attempt::Backtab, Attempt::Enter,
                                         Attempt::KeypadEnter, Attempt::ClickBox,
                                         Attempt::ClickBoxAtWindow, Attempt::ClickButton,
                                         Attempt::ClickButtonAtWindow, Attempt::ButtonMnemonic,
                                         Attempt::LabelMnemonic),
                       ::testing::Values(Outcome::Pass, Outcome::Refuse,
                                         Outcome::RefuseWithMessage, Outcome::PassWithMessage)),
    attemptCaseName);

// Where the box's check is a step run as it loses the focus, a button clicked from the box (or
// pressed by its access key) acts once the step has run, whatever it said or decided; a click
// on another box takes the focus only where the step let the box go.
class ClickActsAfterCheckTest : public LeaveCheckFixture,
                                public ::testing::TestWithParam<std::tuple<Attempt, Outcome>>
{
protected:
    void SetUp() override
    {
        setUpWindow();
        window.setClicksActAfterChecks(true);
    }
};

TEST_P(ClickActsAfterCheckTest, TheControlActsAfterTheStep)
{
    const auto [how, outcome] = GetParam();
    attemptOnce(how, outcome);
    switch (how) {
    case Attempt::ClickButton:
    case Attempt::ClickButtonAtWindow:
        EXPECT_EQ(window.goClicks, 1);
        EXPECT_EQ(focused(), passes ? static_cast<QWidget *>(window.cmdGo) : window.txtSecond);
        EXPECT_FALSE(window.cmdGo->isDown());
        // Its release clicks nothing more.
        QApplication::processEvents();
        EXPECT_EQ(window.goClicks, 1);
        break;
    case Attempt::ButtonMnemonic:
        EXPECT_EQ(window.goClicks, 1);
        break;
    default:
        EXPECT_EQ(window.goClicks, 0);
        EXPECT_EQ(focused(), passes ? window.txtFirst : window.txtSecond);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, ClickActsAfterCheckTest,
    ::testing::Combine(::testing::Values(Attempt::ClickBox, Attempt::ClickBoxAtWindow,
                                         Attempt::ClickButton, Attempt::ClickButtonAtWindow,
                                         Attempt::ButtonMnemonic),
                       ::testing::Values(Outcome::Pass, Outcome::Refuse,
                                         Outcome::RefuseWithMessage, Outcome::PassWithMessage)),
    attemptCaseName);

// The switch of one box wins over the window's, both ways.
TEST_F(LeaveCheckTest, OneBoxCanDifferFromItsWindowInWhatAClickDoesAfterItsCheck)
{
    showMessage = true;
    passes = false;
    window.setClicksActAfterCheckOf(window.txtSecond, true);
    clickAtWindow(window.cmdGo);
    EXPECT_EQ(window.goClicks, 1);

    window.txtSecond->setFocus();
    window.setClicksActAfterChecks(true);
    window.setClicksActAfterCheckOf(window.txtSecond, false);
    clickAtWindow(window.cmdGo);
    EXPECT_EQ(window.goClicks, 1);
    EXPECT_EQ(focused(), window.txtSecond);
    EXPECT_EQ(checks, 2);
}

TEST_F(LeaveCheckTest, ClickInsideTheBoxIsNoAttempt)
{
    QTest::mouseClick(window.txtSecond, Qt::LeftButton);
    clickAtWindow(window.txtSecond);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(focused(), window.txtSecond);
}

TEST_F(LeaveCheckTest, EscapeClosesWithoutTheCheck)
{
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(checks, 0);
}

TEST_F(LeaveCheckTest, ClosingTheWindowDoesNotRunTheCheck)
{
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(checks, 0);
}

TEST_F(LeaveCheckTest, FocusMovedByCodeDoesNotRunTheCheck)
{
    window.txtFirst->setFocus();
    EXPECT_EQ(focused(), window.txtFirst);
    EXPECT_EQ(checks, 0);
}

TEST_F(LeaveCheckTest, AModalBoxShownByTheCheckDoesNotRunItAgain)
{
    // A real modal window takes the focus from the box and gives it back.
    window.addLeaveCheck(window.txtSecond, [this] {
        ++checks;
        QDialog box(&window);
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
        return false;
    });
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(checks, 1);
    // The offscreen platform does not hand the activation back by itself.
    ASSERT_TRUE(showActive(&window));
    EXPECT_EQ(focused(), window.txtSecond);
    EXPECT_EQ(checks, 1);
}

TEST_F(LeaveCheckTest, SkippingControlLeavesWithoutTheCheck)
{
    window.setSkipsLeaveChecks(window.cmdExit);
    QTest::mouseClick(window.cmdExit, Qt::LeftButton);
    clickAtWindow(window.cmdExit);
    EXPECT_EQ(window.exitClicks, 2);
    EXPECT_EQ(checks, 0);
}

// A control that skips one box's check alone: the other boxes' checks still run on its click,
// and a box that is gone takes its skip with it, never leaving a skip of every box.
TEST_F(LeaveCheckTest, SkippingTheCheckOfOneBoxLeavesTheOthersChecked)
{
    auto *gone = new QLineEdit(&window);
    window.setSkipsLeaveCheckOf(gone, window.cmdExit);
    delete gone;
    clickAtWindow(window.cmdExit);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(window.exitClicks, 0);

    window.setSkipsLeaveCheckOf(window.txtSecond, window.cmdExit);
    window.setSkipsLeaveChecks(window.cmdExit, false);
    clickAtWindow(window.cmdExit);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(window.exitClicks, 1);

    window.setSkipsLeaveCheckOf(window.txtSecond, window.cmdExit, false);
    window.txtSecond->setFocus();
    clickAtWindow(window.cmdExit);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(window.exitClicks, 1);
}

// A check that lets the box go but speaks takes the press (its message box did): the focus
// goes on to the control clicked, and the next click there acts without the check.
TEST_F(LeaveCheckTest, ClickAfterAToldCheckActsAtTheSecondClick)
{
    passes = true;
    showMessage = true;
    clickAtWindow(window.cmdGo);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(recorder.count(), 1);
    EXPECT_EQ(window.goClicks, 0);
    EXPECT_EQ(focused(), window.cmdGo);
    clickAtWindow(window.cmdGo);
    EXPECT_EQ(window.goClicks, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(recorder.count(), 1);

    window.txtSecond->setFocus();
    clickAtWindow(window.txtFirst);
    EXPECT_EQ(focused(), window.txtFirst);
    EXPECT_EQ(checks, 2);
}

// A refusal, or a check that puts the focus elsewhere, still decides where it goes.
TEST_F(LeaveCheckTest, ClickAfterAToldCheckLeavesARefusalOrAMoveAlone)
{
    showMessage = true;
    passes = false;
    clickAtWindow(window.cmdGo);
    EXPECT_EQ(focused(), window.txtSecond);
    clickAtWindow(window.cmdGo);
    EXPECT_EQ(focused(), window.txtSecond);
    EXPECT_EQ(window.goClicks, 0);
    EXPECT_EQ(checks, 2);

    window.addLeaveCheck(window.txtSecond, [this] {
        ++checks;
        Messages::information(QStringLiteral("There Is No Such Receipt No."));
        window.chkFlag->setFocus();
        return true;
    });
    clickAtWindow(window.cmdGo);
    EXPECT_EQ(focused(), window.chkFlag);
    EXPECT_EQ(window.goClicks, 0);
}

// A check that lets the box go after opening a modal window of its own (a pop-up of details,
// a pick list) took the press as a message box does: the operator lets the button go while
// that window is up. The button clicked is never left drawn pressed; it acts at its next click,
// or at once where clicks act after the check. Whatever window the check belongs to.
TEST_F(LeaveCheckTest, AModalWindowTheCheckOpensTakesThePressAsAMessageDoes)
{
    const QPoint at = window.cmdGo->mapTo(&window, window.cmdGo->rect().center());
    window.addLeaveCheck(window.txtSecond, [this, at] {
        ++checks;
        QDialog popUp(&window);
        QTimer::singleShot(20, &popUp, [this, at, &popUp] {
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
            popUp.accept();
        });
        popUp.exec();
        return true;
    });
    for (const bool actsAfter : {false, true}) {
        SCOPED_TRACE(actsAfter ? "acts after the check" : "the check decides");
        window.setClicksActAfterChecks(actsAfter);
        // The offscreen platform does not hand the activation back by itself.
        ASSERT_TRUE(showActive(&window));
        window.txtSecond->setFocus();
        checks = 0;
        window.goClicks = 0;
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(showActive(&window));
        EXPECT_EQ(checks, 1);
        EXPECT_FALSE(window.cmdGo->isDown());
        EXPECT_EQ(focused(), window.cmdGo);
        EXPECT_EQ(window.goClicks, actsAfter ? 1 : 0);
        clickAtWindow(window.cmdGo);
        EXPECT_EQ(window.goClicks, actsAfter ? 2 : 1);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(recorder.count(), 0);
    }
}

TEST_F(LeaveCheckTest, RefusedPressIsNotClickedByItsRelease)
{
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {},
                      window.cmdGo->mapTo(&window, window.cmdGo->rect().center()));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {},
                        window.cmdGo->mapTo(&window, window.cmdGo->rect().center()));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(window.goClicks, 0);
    EXPECT_FALSE(window.cmdGo->isDown());
}

TEST_F(LeaveCheckTest, CheckThatMovesTheFocusDecidesWhereItGoes)
{
    window.addLeaveCheck(window.txtSecond, [this] {
        ++checks;
        window.chkFlag->setFocus();
        return true;
    });
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.chkFlag);
    window.txtSecond->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), window.chkFlag);
    EXPECT_EQ(checks, 2);
}

TEST_F(LeaveCheckTest, FailingCheckShowsItsErrorAndKeepsTheFocus)
{
    window.addLeaveCheck(window.txtSecond, []() -> bool {
        throw std::runtime_error("connection lost");
    });
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), window.txtSecond);
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().kind, MessageKind::Critical);
    EXPECT_EQ(recorder.last().text, QStringLiteral("connection lost"));
}

TEST_F(LeaveCheckTest, RemovedCheckNoLongerRuns)
{
    window.removeLeaveCheck(window.txtSecond);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), window.cboKind);
    EXPECT_EQ(checks, 0);
}

TEST_F(LeaveCheckTest, CheckOnAComboRunsFromItsEditor)
{
    int comboChecks = 0;
    window.addLeaveCheck(window.cboKind, [&] {
        ++comboChecks;
        return false;
    });
    window.cboKind->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(comboChecks, 1);
    EXPECT_TRUE(focused() == window.cboKind || focused() == window.cboKind->lineEdit());
}

} // namespace
} // namespace qeb::ui::test
