// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Globals.h"
#include "desks/rccard/RcCardWindows.h"
#include "desks/rccard/RcDataRepushGateway.h"
#include "desks/rccard/RcPrintMatchingGateway.h"
#include "desks/rccard/frmCardDelivery.h"
#include "desks/rccard/frmCardcash.h"
#include "desks/rccard/frmCardcashReprint.h"
#include "desks/rccard/frmCheckPrint.h"
#include "desks/rccard/frmDataRepush.h"
#include "desks/rccard/frmFeesMaster.h"
#include "desks/rccard/frmFeeslist.h"
#include "desks/rccard/frmRCCancel.h"
#include "desks/rccard/frmRCedit.h"
#include "desks/rccard/frmReceiptMaster.h"
#include "desks/rccard/frmReceiptSkip.h"
#include "desks/rccard/frmReportRC.h"
#include "desks/rccard/frmRevokeData.h"
#include "desks/rccard/frmStatus_Delivery.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"
#include "tests/desks/rccard/RcDeskFixture.h"
#include "tests/support/ExitLeavesBox.h"
#include "tests/support/MainWindowStandIn.h"
#include "tests/support/PlainKeys.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QStringList>
#include <QTest>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace qeb::rccard;
using namespace qeb::rccard::test;
using qeb::ui::MessageKind;

namespace {

// Drives the back-office windows the way a clerk would and checks what they leave behind. A test
// opens one window, fills and presses controls looked up by object name, then compares the
// messages gathered in m_messages, the focus and the database rows. The parameterised fixtures
// further down derive from this class, so they share its helpers and the same opening path. A step
// for a modal window has to be queued with onNextModal before the action that opens it, because
// that action does not return until the modal has closed.
class BackOfficeWindow : public qeb::test::WindowFixture
{
protected:
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    // Choosing an entry from code emits currentIndexChanged but not activated, which Qt keeps for
    // a choice made by the user, so activated is emitted by hand for the handlers that wait for
    // it. A text not in the list gives index -1; the assertion then leaves this helper only, and
    // the calling test runs on with the failure recorded.
    void pick(const char *combo, const QString &text)
    {
        auto *box = child<QComboBox>(combo);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Gives eight digits, day first and without separators, as they are typed into the date boxes:
    // 5 January 2026 becomes 05012026.
    QString dateDigits(const QDate &day) { return day.toString("ddMMyyyy"); }
    /// Runs @p step on the next modal window once it is shown.
    void onNextModal(std::function<void(QWidget *)> step)
    {
        // A zero timer fires on the next turn of an event loop, which is the modal's own loop when
        // the very next action opens one. The step is captured by value because this method has
        // long returned by then. The assertion ends the lambda alone, so a missing modal is
        // reported instead of being handed to the step as null.
        QTimer::singleShot(0, [step] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            step(modal);
        });
    }
};

TEST_F(BackOfficeWindow, EveryWindowIsRegisteredUnderItsName)
{
    registerRcCardWindows();
    // frmCardDelivery and frmFeeslist are not in this list. The tests below build both with an
    // argument, a registration number and the owning fee master, while the windows named here are
    // built without one.
    for (const char *name :
         {"frmCardcash", "frmCardcashReprint", "frmRCedit", "frmReceiptMaster", "frmReceiptSkip",
          "frmRCCancel", "frmCheckPrint", "frmRevokeData", "frmStatus_Delivery", "frmDataRepush",
          "frmFeesMaster", "frmReportRC"})
        EXPECT_TRUE(qeb::ui::WindowRegistry::instance().isRegistered(name)) << name;
}

TEST_F(BackOfficeWindow, SkipShowsTheBookAndSkipsUntilTheEnd)
{
    open(new frmReceiptSkip);
    pick("cmbUser", "CASHIER1");
    EXPECT_EQ(child("txtBook")->text(), "CB02");
    EXPECT_EQ(child("txtCurrent")->text(), "0042");
    // A skip writes a row for the shown number with cancel 'S' under the chosen user and moves the
    // book on by one, keeping four digits: 0042 becomes 0043. The stored receipt number is book
    // and number joined by a blank, hence 'CB02 0042'.
    qeb::test::clickThroughWindow(button("cmdIncr"));
    EXPECT_EQ(child("txtCurrent")->text(), "0043");
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE card_rcpt_no = 'CB02 0042'"
                    " AND usr = 'CASHIER1' AND cancel = 'S'"),
              1);
    EXPECT_EQ(m_messages.count(), 0);

    // This user's book already stands on its last number. The press is refused with a message and
    // the box keeps 0050 instead of running past the end of the book.
    pick("cmbUser", "CASHIER2");
    qeb::test::clickThroughWindow(button("cmdIncr"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, "You Can't Skip the Receipt,It's The End Receipt No.!!!");
    EXPECT_EQ(child("txtCurrent")->text(), "0050");

    // For this user no current number is shown, and a press with nothing to skip stays silent: the
    // count remains at the one message the previous user's refusal left.
    pick("cmbUser", "CLERK1");
    EXPECT_TRUE(child("txtCurrent")->text().isEmpty());
    qeb::test::clickThroughWindow(button("cmdIncr"));
    EXPECT_EQ(m_messages.count(), 1);
}

// The cashier's desk takes the shown number before the button is pressed: the window skips
// nothing, says so and shows the book as it stands.
TEST_F(BackOfficeWindow, SkipOfANumberTakenMeanwhileShowsTheBookAfresh)
{
    open(new frmReceiptSkip);
    pick("cmbUser", "CASHIER1");
    ASSERT_EQ(child("txtCurrent")->text(), "0042");
    // Moves the book on behind the window, which still shows 0042. The press has to compare the
    // shown number with the stored one: 0042 against 0043 differ, so it reloads the box and skips
    // nothing.
    exec("UPDATE tpx_carduserreceipt SET current_no = '0043' WHERE slno = 2");
    qeb::test::clickThroughWindow(button("cmdIncr"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text,
              "The Current Receipt No. Has Changed. Check It And Skip Again.");
    EXPECT_EQ(child("txtCurrent")->text(), "0043");
    // Both numbers are looked for, so a skip of the stale number and a silent skip of the fresh
    // one would each be caught.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE cancel = 'S'"
                    " AND card_rcpt_no IN ('CB02 0042', 'CB02 0043')"),
              0);
    // The number now shown is the one the next press skips.
    qeb::test::clickThroughWindow(button("cmdIncr"));
    EXPECT_EQ(m_messages.count(), 1);
    EXPECT_EQ(child("txtCurrent")->text(), "0044");
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE card_rcpt_no = 'CB02 0043'"
                    " AND cancel = 'S'"),
              1);
}

TEST_F(BackOfficeWindow, SkipPressesTheFocusedButtonOnEnter)
{
    open(new frmReceiptSkip);
    pick("cmbUser", "CASHIER1");
    QPushButton *skip = button("cmdIncr");
    skip->setFocus();
    // Return on the main keys and Enter on the keypad are different key codes in Qt, so each is
    // pressed once. Two presses skip two numbers, 0042 and 0043, and the focus has to stay on the
    // button for the second one to work.
    QTest::keyClick(skip, Qt::Key_Return);
    EXPECT_EQ(child("txtCurrent")->text(), "0043");
    QTest::keyClick(skip, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(child("txtCurrent")->text(), "0044");
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE card_rcpt_no IN"
                    " ('CB02 0042', 'CB02 0043') AND cancel = 'S'"),
              2);
    EXPECT_EQ(focused(), skip);
}

class PlainKeys : public BackOfficeWindow,
                  public ::testing::WithParamInterface<qeb::test::PlainKeysCase>
{
};

