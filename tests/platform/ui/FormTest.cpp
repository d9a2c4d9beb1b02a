// SPDX-License-Identifier: LicenseRef-QEB
// The keyboard and focus conventions every window gets from Form.
#include "TestWindow.h"

#include "platform/ui/FormControls.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qeb::ui::test {
namespace {

const QColor kWhite(Qt::white);

// GoogleTest builds a new fixture, and with it a new window, for each test, so switches set in one
// test do not reach the next.
class FormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Keys are sent to the widget that has the focus, which needs an active window. A fatal
        // failure here skips the test body instead of letting it run without a focus.
        ASSERT_TRUE(showActive(&window));
        window.txtFirst->setFocus();
        ASSERT_EQ(focused(), window.txtFirst);
    }

    // The focus colour is read from the palette's Base role, so most tests need no drawn pixels.
    static QColor baseOf(QWidget *w) { return w->palette().color(QPalette::Base); }

    TestWindow window;
};

TEST_F(FormTest, EnterMovesThroughTheTabOrder)
{
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtSecond);
    // The keypad's Enter is a key code of its own in Qt and has to move the focus as Return does.
    QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focused(), window.cboKind);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.chkFlag);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtNotes);
    // Still visible: Enter must not do what it can do in a plain dialog, press a default button or
    // close the window.
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FormTest, EnterOnAPushButtonClicksItAndStays)
{
    window.cmdGo->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(window.goClicks, 1);
    EXPECT_EQ(focused(), window.cmdGo);
    // The other button counts too, so a press that goes to the wrong button does not pass unseen.
    EXPECT_EQ(window.exitClicks, 0);
}