// The parameter carries a factory and not a finished window, because a widget can only be built
// once the application object exists, while the parameter values are put together when the tests
// are registered. The window is therefore made inside the test body.
TEST_P(PlainKeys, OnlyEnterOnAFocusedButtonDoesAnything)
{
    qeb::test::expectPlainKeys(open(GetParam().make()), GetParam(), m_messages);
}

// The cases that press an exit button expect no message and pass nullptr. The generator at the end
// turns the case name into the test's name, so names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, PlainKeys,
    ::testing::Values(
        qeb::test::PlainKeysCase{"skip_exit", [] { return new frmReceiptSkip; }, "txtBook",
                                 "cmdExit", nullptr},
        // The box holds "ABC", which is no card receipt.
        qeb::test::PlainKeysCase{"revoke_generate", [] { return new frmRevokeData; },
                                 "txtAppno", "cmdGen", "There Is No Such Receipt No."},
        qeb::test::PlainKeysCase{"revoke_exit", [] { return new frmRevokeData; }, "txtAppno",
                                 "cmdExit", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

// Enter in the reprint's receipt box moves on twice, as two Tab keystrokes: the button it lands
// on wears the keyboard's focus mark, so the clerk sees what Space or Enter acts on next.
TEST_F(BackOfficeWindow, ReprintEnterMovesOnTwiceWithTheFocusMark)
{
    QWidget *window = open(new frmCardcashReprint);
    type("txtrecptNo", demoReceipt(3), Qt::Key_Return);
    // The two moves need not be finished when the keystroke returns, so the focus is waited for
    // while events are processed. On a timeout the output names the control that has the focus
    // instead.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == child<QWidget>("cmdexit"); }))
        << "focus on " << qPrintable(focused() ? focused()->objectName() : QString());
    // Qt sets this attribute on a window when the focus moves by Tab, and styles use it to decide
    // whether to draw the focus mark. A plain setFocus() to the same button would pass the check
    // above but not this one.
    EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange));
    EXPECT_EQ(m_messages.count(), 0);
}

// A receipt of the day cancelled already is not found by the look-up, which only tells so:
// the mouse goes on to the remark and to Cancel, and the receipt is cancelled again with the
// new remark.
TEST_F(BackOfficeWindow, CancelGoesOnByMouseAfterTheLookUpFoundNothing)
{
    open(new frmRCCancel);
    exec("UPDATE tpx_cardowner SET cancel = 'C', remarks = 'FIRST' WHERE card_rcpt_no = 'D0000004'");
    const auto clickAt = [](QWidget *control) { qeb::test::clickThroughWindow(control); };
    // The number is typed without a key that leaves the box, so it is the click on the remark that
    // ends the entry and runs the look-up. That is why exactly one message is expected right after
    // that click.
    type("txtRcptNo", "d0000004", Qt::Key_unknown);
    clickAt(child("txtRemark"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, "There Is No Such Receipt No./Receipt Already Cancel !!!");
    // The message must not have pulled the focus back to the receipt box, otherwise the keystrokes
    // that follow would not belong to the remark.
    ASSERT_EQ(focused(), child("txtRemark"));
    QTest::keyClicks(child("txtRemark"), "second thoughts");
    clickAt(button("cmdCancel"));
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.last().text, "The Receipt Has Been Canceled. !!!");
    // Joining the two columns checks both in one comparison: 'C' followed by the remark. It also
    // shows that the remark is stored in capitals and replaces 'FIRST' instead of being added to
    // it.
    EXPECT_EQ(scalarText("SELECT cancel || remarks FROM tpx_cardowner"
                         " WHERE card_rcpt_no = 'D0000004'"),
              "CSECOND THOUGHTS");
}

TEST_F(BackOfficeWindow, CancelFindsTheReceiptAndCancelsIt)
{
    open(new frmRCCancel);
    type("txtRcptNo", "d0000004");
    // The demo helpers count from zero, so receipt D0000004 belongs to vehicle 3, just as D0000005
    // is demoReceipt(4) in the revoke test. The number typed with a small d finds the receipt all
    // the same.
    EXPECT_EQ(child("txtRegNo")->text(), demoRegn(3));
    // The first press comes without a remark and is turned away. The receipt stays loaded, so
    // adding the remark and pressing again is enough to cancel it.
    qeb::test::clickThroughWindow(button("cmdCancel"));
    EXPECT_EQ(m_messages.last().text, "Please Insert The Remark !!!");
    type("txtRemark", "wrong vehicle", Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdCancel"));
    EXPECT_EQ(m_messages.last().text, "The Receipt Has Been Canceled. !!!");
    EXPECT_TRUE(child("txtRcptNo")->text().isEmpty());
    EXPECT_EQ(scalarText("SELECT remarks FROM tpx_cardowner WHERE card_rcpt_no = 'D0000004'"),
              "WRONG VEHICLE");

    // The receipt just cancelled now counts as not found, so the same number that was accepted at
    // the start of this test brings the message.
    type("txtRcptNo", "D0000004");
    EXPECT_EQ(m_messages.last().text, "There Is No Such Receipt No./Receipt Already Cancel !!!");
    // The look-up only told what it found: Enter moves on as every Enter does.
    EXPECT_EQ(focused(), child("txtRegNo"));
}

TEST_F(BackOfficeWindow, MatchingChecksTheBatchThenCollectsIt)
{
    open(new frmCheckPrint);
    const QDate yesterday = qeb::db::cnnMain().serverToday().addDays(-1);
    // Day 99 of month 99 fills all the places of the box but is no date. The check on leaving the
    // box must both tell so and hold the focus there.
    type("mskeddt", "99992026", Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, "Please Insert A Valid Date. ! ");
    EXPECT_EQ(focused(), child("mskeddt"));

    type("mskeddt", dateDigits(yesterday), Qt::Key_Tab);
    // The batch is looked up together with the date when its box is left. Matching stays disabled
    // unless that look-up finds rows, so a wrong batch cannot reach the button at all.
    type("txtBatch", "db00001", Qt::Key_Tab); // no such batch on that day
    EXPECT_TRUE(m_messages.last().text.startsWith("Either These Data Is Collected"));
    EXPECT_FALSE(button("cmdGenerate")->isEnabled());

    type("mskeddt", dateDigits(yesterday), Qt::Key_Tab);
    type("txtBatch", "db00000", Qt::Key_Tab);
    // The label shows the number of cards found in the batch, and only with such a result does the
    // button become available.
    EXPECT_EQ(child<QLabel>("Label3")->text(), "5");
    ASSERT_TRUE(button("cmdGenerate")->isEnabled());
    qeb::test::clickThroughWindow(button("cmdGenerate"));
    EXPECT_EQ(m_messages.last().text, "RC Card Has Been Matched And Collected!!!");
    // Collecting takes the batch's rows out of the print table. The window then empties the date
    // and disables the button, so the next batch has to go through its own check first.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_print_owner WHERE print_batch_no = 'DB00000'"), 0);
    EXPECT_FALSE(button("cmdGenerate")->isEnabled());
    EXPECT_TRUE(child<qeb::ui::MaskedDateBox>("mskeddt")->isEmpty());
}

TEST_F(BackOfficeWindow, MatchingRefusesABlankDateAtTheButtonAndFocusesIt)
{
    open(new frmCheckPrint);
    const QDate yesterday = qeb::db::cnnMain().serverToday().addDays(-1);
    type("mskeddt", dateDigits(yesterday), Qt::Key_Tab);
    type("txtBatch", "db00000", Qt::Key_Tab);
    ASSERT_TRUE(button("cmdGenerate")->isEnabled());
    // Held in a variable because the same count is taken before and after the press: the refusal
    // must leave every row of the batch where it was.
    const QString batchRows =
        QStringLiteral("SELECT count(*) FROM tpx_print_owner WHERE print_batch_no = 'DB00000'");
    const qint64 before = count(batchRows);
    // Clearing the box from code leaves the button enabled, unlike typing another date. The press
    // therefore reaches the button's own test for a blank date, which the checks made on leaving
    // the boxes would otherwise hide.
    child<qeb::ui::MaskedDateBox>("mskeddt")->clear();
    button("cmdGenerate")->setFocus();
    qeb::test::clickThroughWindow(button("cmdGenerate"));
    EXPECT_EQ(m_messages.last().text, "Please Insert The Date of Printing !!!");
    EXPECT_EQ(m_messages.last().kind, MessageKind::Information);
    EXPECT_EQ(focused(), child("mskeddt"));
    EXPECT_EQ(count(batchRows), before);
}

// A date typed after the check is one the batch was not checked for: Matching waits for the
// batch's check on that date, so no batch is collected unmatched.
TEST_F(BackOfficeWindow, MatchingWaitsForTheCheckOfADateTypedSince)
{
    open(new frmCheckPrint);
    const QDate yesterday = qeb::db::cnnMain().serverToday().addDays(-1);
    type("mskeddt", dateDigits(yesterday), Qt::Key_Tab);
    type("txtBatch", "db00000", Qt::Key_Tab);
    ASSERT_TRUE(button("cmdGenerate")->isEnabled());
    // The box is not left after typing, yet the button is already disabled and the count gone. The
    // earlier check lapses as soon as the date changes, not when the box is left.
    type("mskeddt", dateDigits(yesterday.addDays(-1)), Qt::Key_unknown);
    EXPECT_FALSE(button("cmdGenerate")->isEnabled());
    EXPECT_TRUE(child<QLabel>("Label3")->text().isEmpty());
    // The same day again is checked again with the batch.
    type("mskeddt", dateDigits(yesterday), Qt::Key_Tab);
    // Returning to the date that was checked does not bring the old result back. The button waits
    // until the batch box has been left again with this date in place.
    EXPECT_FALSE(button("cmdGenerate")->isEnabled());
    type("txtBatch", "db00000", Qt::Key_Tab);
    EXPECT_TRUE(button("cmdGenerate")->isEnabled());
    EXPECT_EQ(child<QLabel>("Label3")->text(), "5");
}

TEST_F(BackOfficeWindow, MatchingOfABatchCollectedMeanwhileSaysNothingWasCollected)
{
    open(new frmCheckPrint);
    const QDate yesterday = qeb::db::cnnMain().serverToday().addDays(-1);
    type("mskeddt", dateDigits(yesterday), Qt::Key_Tab);
    type("txtBatch", "db00000", Qt::Key_Tab);
    ASSERT_TRUE(button("cmdGenerate")->isEnabled());
    // Another workstation collects the batch first.
    RcPrintMatchingGateway(qeb::db::cnnMain()).collect(yesterday, "DB00000");
    // Counted after the other workstation's collection and before the press, so the comparison
    // below shows only what this window adds, which must be nothing.
    const qint64 printed = count("SELECT count(*) FROM tpx_cumm_print");
    qeb::test::clickThroughWindow(button("cmdGenerate"));
    EXPECT_EQ(m_messages.last().text, RcPrintMatchingGateway::nothingCollectedMessage());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cumm_print"), printed);
    EXPECT_FALSE(button("cmdGenerate")->isEnabled());
}

// Leaving a box for Exit runs its check, whose message shows and whose refusal keeps the
// window open; the cancel's look-up never holds the focus, so the next click on Exit closes.
class ExitLeavesTheBox : public BackOfficeWindow,
                         public ::testing::WithParamInterface<qeb::test::ExitLeavesBoxCase>
{
};

TEST_P(ExitLeavesTheBox, AsItsCheckSays)
{
    qeb::test::expectExitLeavesTheBox(open(GetParam().make()), GetParam(), m_messages);
}

// The three texts reach different refusals. The receipt box is left empty and its look-up still
// runs and reports nothing found. The batch is filled in but has no date beside it, so the message
// asks for the date. The hand-over date gets only 31 and 02 without a year, which is not a full
// date.
INSTANTIATE_TEST_SUITE_P(
    Windows, ExitLeavesTheBox,
    ::testing::Values(
        qeb::test::ExitLeavesBoxCase{"receipt_cancel", [] { return new frmRCCancel; },
                                     "txtRcptNo", "", "cmdExit",
                                     "There Is No Such Receipt No./Receipt Already Cancel !!!",
                                     false},
        qeb::test::ExitLeavesBoxCase{"vendor_batch", [] { return new frmCheckPrint; }, "txtBatch",
                                     "DB00000", "cmdexit", "Please enter The Date of Printing !!!",
                                     false},
        qeb::test::ExitLeavesBoxCase{
            "hand_over", [] { return new frmCardDelivery(QStringLiteral("DK000 0105")); },
            "mskedrptdt", "3102", "cmdExit", "Please Insert A Valid Date. ! ", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BackOfficeWindow, RevokeTellsTheGovernmentReceiptTwice)
{
    open(new frmRevokeData);
    // The first press is made with the box empty and has to ask for the number. The recorder is
    // emptied afterwards so that the next press can be counted on its own.
    qeb::test::clickThroughWindow(button("cmdGen"));
    EXPECT_EQ(m_messages.last().text, "Please Insert The Govt. Receipt No. !!!");
    m_messages.clear();
    child("txtAppno")->setText("d0000005");
    qeb::test::clickThroughWindow(button("cmdGen"));
    // One press gives three boxes: the re-collection notice, then the receipt number twice. The
    // number is told in capitals although it was set with a small d.
    const auto boxes = m_messages.take();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].kind, MessageKind::Exclamation);
    EXPECT_EQ(boxes[0].text, "RC Card Info.Has Been Re-collected!!!");
    EXPECT_EQ(boxes[1].text, "Please Note The Govt. Receipt No Is  " + demoReceipt(4));
    // Compares the whole recorded message and not just its text, so the repeat must match the
    // first in kind as well.
    EXPECT_EQ(boxes[2], boxes[1]);
    EXPECT_TRUE(child("txtAppno")->text().isEmpty());
}

TEST_F(BackOfficeWindow, ReceiptMasterAllotsAndSurrenders)
{
    open(new frmReceiptMaster);
    auto *list = child<qeb::ui::ReportListView>("LIST_VIEW_GRID");
    // The window opens for surrender: its list is filled with the four books and the action button
    // stays hidden until a book is double-clicked.
    EXPECT_TRUE(child<QRadioButton>("optSurReceipt")->isChecked());
    EXPECT_FALSE(button("cmdSave")->isVisible());
    EXPECT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(list->text(0, 1), "ADMIN");

    qeb::test::clickThroughWindow(child<QRadioButton>("optAllotmentReceipt"));
    EXPECT_EQ(button("cmdSave")->text(), "&Save");
    pick("txtUsr", "OLDUSER");
    type("txtBookNo", "ob1", Qt::Key_Tab);
    type("txtstartNo", "0101", Qt::Key_Tab);
    // A new book starts at its first number, so the current number is copied from the start number
    // and locked against a different entry.
    EXPECT_EQ(child("txtCurNo")->text(), "0101");
    EXPECT_FALSE(child("txtCurNo")->isEnabled());
    type("txtEndNo", "0200", Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, "Receipts Has Been Alloted.");
    // Stored as its value, without the zero typed in front.
    EXPECT_EQ(scalarText("SELECT start_no || '-' || end_no || '-' || current_no"
                         " FROM tpx_carduserreceipt WHERE book_no = 'OB1'"),
              "101-200-101");

    qeb::test::clickThroughWindow(child<QRadioButton>("optSurReceipt"));
    // Switching back to surrender loads the list again, so the book just allotted joins the four
    // from the start.
    EXPECT_EQ(list->topLevelItemCount(), 5);
    // Surrender before any book was clicked: nothing changes and nothing is said.
    const QString books = "SELECT string_agg(slno || status || end_no, ',' ORDER BY slno)"
                          " FROM tpx_carduserreceipt";
    // Puts number, status and end number of every book into one ordered string, so that a change
    // to any book shows up in a single comparison.
    const QString before = scalarText(books);
    const auto said = m_messages.count();
    // A double click only brings up the Surrender button; it is the single click that chooses the
    // book. With no book chosen the press changes nothing and tells nothing, but it does hide the
    // button again.
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.count(), said);
    EXPECT_EQ(scalarText(books), before);
    EXPECT_FALSE(button("cmdSave")->isVisible());

    // The codes in this list end in a blank, so an exact search has to include it: "4 " finds the
    // row and "4" would not.
    QTreeWidgetItem *cashier2 = list->findItems("4 ", Qt::MatchExactly).value(0);
    ASSERT_NE(cashier2, nullptr);
    // Offering the button and choosing the book are independent, so the two signals may come in
    // either order. Here the double click comes first; the test of a refused surrender sends them
    // the other way round, as a real mouse would.
    emit list->itemDoubleClicked(cashier2, 0);
    emit list->itemClicked(cashier2, 0);
    EXPECT_EQ(button("cmdSave")->text(), "Surrender");
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(scalarText("SELECT status FROM tpx_carduserreceipt WHERE slno = 4"), "C");
    EXPECT_FALSE(button("cmdSave")->isVisible());
}