// The multi-line box is the exception to the walk: Enter belongs to its text, and the focus stays
// for the next letter.
TEST_F(FormTest, EnterInAMultiLineBoxStartsANewLine)
{
    window.txtNotes->setFocus();
    QTest::keyClicks(focused(), QStringLiteral("a"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClicks(focused(), QStringLiteral("b"));
    EXPECT_EQ(window.txtNotes->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(focused(), window.txtNotes);
}

TEST_F(FormTest, EnterSwitchedOffOnlyAnnouncesItself)
{
    window.setEnterMovesFocus(false);
    QSignalSpy entered(&window, &Form::enterPressed);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtFirst);
    // The key goes no further: an editable combo box does not pick its item on it.
    window.cboKind->setFocus();
    window.cboKind->setEditText(QStringLiteral("two"));
    window.cboKind->setCurrentIndex(-1);
    QSignalSpy activated(window.cboKind, &QComboBox::activated);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(focused(), window.cboKind);
    // One announcement comes from the first box and one from the combo box. For the second the
    // signal must name the combo box itself, not the line edit inside it, since handlers compare
    // the pointer with the window's controls.
    ASSERT_EQ(entered.count(), 2);
    EXPECT_EQ(entered.at(1).at(0).value<QWidget *>(), window.cboKind);
}

// The two switches as they are set, then the expected presses of the focused button and whether
// the focus goes on to the button after it.
struct EnterOnButtonCase
{
    const char *name;
    bool movesFocus;
    bool clicksButton;
    int clicks;
    bool focusMoves;
};

// FormTest already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EnterOnButtonTest : public FormTest, public ::testing::WithParamInterface<EnterOnButtonCase>
{
};

TEST_P(EnterOnButtonTest, FollowsTheTwoEnterSwitches)
{
    const EnterOnButtonCase &c = GetParam();
    window.setEnterMovesFocus(c.movesFocus);
    window.setEnterClicksFocusedButton(c.clicksButton);
    window.cmdGo->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(window.goClicks, c.clicks);
    EXPECT_EQ(focused() == window.cmdExit, c.focusMoves);
    EXPECT_EQ(window.exitClicks, 0);
    EXPECT_TRUE(window.isVisible());
}

// With both switches on the click wins and the focus stays. With moving alone, Enter passes over
// the button unpressed to the next one; with neither, it does nothing to the button or the focus.
INSTANTIATE_TEST_SUITE_P(
    Switches, EnterOnButtonTest,
    ::testing::Values(EnterOnButtonCase{"moves_and_clicks", true, true, 1, false},
                      EnterOnButtonCase{"clicks_only", false, true, 1, false},
                      EnterOnButtonCase{"moves_only", true, false, 0, true},
                      EnterOnButtonCase{"neither", false, false, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A window that turns Enter into Tab and drops the key: from a focused button too, whatever
// its switches were before.
TEST_F(FormTest, EnterActingAsTabLeavesAFocusedButtonUnpressed)
{
    // Switched off first, to show that enterActsAsTab() takes effect over an earlier setting.
    window.setEnterMovesFocus(false);
    window.enterActsAsTab();
    window.cmdGo->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(window.goClicks, 0);
    EXPECT_EQ(focused(), window.cmdExit);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(window.exitClicks, 0);
    EXPECT_TRUE(window.isVisible());
}

// The window does not move on by itself; its handler calls tabFrom() for one box. That call has to
// respect the leave check, so the first Enter stays, the second moves, and the third, from a box
// the handler ignores, stays again.
TEST_F(FormTest, EnterAsTabInAChosenBoxOnlyAfterItsCheck)
{
    window.setEnterMovesFocus(false);
    bool passes = false;
    // The check reads the flag by reference, so the test can let it pass later without registering
    // another check.
    window.addLeaveCheck(window.txtFirst, [&] { return passes; });
    QObject::connect(&window, &Form::enterPressed, &window, [&](QWidget *control) {
        if (control == window.txtFirst)
            window.tabFrom(control);
    });
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtFirst);
    passes = true;
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtSecond);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtSecond);
}

/// The reason of the last focus a widget took.
class FocusReasonSpy : public QObject
{
public:
    explicit FocusReasonSpy(QWidget *widget) { widget->installEventFilter(this); }
    // Empty until the widget takes the focus, so a focus that never came cannot be taken for one
    // with some reason.
    std::optional<Qt::FocusReason> reason;

protected:
    // Returning false lets the event go on to the widget, so watching does not change how the
    // focus is taken. The cast holds because a FocusIn event is a QFocusEvent.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            reason = static_cast<QFocusEvent *>(event)->reason();
        return false;
    }
};

// A clerk who works by Enter sees which button Space or Enter acts on: the button Enter moved to
// is drawn with the keyboard's focus mark, as after Tab, whether the window moves on by itself
// or its handler of Enter does.
TEST_F(FormTest, EnterThatMovesToAButtonShowsTheFocusMark)
{
    for (const bool byHandler : {false, true}) {
        SCOPED_TRACE(byHandler ? "tabFrom in a handler" : "Enter moves on");
        TestWindow w;
        ASSERT_TRUE(showActive(&w));
        // With the notes box disabled, the button is the next stop after the check box.
        w.txtNotes->setEnabled(false);
        if (byHandler) {
            w.setEnterMovesFocus(false);
            QObject::connect(&w, &Form::enterPressed, &w, [&w](QWidget *c) { w.tabFrom(c); });
        }
        w.chkFlag->setFocus();
        // Qt sets this attribute on the window when the keyboard moves the focus. It must be off
        // beforehand, or the mark found later would prove nothing.
        ASSERT_FALSE(w.testAttribute(Qt::WA_KeyboardFocusChange)) << "no mark before";
        // Installed after the window has its focus, so the reason recorded belongs to the Enter
        // that follows.
        FocusReasonSpy spy(w.cmdGo);
        QTest::keyClick(focused(), Qt::Key_Return);
        ASSERT_EQ(focused(), w.cmdGo);
        EXPECT_EQ(spy.reason, Qt::TabFocusReason);
        // initFrom() gathers the state a style is given for drawing. Having the focus is not
        // enough for the mark; the keyboard flag must be there as well.
        QStyleOptionButton option;
        option.initFrom(w.cmdGo);
        EXPECT_TRUE(option.state & QStyle::State_HasFocus);
        EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
    }
}

// Focus that moves on because its control was disabled under it is no keyboard move.
TEST_F(FormTest, ADisabledControlPassesTheFocusOnWithoutTheMark)
{
    window.cmdGo->setFocus();
    // Disabling the focused widget makes Qt hand the focus to the next one, a move without any
    // key.
    window.cmdGo->setEnabled(false);
    ASSERT_EQ(focused(), window.cmdExit);
    EXPECT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange));
}

// Enter that waits for its box to be filled neither moves nor runs the box's check; Tab does.
TEST_F(FormTest, EnterMovesOnFromAWaitingBoxOnlyWhileItsTestHolds)
{
    int checks = 0;
    // The check counts its runs and passes each time, as the count is above 0 after the increment.
    // A box that stays is therefore held by the waiting test and not by this check.
    window.addLeaveCheck(window.txtFirst, [&] { return ++checks > 0; });
    window.setEnterMovesOnWhen(window.txtFirst,
                               [&] { return !window.txtFirst->text().trimmed().isEmpty(); });
    int announced = 0;
    QObject::connect(&window, &Form::enterPressed, &window, [&] { ++announced; });
    // Two blanks trim to nothing, so the test does not hold: no move and no check, but the
    // announcement still goes out. The text is not selected either, since waiting is not a
    // refusal.
    window.txtFirst->setText(QStringLiteral("  "));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtFirst);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(window.txtFirst->hasSelectedText());

    window.txtFirst->setText(QStringLiteral("7"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.txtSecond);
    EXPECT_EQ(checks, 1);
    // Another box keeps the window's Enter; Tab leaves the waiting box whatever it holds.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.cboKind);
    window.txtFirst->setFocus();
    window.txtFirst->clear();
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), window.txtSecond);
    // Tab ran the leave check a second time although the box was empty: the waiting test binds
    // Enter, not Tab.
    EXPECT_EQ(checks, 2);
}