// A surrender the database refuses is not told: the reloaded list shows the book running.
TEST_F(BackOfficeWindow, ReceiptMasterSaysNothingOfAFailedSurrender)
{
    // NOT VALID lets PostgreSQL add the constraint without checking the rows already there, while
    // every later insert or update is still checked. The surrender's change to 'C' therefore fails
    // in the database itself and not in the window.
    m_db.adminExec("ALTER TABLE tpx_carduserreceipt ADD CONSTRAINT stays_running"
                   " CHECK (status <> 'C') NOT VALID");
    open(new frmReceiptMaster);
    auto *list = child<qeb::ui::ReportListView>("LIST_VIEW_GRID");
    QTreeWidgetItem *cashier2 = list->findItems("4 ", Qt::MatchExactly).value(0);
    ASSERT_NE(cashier2, nullptr);
    emit list->itemClicked(cashier2, 0);
    emit list->itemDoubleClicked(cashier2, 0);
    const auto said = m_messages.count();
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.count(), said) << m_messages.last().text.toStdString();
    EXPECT_EQ(scalarText("SELECT status FROM tpx_carduserreceipt WHERE slno = 4"), "R");
    // The list has been filled again since the press, so the earlier item pointer must not be used
    // any more and the row is searched for anew.
    cashier2 = list->findItems("4 ", Qt::MatchExactly).value(0);
    ASSERT_NE(cashier2, nullptr);
    EXPECT_EQ(cashier2->text(6), "R");
    EXPECT_FALSE(button("cmdSave")->isVisible());
}

TEST_F(BackOfficeWindow, StatusOffersTheHandOverOfAnActivatedCard)
{
    auto *status = open(new frmStatus_Delivery);
    type("txtregs", "dk000", Qt::Key_Tab);
    type("txtno", "105", Qt::Key_Tab);
    EXPECT_EQ(child("txtno")->text(), "0105");
    // The number is filled with zeros to four digits and joined to the series in capitals, so
    // "dk000" and "105" become DK000 0105. The hand-over is stored under this text.
    EXPECT_EQ(status->registration, "DK000 0105");
    onNextModal([](QWidget *handOver) {
        // Makes sure that the modal is the hand-over window before its boxes are looked up; a
        // different modal would yield null children.
        ASSERT_EQ(handOver->objectName(), "frmCardDelivery");
        handOver->findChild<QLineEdit *>("txtDElTo")->setText("ram das");
        auto *date = handOver->findChild<qeb::ui::MaskedDateBox *>("mskedrptdt");
        date->setDate(QDate(2026, 1, 5));
        qeb::test::clickThroughWindow(handOver->findChild<QPushButton *>("cmdSave"));
    });
    qeb::test::clickThroughWindow(button("cmdGenr"));
    EXPECT_EQ(m_messages.last().text, "Please Ensure The Card Delivery !!!");
    auto row = qeb::db::cnnMain().query("SELECT * FROM tpx_rc_delivery WHERE regn_no = ?",
                                        {QString("DK000 0105")});
    ASSERT_EQ(row.recordCount(), 1);
    // The name was set in small letters and is stored in capitals.
    EXPECT_EQ(row.text("del_to"), "RAM DAS");
    EXPECT_EQ(row.text("deal_cd"), "CASHIER1");
    EXPECT_EQ(row.date("del_dt"), QDate(2026, 1, 5));
    EXPECT_TRUE(child("txtno")->text().isEmpty());

    type("txtregs", "DK000", Qt::Key_Tab);
    // The number 5 becomes 0005, a vehicle whose card data was not pushed. No step is queued for a
    // modal this time, because nothing may be offered for hand-over.
    type("txtno", "5", Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdGenr"));
    EXPECT_EQ(child("DTofPushed")->text(), "Data Not Pushed");
}

// A mistyped number is kept as typed and names no vehicle: never the vehicle of its digits,
// whose activated card would be offered for hand-over.
TEST_F(BackOfficeWindow, StatusOfAMistypedNumberNamesNoVehicle)
{
    auto *status = open(new frmStatus_Delivery);
    const qint64 handedOver = count("SELECT count(*) FROM tpx_rc_delivery");
    // "105A" already fills four places and stays as it is, while "15A" becomes 015A. Read as
    // digits alone they would become 0105 and 0015, and 0105 is the activated card handed over in
    // the test before.
    for (const char *typed : {"105A", "15A"}) {
        SCOPED_TRACE(typed);
        const QString kept = QString::fromLatin1(typed).rightJustified(4, QLatin1Char('0'));
        type("txtregs", "DK000", Qt::Key_Tab);
        type("txtno", typed, Qt::Key_Tab);
        EXPECT_EQ(child("txtno")->text(), kept);
        ASSERT_EQ(status->registration, "DK000 " + kept);
        click("cmdGenr");
        EXPECT_EQ(child("DTofPushed")->text(), "Data Not Pushed");
        EXPECT_EQ(child("txtcashCollection")->text(), QString());
    }
    EXPECT_EQ(count("SELECT count(*) FROM tpx_rc_delivery"), handedOver);
}

// The hand-over is recorded for the vehicle looked up, also when the series was changed after
// the number box was left (which is when the number is taken as the window's registration).
TEST_F(BackOfficeWindow, HandOverGoesToTheVehicleLookedUpNotTheOneLeftBefore)
{
    auto *status = open(new frmStatus_Delivery);
    type("txtregs", "dt01", Qt::Key_Tab);
    type("txtno", "105", Qt::Key_Tab);
    // The series is filled to six characters before the four digits follow: DT01 takes two blanks
    // where DK000 takes one.
    ASSERT_EQ(status->registration, "DT01  0105");
    // Only the series changes and the number box is not entered again, so the window's
    // registration still names the DT01 vehicle when the button is pressed. The look-up joins the
    // new series to 0105, and the hand-over must use that result.
    type("txtregs", "dk000 ", Qt::Key_unknown);
    onNextModal([](QWidget *handOver) {
        handOver->findChild<QLineEdit *>("txtDElTo")->setText("ram das");
        handOver->findChild<qeb::ui::MaskedDateBox *>("mskedrptdt")->setDate(QDate(2026, 1, 5));
        qeb::test::clickThroughWindow(handOver->findChild<QPushButton *>("cmdSave"));
    });
    qeb::test::clickThroughWindow(button("cmdGenr"));
    EXPECT_EQ(m_messages.last().text, "Please Ensure The Card Delivery !!!");
    EXPECT_EQ(count("SELECT count(*) FROM tpx_rc_delivery WHERE regn_no = 'DK000 0105'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_rc_delivery WHERE regn_no LIKE 'DT01%'"), 0);
}

TEST_F(BackOfficeWindow, StatusShowsEveryStageWhole)
{
    open(new frmStatus_Delivery);
    // Handed over: a date and time in every stage; pushed only: the fee-not-taken text.
    for (const char *number : {"130", "30"}) {
        type("txtregs", "DK000", Qt::Key_Tab);
        type("txtno", number, Qt::Key_Tab);
        qeb::test::clickThroughWindow(button("cmdGenr"));
        for (const char *stage : {"DTofPushed", "txtcashCollection", "txtCardPrint",
                                  "DTofActivation", "DTofDelivery"}) {
            QLineEdit *box = child(stage);
            EXPECT_TRUE(qeb::test::showsWhole(box, box->text()))
                << number << " " << stage << ": " << box->text().toStdString();
        }
    }
    // The window still shows the last vehicle of the loop, 30, which was pushed but has no fee
    // row.
    EXPECT_EQ(child("txtcashCollection")->text(), "Smart Card Fees Not Taken");
}

TEST_F(BackOfficeWindow, RepushNeedsAReasonAndClearsTheReceipt)
{
    open(new frmDataRepush);
    type("txtreceiptno", demoReceipt(104).toLower(), Qt::Key_Tab);
    EXPECT_EQ(child("txtregno")->text(), "DK000 0105");
    // Leaving the receipt box looks the receipt up, small letters included, and fills in the
    // vehicle and the code. The button works on what this look-up found.
    EXPECT_EQ(child("txtcode")->text(), "20");
    qeb::test::clickThroughWindow(button("cmdGenr"));
    EXPECT_EQ(m_messages.last().text, "Please Give Reason!!!");
    child("TXTREASON")->setText("CARD DAMAGED");
    qeb::test::clickThroughWindow(button("cmdGenr"));
    EXPECT_EQ(m_messages.last().text, "System Is Ready To Take Re-push Data,Please Re-push !!!");
    // A successful press does two things: it removes the receipt's staged row, so that it can be
    // pushed again, and writes one log row with the vehicle and the user.
    EXPECT_EQ(count("SELECT count(*) FROM smart_card WHERE rcpt_no = ?", {demoReceipt(104)}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_sc_repush WHERE receipt_no = ?"
                    " AND vehregno = 'DK000 0105' AND deal_cd = 'CASHIER1'",
                    {demoReceipt(104)}),
              1);
    // Pressed again for the same receipt: nothing is staged any more, and no log row.
    type("txtreceiptno", demoReceipt(104), Qt::Key_Tab);
    child("TXTREASON")->setText("AGAIN");
    qeb::test::clickThroughWindow(button("cmdGenr"));
    EXPECT_EQ(m_messages.last().text, RcDataRepushGateway::nothingClearedMessage());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_sc_repush WHERE receipt_no = ?",
                    {demoReceipt(104)}),
              1);
}

TEST_F(BackOfficeWindow, FeeMasterPicksARowFromTheListAndUpdatesIt)
{
    open(new frmFeesMaster);
    // F2 in the code box opens the pick list as a modal window, so the choice in it is queued
    // before the key is sent.
    onNextModal([](QWidget *list) {
        auto *view = list->findChild<qeb::ui::ReportListView *>("LIST_VIEW_GRID");
        ASSERT_EQ(view->topLevelItemCount(), 3);
        // The list runs from the highest code down, which is why the row with code 1 is searched
        // for and not taken by position.
        EXPECT_EQ(view->text(0, 0), "3 ");
        QTreeWidgetItem *first = view->findItems("1 ", Qt::MatchExactly).value(0);
        emit view->itemClicked(first, 0);
        qeb::test::clickThroughWindow(list->findChild<QPushButton *>("cmdSelect"));
    });
    child("txtCode")->setFocus();
    QTest::keyClick(child("txtCode"), Qt::Key_F2);
    EXPECT_EQ(child("txtCode")->text(), "1");
    // Once a row is loaded its code is locked and the button turns to Update, so the save goes to
    // that row and cannot be turned to another by editing the code.
    EXPECT_FALSE(child("txtCode")->isEnabled());
    EXPECT_EQ(button("cmdSave")->text(), "&Update");
    child("txtAmount")->setText("75");
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, "The Record Has Been Updated");
    // count() returns the first value of the result as a number, so it serves here to read the
    // amount itself.
    EXPECT_EQ(count("SELECT fees_amt FROM tpx_cardfeesmaster WHERE slno = 1"), 75);
    EXPECT_EQ(button("cmdSave")->text(), "&Save");
    EXPECT_TRUE(child("txtCode")->isEnabled());
}

// The box takes digits only, so a negative fee reaches it only from a row written elsewhere:
// updating that row is refused at the amount, and the row keeps what it had.
TEST_F(BackOfficeWindow, FeeMasterRefusesToStoreANegativeFee)
{
    exec("INSERT INTO tpx_cardfeesmaster (slno, fees_desc, fees_amt, amt_word, status)"
         " VALUES (7, 'SMART CARD', -500, 'MINUS', 'PASSIVE')");
    auto *master = open(new frmFeesMaster);
    onNextModal([](QWidget *list) {
        auto *view = list->findChild<qeb::ui::ReportListView *>("LIST_VIEW_GRID");
        emit view->itemClicked(view->findItems("7 ", Qt::MatchExactly).value(0), 0);
        qeb::test::clickThroughWindow(list->findChild<QPushButton *>("cmdSelect"));
    });
    child("txtCode")->setFocus();
    QTest::keyClick(child("txtCode"), Qt::Key_F2);
    ASSERT_EQ(child("txtAmount")->text(), "-500");
    // The pick list was the active window until it closed. The master has to be active again
    // before keys are sent, or the focus checks below would not hold.
    ASSERT_TRUE(activate(master));
    // Changes a second field before the refused save. If the update went through in part, the row
    // would show NIL; it must still read -500MINUS.
    type("txtamtword", "NIL", Qt::Key_unknown);
    click("cmdSave");
    EXPECT_EQ(m_messages.last().text,
              "Fee Amount must be a whole number of 0 or more, of at most 10 digits.");
    EXPECT_EQ(focused(), child("txtAmount"));
    // The refusal keeps the row open for editing, so correcting the amount and pressing again
    // updates the same row.
    EXPECT_EQ(button("cmdSave")->text(), "&Update");
    EXPECT_EQ(scalarText("SELECT fees_amt || amt_word FROM tpx_cardfeesmaster WHERE slno = 7"),
              "-500MINUS");
    // Typed from the keyboard, the minus never reaches the box.
    type("txtAmount", "-0", Qt::Key_unknown);
    EXPECT_EQ(child("txtAmount")->text(), "0");
    click("cmdSave");
    EXPECT_EQ(m_messages.last().text, "The Record Has Been Updated");
    // The words typed before the refusal were kept in the window and are now stored with the
    // corrected amount, giving 0 and NIL.
    EXPECT_EQ(scalarText("SELECT fees_amt || amt_word FROM tpx_cardfeesmaster WHERE slno = 7"),
              "0NIL");
    EXPECT_EQ(focused(), child("txtCode"));
}