// A handler of Enter that showed a message, or opened another modal window, refused the box:
// the focus stays, its text selected for correcting.
TEST_F(FormTest, EnterStaysWhenItsHandlerShowedAMessageOrAWindow)
{
    // Each row has a handler and the number of messages it leaves in the recorder. The modal
    // window shows none, so it must be noticed in some other way than by counting messages.
    const struct
    {
        const char *what;
        std::function<void()> handler;
        int messages;
    } cases[] = {
        {"message", [] { Messages::information(QStringLiteral("No record found.")); }, 1},
        {"modal window",
         [this] {
             QDialog pickList(&window);
             // Started before exec(), which blocks in its own event loop until the timer rejects
             // the dialog; without it the test would hang there.
             QTimer::singleShot(20, &pickList, &QDialog::reject);
             pickList.exec();
         },
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MessageRecorder recorder;
        // The connection is kept so that it can be cut at the end of the round; otherwise the
        // message handler would also run in the modal window's case.
        const QMetaObject::Connection handler =
            QObject::connect(&window, &Form::enterPressed, &window, c.handler);
        ASSERT_TRUE(showActive(&window));
        window.txtFirst->setFocus();
        window.txtFirst->setText(QStringLiteral("123"));
        // Nothing is selected beforehand, so the selection found later comes from the refusal.
        window.txtFirst->deselect();
        QTest::keyClick(focused(), Qt::Key_Return);
        // The message or dialog may have taken the activation, and the focus can be read again
        // once the window is active.
        ASSERT_TRUE(showActive(&window));
        EXPECT_EQ(recorder.count(), c.messages);
        EXPECT_EQ(focused(), window.txtFirst);
        EXPECT_EQ(window.txtFirst->selectedText(), QStringLiteral("123"));
        QObject::disconnect(handler);
        // With the handler gone, Tab leaves as usual: a refusal holds the focus for that one key
        // and does not lock the box.
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), window.txtSecond);
    }
}

// The focus is noted inside the handler, which must still find it on the box where Enter was
// pressed. Handlers depend on this order to read the box or to put the focus elsewhere.
TEST_F(FormTest, EnterIsAnnouncedBeforeTheFocusMoves)
{
    QWidget *focusAtSignal = nullptr;
    QObject::connect(&window, &Form::enterPressed, &window,
                     [&](QWidget *control) {
                         EXPECT_EQ(control, window.txtFirst);
                         focusAtSignal = focused();
                     });
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focusAtSignal, window.txtFirst);
    EXPECT_EQ(focused(), window.txtSecond);
}

// Form must notice that the handler moved the focus and not add its own step, which would carry it
// past the check box.
TEST_F(FormTest, EnterLeavesTheFocusWhereAHandlerPutIt)
{
    QObject::connect(&window, &Form::enterPressed, &window,
                     [&] { window.chkFlag->setFocus(); });
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), window.chkFlag);
}