// The list shows the fee type and status as the table holds them, blanks and all; the master
// takes them trimmed.
TEST_F(BackOfficeWindow, FeeListShowsTextsAsStoredAndTheMasterTakesThemTrimmed)
{
    exec("INSERT INTO tpx_cardfeesmaster (slno, fees_desc, fees_amt, amt_word, status)"
         " VALUES (7, ' SMART CARD ', 60, ' SIXTY ', 'ACTIVE ')");
    open(new frmFeesMaster);
    QStringList cells;
    // The cells are gathered while the list is open and compared after it has closed. Capturing by
    // reference works because the F2 keystroke returns only after the modal step has run.
    onNextModal([&cells](QWidget *list) {
        auto *view = list->findChild<qeb::ui::ReportListView *>("LIST_VIEW_GRID");
        QTreeWidgetItem *row = view->findItems("7 ", Qt::MatchExactly).value(0);
        ASSERT_NE(row, nullptr);
        for (int column = 0; column < 4; ++column)
            cells << row->text(column);
        emit view->itemClicked(row, 0);
        qeb::test::clickThroughWindow(list->findChild<QPushButton *>("cmdSelect"));
    });
    child("txtCode")->setFocus();
    QTest::keyClick(child("txtCode"), Qt::Key_F2);
    EXPECT_EQ(cells, (QStringList{"7 ", " SMART CARD ", "60", "ACTIVE "}));
    EXPECT_EQ(child("txtFeeType")->text(), "SMART CARD");
    EXPECT_EQ(child("txtamtword")->text(), "SIXTY");
    // The stored status is 'ACTIVE ' with a blank at the end. It has to be trimmed before it is
    // looked up among the entries, otherwise no entry would match.
    EXPECT_EQ(child<QComboBox>("cmbStatus")->currentText(), "ACTIVE");
    EXPECT_EQ(button("cmdSave")->text(), "&Update");
}

TEST_F(BackOfficeWindow, FeeListPicksARowFromTheKeyboard)
{
    open(new frmFeesMaster);
    QString picked;
    onNextModal([this, &picked](QWidget *list) {
        auto *view = list->findChild<qeb::ui::ReportListView *>("LIST_VIEW_GRID");
        view->setFocus();
        // The focus alone chooses nothing: pressing Select now gives the message and leaves the
        // list open for the key that follows.
        qeb::test::clickThroughWindow(list->findChild<QPushButton *>("cmdSelect"));
        EXPECT_EQ(m_messages.last().text, "There is no such Code"); // nothing chosen yet
        // The arrow key makes a row current, and that must count as a choice just as a click does.
        // The code is trimmed because its cell ends in a blank while the master's box does not.
        QTest::keyClick(view, Qt::Key_Down);
        ASSERT_NE(view->currentItem(), nullptr);
        picked = view->currentItem()->text(0).trimmed();
        qeb::test::clickThroughWindow(list->findChild<QPushButton *>("cmdSelect"));
        // Closes a list that Select left open, since the F2 keystroke in the test body waits until
        // the modal has gone. The checks after it then report the failure.
        if (list->isVisible())
            list->close();
    });
    child("txtCode")->setFocus();
    QTest::keyClick(child("txtCode"), Qt::Key_F2);
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(child("txtCode")->text(), picked);
    EXPECT_EQ(button("cmdSave")->text(), "&Update");
}

TEST_F(BackOfficeWindow, DayReportPreviewsTheConsolidatedStatementAndNothingWithoutATick)
{
    std::vector<qeb::report::PreviewRequest> previews;
    // The recorder collects the preview requests in a local vector held by reference. It is taken
    // out again further down, before that vector goes out of scope.
    qeb::report::Report::setPreviewRecorder(
        [&previews](const qeb::report::PreviewRequest &r) { previews.push_back(r); });
    open(new frmReportRC);
    type("mskedrptdt", dateDigits(qeb::db::cnnMain().serverToday()), Qt::Key_Tab);
    qeb::test::clickThroughWindow(child<QCheckBox>("chkDet"));
    // The two reports exclude each other: ticking the consolidated one clears the tick set on the
    // detailed one just before.
    qeb::test::clickThroughWindow(child<QCheckBox>("chkCon"));
    EXPECT_FALSE(child<QCheckBox>("chkDet")->isChecked());
    qeb::test::clickThroughWindow(button("cmdGen"));
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].mode, qeb::report::PreviewMode::ModalMaximized);
    EXPECT_EQ(previews[0].document.find("lbluser")->text, "CASHIER1");

    // Changes the signed-in user under the open window. The press must test the user anew each
    // time and not rely on the one it started with.
    qeb::app::globals().strCurrentUser = "CLERK1";
    qeb::test::clickThroughWindow(button("cmdGen"));
    EXPECT_EQ(m_messages.last().text, "Please Check Your User ID !!!");

    // With neither report ticked, Generate checks the user, then shows and says nothing.
    qeb::test::clickThroughWindow(child<QCheckBox>("chkCon"));
    // Both ticks have to be off here. Clearing one must not set the other, or the presses below
    // would test a chosen report.
    ASSERT_FALSE(child<QCheckBox>("chkCon")->isChecked());
    ASSERT_FALSE(child<QCheckBox>("chkDet")->isChecked());
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdGen"));
    EXPECT_EQ(m_messages.last().text, "Please Check Your User ID !!!");
    EXPECT_EQ(focused(), child("mskedrptdt"));
    qeb::app::globals().strCurrentUser = "CASHIER1";
    // With the right user and no report chosen the press does nothing: the message count stays at
    // the one from the refusal before, and the previews at the one from the first report.
    qeb::test::clickThroughWindow(button("cmdGen"));
    EXPECT_EQ(m_messages.count(), 1);
    EXPECT_EQ(previews.size(), 1u);
    qeb::report::Report::setPreviewRecorder({});

    // Escape on a tick box moves to Exit and leaves the window open, so it takes a further key or
    // click to close it.
    QTest::keyClick(child<QCheckBox>("chkCon"), Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(focused(), button("cmdExit"));

    // The main window has to exist before Exit is clicked, because leaving the report puts the
    // menu text into its status line.
    qeb::test::MainWindowStandIn mainWindow;
    mainWindow.show();
    qeb::test::clickThroughWindow(button("cmdExit"));
    EXPECT_EQ(mainWindow.statusText(), "Main Menu Of Regional Dorum");
}

} // namespace

namespace {

// Named controls that carry a caption, window by window.
struct NamedControl
{
    const char *window;
    const char *control;
    const char *caption; ///< nullptr: a plain frame
};

// GoogleTest finds this overload through the type's namespace and prints window and control in its
// output, where it would otherwise show the raw bytes of the struct.
void PrintTo(const NamedControl &c, std::ostream *os)
{
    *os << c.window << "." << c.control;
}

class NamedControls : public BackOfficeWindow, public ::testing::WithParamInterface<NamedControl>
{
};

TEST_P(NamedControls, ExistWithTheirCaption)
{
    const NamedControl &c = GetParam();
    const QString window = QString::fromLatin1(c.window);
    // Everything but the reprint and the edit window opens the fee master, the pick list's cases
    // included. That is what makes the cast below valid: for frmFeeslist the opened window is
    // always a frmFeesMaster.
    QWidget *shown = nullptr;
    if (window == "frmCardcashReprint")
        shown = open(new frmCardcashReprint);
    else if (window == "frmRCedit")
        shown = open(new frmRCedit);
    else
        shown = open(new frmFeesMaster);
    // The pick list belongs to the fee master that opens it.
    if (window == "frmFeeslist")
        shown = new frmFeeslist(static_cast<frmFeesMaster *>(shown));
    QWidget *control = shown->findChild<QWidget *>(QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    // For a frame without a caption it is enough that it exists under its name.
    if (!c.caption)
        return;
    // Labels carry their caption as text and group boxes as title, so the type decides which is
    // read. Any other type fails, because its caption would go unchecked.
    if (auto *label = qobject_cast<QLabel *>(control))
        EXPECT_EQ(label->text(), c.caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(control))
        EXPECT_EQ(frame->title(), c.caption);
    else
        ADD_FAILURE() << "neither a label nor a frame";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, NamedControls,
    ::testing::Values(NamedControl{"frmCardcashReprint", "Label1", "Receipt No."},
                      NamedControl{"frmCardcashReprint", "Label2", "Registration No."},
                      NamedControl{"frmCardcashReprint", "Label3", "Vehicle Class"},
                      NamedControl{"frmCardcashReprint", "Label4", "Maker"},
                      NamedControl{"frmCardcashReprint", "Label5", "Financer"},
                      NamedControl{"frmRCedit", "frame12", "Enter The Govt. Receipt No.:"},
                      NamedControl{"frmRCedit", "Frame1", nullptr},
                      NamedControl{"frmRCedit", "Frame2", nullptr},
                      NamedControl{"frmFeesMaster", "Label1", "Code :"},
                      NamedControl{"frmFeesMaster", "Label2", "Fee Type :"},
                      NamedControl{"frmFeesMaster", "Label3", "Amount :"},
                      NamedControl{"frmFeesMaster", "Label4", "Status  :"},
                      NamedControl{"frmFeesMaster", "Label5", "Amount-In-Word :"},
                      NamedControl{"frmFeesMaster", "Frame2", nullptr},
                      NamedControl{"frmFeeslist", "Frame1", nullptr},
                      NamedControl{"frmFeeslist", "Frame2", nullptr}),
    [](const auto &info) {
        // Window and control are joined because neither is unique alone: Label1 occurs in two
        // windows, and each window has several controls.
        return std::string(info.param.window) + "_" + info.param.control;
    });

// A fee row with a column left empty in the table.
struct HalfFilledFee
{
    const char *name;
    const char *row;      ///< VALUES of the row with code 7
    const char *lastBox;  ///< the last box filled before the error
    const char *emptyBox; ///< the box the error stops at
};

void PrintTo(const HalfFilledFee &c, std::ostream *os)
{
    *os << c.name;
}

class FeeListStops : public BackOfficeWindow, public ::testing::WithParamInterface<HalfFilledFee>
{
};

TEST_P(FeeListStops, AtTheFieldWithoutAValue)
{
    const HalfFilledFee &c = GetParam();
    // RETURNING 1 gives the insert a one-value result, which lets count() run it like a query. The
    // row's values are SQL text from the case, so that a column can be NULL.
    count(QStringLiteral("INSERT INTO tpx_cardfeesmaster (slno, fees_desc, fees_amt, amt_word,"
                         " status) VALUES %1 RETURNING 1")
              .arg(QString::fromLatin1(c.row)));
    open(new frmFeesMaster);
    bool listStayedOpen = false;
    onNextModal([&listStayedOpen](QWidget *list) {
        auto *view = list->findChild<qeb::ui::ReportListView *>("LIST_VIEW_GRID");
        QTreeWidgetItem *row = view->findItems("7 ", Qt::MatchExactly).value(0);
        ASSERT_NE(row, nullptr);
        emit view->itemClicked(row, 0);
        qeb::test::clickThroughWindow(list->findChild<QPushButton *>("cmdSelect"));
        // After the error the list must still be open. It is noted here and checked in the test
        // body, and the list is then closed by hand because the F2 keystroke returns only once it
        // has gone.
        listStayedOpen = list->isVisible();
        list->close();
    });
    child("txtCode")->setFocus();
    QTest::keyClick(child("txtCode"), Qt::Key_F2);
    EXPECT_TRUE(listStayedOpen);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    // The boxes are filled in the order code, type, amount, words, status, and filling stops at
    // the first that has no usable value. Without words, for example, the amount is filled and the
    // words box is empty.
    EXPECT_EQ(child("txtCode")->text(), "7");
    EXPECT_FALSE(child(c.lastBox)->text().isEmpty());
    if (c.emptyBox) {
        EXPECT_TRUE(child(c.emptyBox)->text().isEmpty());
    }
    // The status comes last, so it is unset in all four cases. The switch to Update and the
    // locking of the code follow only after a complete row, so the master stays ready for a new
    // entry.
    EXPECT_EQ(child<QComboBox>("cmbStatus")->currentIndex(), -1);
    EXPECT_EQ(button("cmdSave")->text(), "&Save");
    EXPECT_TRUE(child("txtCode")->isEnabled());
}

// The last two cases stop at the status, which is a combo box and not a text box. They name no
// empty box and rely on the index of -1; 'OLD' is a value but matches no entry, so it ends like
// NULL.
INSTANTIATE_TEST_SUITE_P(
    Rows, FeeListStops,
    ::testing::Values(
        HalfFilledFee{"no_type", "(7, NULL, 60, 'SIXTY', 'ACTIVE')", "txtCode", "txtFeeType"},
        HalfFilledFee{"no_words", "(7, 'SMART CARD', 60, NULL, 'ACTIVE')", "txtAmount",
                      "txtamtword"},
        HalfFilledFee{"no_status", "(7, 'SMART CARD', 60, 'SIXTY', NULL)", "txtamtword",
                      nullptr},
        HalfFilledFee{"unknown_status", "(7, 'SMART CARD', 60, 'SIXTY', 'OLD')", "txtamtword",
                      nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BackOfficeWindow, ReceiptMasterStartsAfreshWhenSurrenderFollowsAllotment)
{
    auto *master = open(new frmReceiptMaster);
    // Gives the window a menu caption first, so that the title check after the switch shows the
    // window's own title.
    master->setMenuCaption("Receipt Master");
    qeb::test::clickThroughWindow(child<QRadioButton>("optAllotmentReceipt"));
    pick("txtUsr", "OLDUSER");
    type("txtBookNo", "ob1", Qt::Key_Tab);
    type("txtstartNo", "0101", Qt::Key_Tab);
    // Confirms that the half-typed book has locked the current number. Without this the later
    // check that the box is enabled would prove nothing.
    ASSERT_FALSE(child("txtCurNo")->isEnabled());

    qeb::test::clickThroughWindow(child<QRadioButton>("optSurReceipt"));
    EXPECT_EQ(master->windowTitle(), "RC CARD RECEIPT MASTER");
    EXPECT_EQ(child<QComboBox>("txtUsr")->currentIndex(), -1);
    EXPECT_TRUE(child("txtBookNo")->text().isEmpty());
    EXPECT_TRUE(child("txtCurNo")->isEnabled());
    EXPECT_FALSE(button("cmdSave")->isVisible());
    // The switch drops the half-typed allotment; none of it may have reached the table.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_carduserreceipt WHERE book_no = 'OB1'"), 0);
}

TEST_F(BackOfficeWindow, ReceiptMasterOffersSurrenderOnADoubleClickBelowTheRows)
{
    auto *master = open(new frmReceiptMaster);
    master->resize(700, 700);
    // Lets the resize and the new layout be processed, so that the viewport height read next is
    // the final one.
    QTest::qWait(0);
    auto *list = child<qeb::ui::ReportListView>("LIST_VIEW_GRID");
    const QPoint belowRows(10, list->viewport()->height() - 4);
    // The point lies 4 pixels above the lower edge, below the rows. An item there would turn this
    // into an ordinary double click on a row.
    ASSERT_EQ(list->itemAt(belowRows), nullptr);
    ASSERT_FALSE(button("cmdSave")->isVisible());
    // Mouse input for an item view goes to its viewport. Qt emits itemDoubleClicked only for a
    // real item, so a handler for that signal alone would never see this click.
    qeb::test::doubleClickThroughWindow(list->viewport(), belowRows);
    EXPECT_TRUE(button("cmdSave")->isVisible());
    EXPECT_EQ(button("cmdSave")->text(), "Surrender");
}

TEST_F(BackOfficeWindow, StatusKeepsTheStagesFoundBeforeAnError)
{
    // The vendor's fee row of a pushed card carries no date.
    count("INSERT INTO eltra.rc_receipt (regnno, datetime) VALUES ('DK000 0030', NULL)"
          " RETURNING 1");
    open(new frmStatus_Delivery);
    type("txtregs", "DK000", Qt::Key_Tab);
    type("txtno", "30", Qt::Key_Tab);
    // Drops whatever the typing has brought, so that the single message counted below comes from
    // the button.
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdGenr"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    // The stages are filled one after another. The error arises at the fee, so the push date found
    // before it stays and the fee and print boxes remain empty.
    EXPECT_FALSE(child("DTofPushed")->text().isEmpty());
    EXPECT_TRUE(child("txtcashCollection")->text().isEmpty());
    EXPECT_TRUE(child("txtCardPrint")->text().isEmpty());
}

TEST_F(BackOfficeWindow, RepushKeepsWhatTheLookupFoundBeforeAnError)
{
    const QString rcpt = demoReceipt(104); // all three staging tables hold rows
    // Dropping one of the three tables makes the look-up fail halfway: the vehicle and code are
    // found already, and the error comes after them.
    m_db.adminExec("DROP TABLE rc_be_to_bo");
    open(new frmDataRepush);
    type("txtreceiptno", rcpt, Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    EXPECT_EQ(child("txtregno")->text(), "DK000 0105");
    EXPECT_EQ(child("txtcode")->text(), "20");

    // Only the table looked at before the error is cleared.
    child("TXTREASON")->setText("CARD DAMAGED");
    qeb::test::clickThroughWindow(button("cmdGenr"));
    EXPECT_EQ(m_messages.last().text, "System Is Ready To Take Re-push Data,Please Re-push !!!");
    EXPECT_EQ(count("SELECT count(*) FROM smart_card WHERE rcpt_no = ?", {rcpt}), 0);
    // This row was not reached before the error, so the press must leave it alone although the
    // message reads as after a complete look-up.
    EXPECT_EQ(count("SELECT count(*) FROM rc_ia_to_be WHERE rcpt_no = ?", {rcpt}), 1);
}

TEST_F(BackOfficeWindow, DayReportEscChecksTheDateBeforeMovingToExit)
{
    open(new frmReportRC);
    // All eight digits are there, but February has no day 31. Escape has to run the date check
    // first, and the refusal holds the focus instead of letting it go to Exit.
    type("mskedrptdt", "31022026", Qt::Key_Escape);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, "Please Insert A Valid Date. ! ");
    EXPECT_EQ(focused(), child("mskedrptdt"));
    EXPECT_TRUE(m_window->isVisible());

    type("mskedrptdt", "28022026", Qt::Key_Escape);
    // Still the one message from the refused date: a valid date passes in silence, and Escape then
    // moves to Exit without closing the window.
    EXPECT_EQ(m_messages.count(), 1);
    EXPECT_EQ(focused(), button("cmdExit"));
    EXPECT_TRUE(m_window->isVisible());
}

} // namespace

namespace {

// The order in which Tab walks a window's controls.
struct TabOrder
{
    const char *window;
    std::vector<const char *> controls;
};

void PrintTo(const TabOrder &c, std::ostream *os)
{
    *os << c.window;
}

class TabOrders : public BackOfficeWindow, public ::testing::WithParamInterface<TabOrder>
{
protected:
    // Builds the window for a case by its name. frmReportRC has no branch of its own and is the
    // last return, so any name not listed above would open that window too; a new case needs its
    // branch here.
    QWidget *make(const QString &name)
    {
        if (name == "frmCardcash")
            return new frmCardcash;
        if (name == "frmCardcashReprint")
            return new frmCardcashReprint;
        if (name == "frmRCedit")
            return new frmRCedit;
        if (name == "frmRCCancel")
            return new frmRCCancel;
        if (name == "frmCheckPrint")
            return new frmCheckPrint;
        if (name == "frmRevokeData")
            return new frmRevokeData;
        if (name == "frmStatus_Delivery")
            return new frmStatus_Delivery;
        if (name == "frmCardDelivery")
            return new frmCardDelivery(QStringLiteral("DK000 0105"));
        if (name == "frmDataRepush")
            return new frmDataRepush;
        if (name == "frmFeesMaster")
            return new frmFeesMaster;
        if (name == "frmReceiptMaster")
            return new frmReceiptMaster;
        return new frmReportRC;
    }
};

TEST_P(TabOrders, FollowThePart)
{
    const TabOrder &c = GetParam();
    QWidget *window = open(make(QString::fromLatin1(c.window)));
    QList<QWidget *> controls;
    for (const char *name : c.controls) {
        controls << window->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(controls.last(), nullptr) << name;
    }
    // The first name in a case is also the control that must have the focus when the window opens.
    EXPECT_EQ(focused(), controls.first());
    // Checks neighbouring pairs only, so the step from the last control back to the first is not
    // tested. A case with two names, such as frmDataRepush, checks a single step.
    for (qsizetype i = 0; i + 1 < controls.size(); ++i) {
        QWidget *next = controls.at(i)->nextInFocusChain();
        // Controls not named in the case are passed over, so the list fixes the relative order and
        // not the full chain. The chain is a ring, and stopping at the window itself ends the
        // walk; the comparison then fails, since the window is not the expected control.
        while (next && next != window && !controls.contains(next))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, controls.at(i + 1))
            << c.controls.at(size_t(i)) << " -> " << c.controls.at(size_t(i + 1));
    }
}

// findChild compares names with their case, so the spelling must match each window's own: cmdExit
// in one, cmdexit in another, and TXTREASON in capitals.
INSTANTIATE_TEST_SUITE_P(
    Windows, TabOrders,
    ::testing::Values(
        TabOrder{"frmCardcash",
                 {"txtRecptNo", "cmdGenerate", "cmdExit", "txtRegnNo", "txtVehClass", "txtFees",
                  "lblMaker", "lblFncrNm", "cmdShowTotal"}},
        TabOrder{"frmCardcashReprint",
                 {"txtrecptNo", "cmdGenerate", "cmdexit", "txtRegnNo", "txtVehClass", "txtFees",
                  "lblMaker", "lblFncrNm", "cmdShowTotal"}},
        TabOrder{"frmRCedit",
                 {"txtAppno",     "txtName",   "txtFathername", "txtPadd1",   "txtPadd2",
                  "txtCity",      "txtPin",    "txtRegNo",      "txtChesNo",  "txtEngno",
                  "txtVhClass",   "txtMaker",  "txtModel",      "txtLnDtWt",  "txtDtofReg",
                  "txtRegVlUpto", "txtCc",     "txtSetCap",     "txtUnLdtWt", "cmdSave",
                  "cmdClear",     "cmdExit",   "txtAc",         "txtAudio",   "txtVedio",
                  "txtFncr",      "txtclour",  "txtFuel",       "txtyrofmfc", "txtRemark",
                  "txtGrgAdd"}},
        TabOrder{"frmRCCancel", {"txtRcptNo", "txtRegNo", "txtRemark", "cmdCancel", "cmdExit"}},
        TabOrder{"frmCheckPrint", {"mskeddt", "txtBatch", "cmdGenerate", "cmdexit"}},
        TabOrder{"frmRevokeData", {"txtAppno", "cmdGen", "cmdExit"}},
        TabOrder{"frmStatus_Delivery", {"txtregs", "txtno", "cmdGenr", "cmdClear", "cmdExit"}},
        TabOrder{"frmCardDelivery", {"txtDElTo", "mskedrptdt", "cmdSave", "cmdExit"}},
        TabOrder{"frmDataRepush", {"txtreceiptno", "TXTREASON"}},
        TabOrder{"frmFeesMaster",
                 {"txtCode", "txtFeeType", "txtAmount", "txtamtword", "cmbStatus", "cmdSave",
                  "cmbExit"}},
        TabOrder{"frmReceiptMaster", {"optSurReceipt", "optAllotmentReceipt"}},
        TabOrder{"frmReportRC", {"mskedrptdt", "chkDet", "chkCon", "cmdGen", "cmdExit"}}),
    [](const auto &info) { return std::string(info.param.window); });

} // namespace