TEST_F(FormTest, EscapeClosesTheWindowFromAnyControl)
{
    window.cboKind->setFocus();
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Esc leaves the result a dialog gives when it is cancelled, so a caller that reads the result
    // sees no acceptance.
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(FormTest, EscapeCanBeSwitchedOff)
{
    window.setEscapeCloses(false);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(focused(), window.txtFirst);
}

// Whether the box has a leave check, whether that check passes, and whether Esc then gets to its
// target. Without a check the second value has no effect.
struct EscapeTargetCase
{
    const char *name;
    bool boxChecked;
    bool checkPasses;
    bool reachesTarget;
};

class EscapeTargetTest : public FormTest, public ::testing::WithParamInterface<EscapeTargetCase>
{
};

TEST_P(EscapeTargetTest, TakesTheFocusThereAfterTheLeaveCheck)
{
    const EscapeTargetCase &c = GetParam();
    MessageRecorder recorder;
    int checks = 0;
    window.setEscapeFocuses(window.cmdExit);
    // Exit leaves a box unchecked when clicked; Esc still runs the check.
    window.setSkipsLeaveChecks(window.cmdExit);
    if (c.boxChecked) {
        window.addLeaveCheck(window.txtFirst, [&] {
            ++checks;
            if (!c.checkPasses)
                Messages::information(QStringLiteral("Please Insert A Valid Date. ! "));
            return c.checkPasses;
        });
    }
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(checks, c.boxChecked ? 1 : 0);
    // The cast gives both branches one pointer type, as a button and a line edit have no implicit
    // conversion between them.
    EXPECT_EQ(focused(), c.reachesTarget ? static_cast<QWidget *>(window.cmdExit)
                                         : window.txtFirst);
    // Esc gives the target the focus without pressing it.
    EXPECT_EQ(window.exitClicks, 0);
    // On the target itself Esc changes nothing.
    window.cmdExit->setFocus();
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(focused(), window.cmdExit);
    EXPECT_TRUE(window.isVisible());
}

// An unchecked box and a passing check both let Esc reach the button, the latter after one run of
// the check. A refusing check also runs once, and the focus stays in the box.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EscapeTargetTest,
    ::testing::Values(EscapeTargetCase{"unchecked_box", false, false, true},
                      EscapeTargetCase{"check_passes", true, true, true},
                      EscapeTargetCase{"check_refuses", true, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Esc presses the button but does not close the window or move the focus. With the button disabled
// it does nothing at all; it does not fall back to closing.
TEST_F(FormTest, EscapeClicksItsCancelButtonWhenEnabled)
{
    window.setEscapeClicks(window.cmdExit);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(window.exitClicks, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(focused(), window.txtFirst);
    window.cmdExit->setEnabled(false);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(window.exitClicks, 1);
    EXPECT_TRUE(window.isVisible());
    // An Esc target wins.
    window.cmdExit->setEnabled(true);
    // With both a target and a cancel button set, the focus goes to the target and the click count
    // stays at 1.
    window.setEscapeFocuses(window.cmdGo);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(window.exitClicks, 1);
    EXPECT_EQ(focused(), window.cmdGo);
}

TEST_F(FormTest, EscapeTargetWinsOverClosing)
{
    window.setEscapeFocuses(window.cmdGo);
    ASSERT_TRUE(window.escapeCloses());
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(focused(), window.cmdGo);
    // A null target takes the setting back, and Esc closes the window again, as escapeCloses() had
    // said all along.
    window.setEscapeFocuses(nullptr);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FormTest, FocusedTextBoxIsGreenAndSelectedThenWhiteAgain)
{
    window.txtSecond->setText(QStringLiteral("abc"));
    window.txtSecond->setFocus(); // by code: Qt itself would not select
    EXPECT_EQ(baseOf(window.txtSecond), window.focusColour());
    EXPECT_EQ(window.txtSecond->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(window.focusColour(), QColor(QStringLiteral("#C0FFC0")));
    EXPECT_EQ(Form::defaultFocusColour(), QColor(QStringLiteral("#C0FFC0")));

    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
    // In an editable combo box the colour goes on the line edit inside it, so that is the widget
    // whose palette has to be read.
    EXPECT_EQ(baseOf(window.cboKind->lineEdit()), window.focusColour());
}

// The focus colour marks the box that has the focus, not the list that drops down from it: the
// list keeps the box's own colour, also after a second visit, and in another focus colour.
TEST_F(FormTest, TheListOfAFocusedComboBoxKeepsItsOwnColour)
{
    // Two colours are tried on the same window, so the second round also shows that the first
    // visit left no colour behind in the list.
    for (const QColor &colour : {Form::defaultFocusColour(), QColor(0xFF, 0xFF, 0xC0)}) {
        SCOPED_TRACE(colour.name().toStdString());
        window.setFocusColour(colour);
        window.txtSecond->setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        ASSERT_EQ(focused(), window.cboKind);
        ASSERT_EQ(baseOf(window.cboKind->lineEdit()), colour);
        // The drawn picture is checked besides the palette, first to show that the colour can be
        // found in the box at all, then that it is nowhere in the list.
        EXPECT_GT(qeb::test::pointsDrawnIn(window.cboKind, colour), 0);
        // Alt+Down opens the drop-down list from the keyboard.
        QTest::keyClick(focused(), Qt::Key_Down, Qt::AltModifier);
        QWidget *list = window.cboKind->view();
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(baseOf(list), kWhite);
        EXPECT_EQ(qeb::test::pointsDrawnIn(list->window(), colour), 0);
        EXPECT_EQ(baseOf(window.cboKind->lineEdit()), colour);
        // Esc goes to the open list and closes just that; the window, which closes on Esc too,
        // must stay.
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(list->isVisible());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(focused(), window.cboKind);
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(baseOf(window.cboKind->lineEdit()), kWhite);
    }
}

TEST_F(FormTest, ABoxCanBeColouredWithoutSelectingItsText)
{
    const QColor yellow(0xFF, 0xFF, 0xC0);
    // Colour and selection are set for the whole window here; the style given to the first box
    // below overrides the window's choice for that box.
    window.setFocusColour(yellow);
    window.setFocusSelectsText(false);
    // The combo box's editor selects as the window; the first box selects as its own style.
    window.setFocusStyle(window.txtFirst, Form::FocusStyle::HighlightedSelected);
    window.txtFirst->setText(QStringLiteral("first"));
    window.txtSecond->setText(QStringLiteral("abc"));
    window.cboKind->setEditText(QStringLiteral("kind"));

    struct Step
    {
        // The control Tab should arrive at. For a combo box this differs from the line edit that
        // shows colour and selection, so the focus may be reported on either of them.
        QWidget *reach;
        Qt::Key key;
        QLineEdit *box;
        bool selected;
    };
    window.txtFirst->setFocus();
    // Two steps forward and two back, so the second box is entered from both sides and the first
    // is reached by a key, where its own style must select.
    const Step steps[] = {{window.txtSecond, Qt::Key_Tab, window.txtSecond, false},
                          {window.cboKind, Qt::Key_Tab, window.cboKind->lineEdit(), false},
                          {window.txtSecond, Qt::Key_Backtab, window.txtSecond, false},
                          {window.txtFirst, Qt::Key_Backtab, window.txtFirst, true}};
    for (const Step &step : steps) {
        QTest::keyClick(focused(), step.key);
        ASSERT_TRUE(focused() == step.reach || focused() == step.box);
        EXPECT_EQ(baseOf(step.box), yellow) << step.box->text().toStdString();
        EXPECT_EQ(step.box->hasSelectedText(), step.selected) << step.box->text().toStdString();
        // What is typed goes after the text, not over it.
        if (&step == &steps[0]) {
            // Had the text been selected, the key would have replaced it and left just z; abcz
            // shows the cursor stood at the end.
            QTest::keyClick(focused(), Qt::Key_Z);
            EXPECT_EQ(step.box->text(), QStringLiteral("abcz"));
        }
    }

    // A plain box in the same window takes neither, also on Tab, where a text box would select.
    window.setFocusStyle(window.txtSecond, Form::FocusStyle::Plain);
    window.txtSecond->setText(QStringLiteral("def"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), window.txtSecond);
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
    EXPECT_FALSE(window.txtSecond->hasSelectedText());
}

// A box with a style of its own, or in a window that selects no text, still lets its own event
// filters see the focus come in on Tab: its action on taking the focus runs, and the style
// decides the selection.
TEST_F(FormTest, ABoxWithAFocusLookOfItsOwnStillRunsItsFocusAction)
{
    struct Case
    {
        const char *what;
        // The look is applied as a function because each round has a window of its own to apply it
        // to.
        std::function<void(TestWindow &)> look;
        bool selected;
    };
    const Case cases[] = {
        {"plain", [](TestWindow &w) { w.setFocusStyle(w.txtSecond, Form::FocusStyle::Plain); },
         false},
        {"selected",
         [](TestWindow &w) { w.setFocusStyle(w.txtSecond, Form::FocusStyle::Selected); }, true},
        {"coloured, no text selected", [](TestWindow &w) { w.setFocusSelectsText(false); },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, since focus actions and styles stay with the box and would
        // add up from round to round.
        TestWindow fresh;
        ASSERT_TRUE(showActive(&fresh));
        int runs = 0;
        // The action is attached before the look is chosen, so the look must not push out a filter
        // that is already there.
        onFocusIn(fresh.txtSecond, [&runs] { ++runs; });
        c.look(fresh);
        fresh.txtSecond->setText(QStringLiteral("abc"));
        fresh.txtFirst->setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        ASSERT_EQ(focused(), fresh.txtSecond);
        // Exactly one run: the style may neither swallow the arrival of the focus nor make it
        // happen twice.
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(fresh.txtSecond->hasSelectedText(), c.selected);
    }
}

// A mouse press places the cursor and clears a selection, so the text has to be selected again
// after the click for it to remain.
TEST_F(FormTest, ClickedTextBoxEndsWithItsTextSelected)
{
    window.txtSecond->setText(QStringLiteral("abc"));
    qeb::test::clickThroughWindow(window.txtSecond);
    // Lets work that was queued during the click run before the selection is read.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), window.txtSecond);
    EXPECT_EQ(window.txtSecond->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(baseOf(window.txtSecond), window.focusColour());
    EXPECT_EQ(baseOf(window.txtFirst), kWhite);
}

// Losing activation also sends the box a focus-out event, yet the box is still the window's focus
// widget. The colour must tell these cases apart and stay until the focus really moves.
TEST_F(FormTest, BoxStaysGreenWhileAnotherWindowIsActive)
{
    window.txtSecond->setFocus();
    QWidget other;
    ASSERT_TRUE(showActive(&other));
    EXPECT_EQ(baseOf(window.txtSecond), window.focusColour());
    other.close();
    ASSERT_TRUE(showActive(&window));
    EXPECT_EQ(focused(), window.txtSecond);
    EXPECT_EQ(baseOf(window.txtSecond), window.focusColour());
}

TEST_F(FormTest, FocusMovedByCodeWhileInactiveLeavesOneGreenBox)
{
    window.txtSecond->setFocus();
    QWidget other;
    ASSERT_TRUE(showActive(&other));
    // As after a refusal: the window puts the focus back while a message box is up.
    window.txtFirst->setFocus();
    other.close();
    ASSERT_TRUE(showActive(&window));
    EXPECT_EQ(focused(), window.txtFirst);
    EXPECT_EQ(baseOf(window.txtFirst), window.focusColour());
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
}

// The ways the focus can leave a box: by a key, by the mouse, by setFocus in an active or inactive
// window, or because the box is disabled or hidden under it.
enum class FocusMover { Tab, Click, Code, CodeWhileInactive, DisabledUnder, HiddenUnder };

struct HighlightCase
{
    const char *name;
    FocusMover how;
    // Where the focus goes: to the button, which wears no colour, or otherwise to the first text
    // box.
    bool toButton;
};

class HighlightFollowsFocusTest : public FormTest,
                                  public ::testing::WithParamInterface<HighlightCase>
{
protected:
    /// The boxes that wear the focus colour.
    QList<QWidget *> paintedBoxes()
    {
        QList<QWidget *> painted;
        // The search goes down through all children, so it also finds the line edit inside the
        // combo box, and a colour left there would show.
        for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
            if (baseOf(box) == window.focusColour())
                painted.append(box);
        }
        return painted;
    }
};

TEST_P(HighlightFollowsFocusTest, OnlyTheFocusedBoxIsColoured)
{
    const HighlightCase &c = GetParam();
    window.txtSecond->setFocus();
    ASSERT_EQ(paintedBoxes(), QList<QWidget *>{window.txtSecond});
    QWidget *next = c.toButton ? static_cast<QWidget *>(window.cmdGo) : window.txtFirst;
    // The destination is made the next stop after the second box. Tab needs this, and so do
    // disabling and hiding, where Qt itself picks the next widget.
    if (c.toButton)
        QWidget::setTabOrder(window.txtSecond, window.cmdGo);
    else
        QWidget::setTabOrder(window.txtSecond, window.txtFirst);

    switch (c.how) {
    case FocusMover::Tab:
        QTest::keyClick(focused(), Qt::Key_Tab);
        break;
    case FocusMover::Click:
        qeb::test::clickThroughWindow(next);
        break;
    case FocusMover::Code:
        next->setFocus();
        break;
    case FocusMover::CodeWhileInactive: {
        // As a refusal does: the focus is put elsewhere while its message box is up.
        QWidget box;
        // The window must be inactive before setFocus and active again before the check, or this
        // case would be the same as the plain move by code.
        ASSERT_TRUE(showActive(&box));
        next->setFocus();
        box.close();
        ASSERT_TRUE(showActive(&window));
        break;
    }
    case FocusMover::DisabledUnder:
        window.txtSecond->setEnabled(false);
        break;
    case FocusMover::HiddenUnder:
        window.txtSecond->hide();
        break;
    }
    QCoreApplication::processEvents();

    ASSERT_EQ(focused(), next);
    // A button as destination means that no box is coloured; otherwise exactly the first one is.
    const QList<QWidget *> expected =
        c.toButton ? QList<QWidget *>{} : QList<QWidget *>{window.txtFirst};
    EXPECT_EQ(paintedBoxes(), expected);
    // A disabled widget reads its colours from another palette group. Enabled and shown again, the
    // box gives its normal colour, which must not be the focus colour coming back.
    window.txtSecond->setEnabled(true);
    window.txtSecond->show();
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Movers, HighlightFollowsFocusTest,
    ::testing::Values(HighlightCase{"tab_to_box", FocusMover::Tab, false},
                      HighlightCase{"tab_to_button", FocusMover::Tab, true},
                      HighlightCase{"click_on_box", FocusMover::Click, false},
                      HighlightCase{"click_on_button", FocusMover::Click, true},
                      HighlightCase{"code_to_box", FocusMover::Code, false},
                      HighlightCase{"code_to_button", FocusMover::Code, true},
                      HighlightCase{"code_while_inactive_to_box", FocusMover::CodeWhileInactive,
                                    false},
                      HighlightCase{"code_while_inactive_to_button",
                                    FocusMover::CodeWhileInactive, true},
                      HighlightCase{"box_disabled_under_it", FocusMover::DisabledUnder, false},
                      HighlightCase{"box_hidden_under_it", FocusMover::HiddenUnder, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormTest, FocusColourIsChosenPerWindow)
{
    const QColor lightYellow(0xFF, 0xFF, 0xC0);
    window.txtSecond->setFocus();
    // Set while a box has the focus, the new colour must appear at once and not at the next visit.
    window.setFocusColour(lightYellow);
    EXPECT_EQ(baseOf(window.txtSecond), lightYellow);
    TestWindow other;
    // The colour belongs to the one window; another still starts with the default.
    EXPECT_EQ(other.focusColour(), Form::defaultFocusColour());
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
    EXPECT_EQ(baseOf(window.cboKind->lineEdit()), lightYellow);
}

// Both switches act on the box that already has the focus, without it having to be left and
// entered again.
TEST_F(FormTest, HighlightSwitchedOffOnAFocusedBoxTakesTheColourAway)
{
    window.txtSecond->setFocus();
    window.setFocusHighlight(false);
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
    window.setFocusHighlight(true);
    EXPECT_EQ(baseOf(window.txtSecond), window.focusColour());
}

// Selecting the text on taking the focus is a switch of its own beside the colour.
TEST_F(FormTest, TextSelectionOnFocusIsChosenApartFromTheColour)
{
    struct Case
    {
        const char *name;
        bool highlight;
        // No value means that the setter is not called, and the selection then follows the
        // highlight switch.
        std::optional<bool> selects;
        bool selected;
    } const cases[] = {
        {"highlight_selects", true, std::nullopt, true},
        {"no_highlight_no_selection", false, std::nullopt, false},
        {"selected_without_colour", false, true, true},
        {"coloured_without_selection", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow w;
        ASSERT_TRUE(showActive(&w));
        w.setFocusHighlight(c.highlight);
        if (c.selects)
            w.setFocusSelectsText(*c.selects);
        w.txtSecond->setText(QStringLiteral("abc"));
        w.txtFirst->setFocus();
        for (const bool byTab : {false, true}) {
            SCOPED_TRACE(byTab ? "tab" : "code");
            w.txtFirst->setFocus();
            // Clears what the round by code may have left selected, so the round by Tab is judged
            // by itself.
            w.txtSecond->deselect();
            if (byTab)
                QTest::keyClick(w.txtFirst, Qt::Key_Tab);
            else
                w.txtSecond->setFocus();
            QTest::qWait(0);
            QCoreApplication::processEvents();
            ASSERT_EQ(focused(), w.txtSecond);
            // Qt itself selects on Tab; only an explicit no takes that away.
            const bool expected = c.selected || (byTab && !c.selects.has_value());
            EXPECT_EQ(w.txtSecond->selectedText(), expected ? QStringLiteral("abc") : QString());
            EXPECT_EQ(baseOf(w.txtSecond), c.highlight ? w.focusColour() : kWhite);
        }
    }
}

// A window may select only as far as the trimmed text reaches: typing then keeps a padded
// box's trailing blanks, and a masked box still counts its prompt characters.
TEST_F(FormTest, SelectionCanCoverTheTrimmedTextOnly)
{
    enum class Route { Code, Tab, Click };
    struct Case
    {
        const char *name;
        Route route;
        bool trimmed;
        const char *text;
        const char *mask;
        int start;
        // The length is that of the trimmed text, counted from position 0: " AB12  " has 7
        // characters and trims to 4. A masked box counts its slashes and prompts, so the
        // half-typed 1203 shows as 12/03/____ and still has 10.
        int length;
    } const cases[] = {
        {"code_trimmed", Route::Code, true, " AB12  ", "", 0, 4},
        {"tab_trimmed", Route::Tab, true, " AB12  ", "", 0, 4},
        {"click_trimmed", Route::Click, true, "AB12  ", "", 0, 4},
        {"code_whole", Route::Code, false, " AB12  ", "", 0, 7},
        {"masked_box_whole", Route::Code, true, "12032024", "99/99/9999;_", 0, 10},
        {"half_typed_masked_box_whole", Route::Code, true, "1203", "99/99/9999;_", 0, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow w;
        ASSERT_TRUE(showActive(&w));
        w.setFocusSelectsTrimmedText(c.trimmed);
        // The mask goes in before the text, which is then laid out in it. An empty mask means an
        // ordinary box.
        w.txtSecond->setInputMask(QString::fromLatin1(c.mask));
        w.txtSecond->setText(QString::fromLatin1(c.text));
        w.txtFirst->setFocus();
        if (c.route == Route::Tab)
            QTest::keyClick(w.txtFirst, Qt::Key_Tab);
        else if (c.route == Route::Click)
            qeb::test::clickThroughWindow(w.txtSecond);
        else
            w.txtSecond->setFocus();
        // A click may still have its selection queued, so pending events run before it is
        // measured.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        ASSERT_EQ(focused(), w.txtSecond);
        EXPECT_EQ(w.txtSecond->selectionStart(), c.start);
        EXPECT_EQ(w.txtSecond->selectionLength(), c.length);
    }
}

TEST_F(FormTest, EditableComboIsHighlightedAsATextBox)
{
    window.cboKind->setEditText(QStringLiteral("two"));
    window.cboKind->setFocus();
    EXPECT_EQ(baseOf(window.cboKind->lineEdit()), window.focusColour());
    EXPECT_EQ(window.cboKind->lineEdit()->selectedText(), QStringLiteral("two"));
    window.chkFlag->setFocus();
    EXPECT_EQ(baseOf(window.cboKind->lineEdit()), kWhite);
}

TEST_F(FormTest, OtherControlsAreNotColoured)
{
    // The colour is compared with what the box had before, not with white, so the test holds
    // whatever the style gives a multi-line box.
    const QColor before = baseOf(window.txtNotes);
    window.txtNotes->setFocus();
    EXPECT_EQ(baseOf(window.txtNotes), before);
}

TEST_F(FormTest, HighlightCanBeSwitchedOff)
{
    // Switched off before the box is entered, so the colour must not be put on at all; the test
    // above takes it off again.
    window.setFocusHighlight(false);
    window.txtSecond->setFocus();
    EXPECT_EQ(baseOf(window.txtSecond), kWhite);
}

TEST_F(FormTest, UpperCaseBoxShowsAndReadsCapitals)
{
    makeUpperCase(window.txtFirst);
    QTest::keyClicks(window.txtFirst, QStringLiteral("ab1c-x"));
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("AB1C-X"));
    EXPECT_EQ(window.txtFirst->displayText(), QStringLiteral("AB1C-X"));
    // Text set by the program is turned into capitals as well, so the box reads the same whether
    // typed or filled.
    window.txtFirst->setText(QStringLiteral("mixed Case"));
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("MIXED CASE"));
}

TEST_F(FormTest, UpperCaseBoxCanRefuseBlanks)
{
    makeUpperCase(window.txtFirst, Blanks::Refused);
    QTest::keyClicks(window.txtFirst, QStringLiteral("ma 12 b"));
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("MA12B"));
    // A line edit does not put setText() through its validator, so the text goes in with its
    // blank. The refusal shows in hasAcceptableInput(), which callers have to ask.
    window.txtFirst->setText(QStringLiteral("with blank"));
    EXPECT_FALSE(window.txtFirst->hasAcceptableInput());
}

TEST_F(FormTest, UpperCaseBoxKeepsTheCursorWhereTyped)
{
    makeUpperCase(window.txtFirst);
    QTest::keyClicks(window.txtFirst, QStringLiteral("ac"));
    // The b goes between A and C. A cursor sent to the end by the change to capitals would give
    // ACB.
    QTest::keyClick(window.txtFirst, Qt::Key_Left);
    QTest::keyClicks(window.txtFirst, QStringLiteral("b"));
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("ABC"));
}

TEST_F(FormTest, DigitsOnlyBoxTakesDigitsUpToItsLength)
{
    makeDigitsOnly(window.txtFirst, 4);
    // The letter, the point and the blank are dropped without using up the length: 1, 2, 3 and 4
    // fill the box and the 5 no longer fits.
    QTest::keyClicks(window.txtFirst, QStringLiteral("1a2.3 45"));
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("1234"));
    // A full box must still let Backspace through.
    QTest::keyClick(window.txtFirst, Qt::Key_Backspace);
    EXPECT_EQ(window.txtFirst->text(), QStringLiteral("123"));
}

TEST_F(FormTest, MenuCaptionReplacesTheTitle)
{
    window.setMenuCaption(QStringLiteral("RC Card Cash Receipt"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("RC Card Cash Receipt"));
    EXPECT_EQ(window.menuCaption(), QStringLiteral("RC Card Cash Receipt"));
}

// A window that watches the application's focus must not hear it while it is taken apart:
// the focus leaves it during the destruction, when its own members are already gone.
TEST(FormDestruction, ApplicationFocusSignalsStopBeforeTheWindowIsTakenApart)
{
    struct Watching : TestWindow
    {
        // The handler captures the two pointers by value and not the window, so it can run while
        // the window is being destroyed. Both point to variables of the test that outlive it.
        Watching(bool *destroying, int *heard) : m_destroying(destroying)
        {
            // With the window as context, Qt would cut this connection only in the QObject
            // destructor, after the widget parts have gone. Form has to cut it earlier for the
            // count to stay at 0.
            connect(qApp, &QApplication::focusChanged, this, [destroying, heard] {
                if (*destroying)
                    ++*heard;
            });
        }
        // The most derived destructor runs first, so the flag is up before any base class begins
        // to take the window apart.
        ~Watching() override { *m_destroying = true; }
        bool *m_destroying;
    };
    bool destroying = false;
    int heard = 0;
    auto *window = new Watching(&destroying, &heard);
    ASSERT_TRUE(showActive(window));
    // The focus must be inside the window, or destroying it would move no focus and the count
    // would be 0 without proving anything.
    window->txtFirst->setFocus();
    delete window;
    // Makes sure that the flag was really raised, without which the handler would never have
    // counted.
    EXPECT_TRUE(destroying);
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace qeb::ui::test
