// SPDX-License-Identifier: LicenseRef-QEB
// The cashier's desk and the clerk's disposal from the keyboard: the collection with its
// printed receipt, the receipt cancel and the collection again, the disposal.
#include "app/Today.h"
#include "tests/desks/enforcement/EnfWindowFixture.h"

#include "app/Globals.h"
#include "app/ReceiptTextLookup.h"
#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfReceiptPrinter.h"
#include "desks/enforcement/frmEnfDispose.h"
#include "desks/enforcement/frmEnfEditAfterDisp.h"
#include "desks/enforcement/frmEnfFeeCollection.h"
#include "desks/enforcement/frmEnfRcptCancel.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "tests/support/WidgetHelpers.h"

#include <QLabel>
#include <QLocale>
#include <QTest>

#include <functional>

namespace qeb::enforcement::test {
namespace {

using ui::MessageKind;

// Gives a day relative to today in the form the receipt prints, so the expected texts move with
// the calendar: slash(-1) is yesterday. The C locale keeps the digits free of the machine's
// settings.
QString slash(int fromToday)
{
    return QLocale::c().toString(QDate::currentDate().addDays(fromToday),
                                 QStringLiteral("dd/MM/yyyy"));
}

// Drives the real windows by their controls' object names and checks three things against each
// other: what the window shows, what the message recorder and the printout hold, and what the
// database stores.
class DeskWindows : public EnfWindowFixture
{
protected:
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    // Needs an open collection window. The Tab leaves the number box, which starts the look-up,
    // and a case found there enables the save button. A failed assertion ends this helper but not
    // the test that called it, so the messages are added to explain it.
    void collect(const QString &enfNo)
    {
        type("txtSezNo", enfNo, Qt::Key_Tab);
        ASSERT_TRUE(button("cmdSave")->isEnabled())
            << messageTexts().join(QLatin1Char('|')).toStdString();
        click("cmdSave");
    }
};

TEST_F(DeskWindows, CollectionPrintsTheReceiptFromTheCaseShown)
{
    open(new frmEnfFeeCollection);
    // The next receipt number is on show as soon as the window opens, while saving stays off until
    // a case has been looked up.
    EXPECT_EQ(label("lblCurRcptNo"), QStringLiteral("0042"));
    EXPECT_FALSE(button("cmdSave")->isEnabled());

    type("txtSezNo", QStringLiteral("sl102"), Qt::Key_Tab);
    // The look-up puts the number in upper case in the box itself, so a cashier may type it in
    // small letters.
    EXPECT_EQ(child("txtSezNo")->text(), QStringLiteral("SL102"));
    EXPECT_EQ(label("lblRegnNo"), QStringLiteral("DK000 0032"));
    EXPECT_EQ(label("lblFeesAmt"), QStringLiteral("300"));
    EXPECT_EQ(label("lblOnAcc"), QStringLiteral("Special Fees"));
    EXPECT_EQ(label("lblTotal"), QStringLiteral("440"));
    // Kept now because the payment blanks the window; the printed name is compared with it further
    // down.
    const QString owner = label("lblName");
    EXPECT_FALSE(owner.isEmpty());
    ASSERT_TRUE(button("cmdSave")->isEnabled());
    click("cmdSave");

    // No box confirms the payment; with no printer here the receipt went to a PDF file.
    ASSERT_EQ(m_messages.count(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
    // This is the single message after the payment, and it comes from the printing, so it also
    // shows that the receipt was produced.
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("The printout was saved as")));
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "receipt_no"), QStringLiteral("CB020042"));
    EXPECT_EQ(printed(lastPrinted(), "lblRcptNo"), QStringLiteral("CB020042"));
    EXPECT_EQ(printed(lastPrinted(), "lblNm"), owner);
    // The texts are compared to the letter, blanks included. A tax of nothing prints as ::0
    // without Rs., while a penalty of nothing on the next line prints as Rs. 0.
    EXPECT_EQ(printed(lastPrinted(), "Label3"), QStringLiteral("Tax Amount ::0"));
    EXPECT_EQ(printed(lastPrinted(), "lblAmount"), QStringLiteral(" Penalty :: Rs. 0"));
    EXPECT_EQ(printed(lastPrinted(), "Label4"), QStringLiteral("Fee Amount :: Rs.300 As Special Fees From : ")
                                     + slash(-90) + QStringLiteral(" To : ") + slash(-1));
    EXPECT_EQ(printed(lastPrinted(), "Label6"), QStringLiteral(" Fine :: Rs. 100"));
    EXPECT_EQ(printed(lastPrinted(), "Label1"), QStringLiteral(" Service Fee :: Rs. 40"));
    // The total is the sum of the lines above it: fee 300, fine 100 and service fee 40 make 440,
    // with tax and penalty at 0.
    EXPECT_EQ(printed(lastPrinted(), "Label5"), QStringLiteral(" Total :: Rs. 440"));
    EXPECT_EQ(printed(lastPrinted(), "lblSizLstNo"), QStringLiteral(" Seizure List No :: SL102"));
    EXPECT_EQ(printed(lastPrinted(), "lblSizDt"), QStringLiteral(" Seizure Date :: ") + slash(-2));
    EXPECT_EQ(printed(lastPrinted(), "lblRegNo"), QStringLiteral("DK000 0032"));
    EXPECT_EQ(printed(lastPrinted(), "lblRTOName"), QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));
    // The date is the server's, so it can be foretold. The time of printing cannot, and is checked
    // only for being there.
    EXPECT_EQ(printed(lastPrinted(), "lblRepDate"), app::getServerDateText());
    EXPECT_FALSE(printed(lastPrinted(), "lblRepTime").isEmpty());
    EXPECT_EQ(printed(lastPrinted(), "lblCashier"), QStringLiteral("CASHIER1"));

    // The window is blank for the next case.
    EXPECT_TRUE(child("txtSezNo")->text().isEmpty());
    EXPECT_TRUE(label("lblTotal").isEmpty());
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    // The label is read again after the payment, so the cashier sees the number the next receipt
    // will carry.
    EXPECT_EQ(label("lblCurRcptNo"), QStringLiteral("0043"));
    EXPECT_EQ(focusName(), QStringLiteral("txtSezNo"));

    // A suo-moto case prints its reference; a tax with its period.
    collect(QStringLiteral("E1"));
    // Collected in the same window without opening it again, so this also shows that the blanked
    // window takes a second case.
    EXPECT_EQ(printed(lastPrinted(), "lblRcptNo"), QStringLiteral("CB020043"));
    EXPECT_EQ(printed(lastPrinted(), "lblSizLstNo"), QStringLiteral(" Ref. No :: E1"));
    EXPECT_EQ(printed(lastPrinted(), "lblSizDt"), QStringLiteral(" Ref Date :: ") + slash(-1));
    collect(QStringLiteral("SL103"));
    EXPECT_EQ(printed(lastPrinted(), "Label3"), QStringLiteral("Tax Amount :: Rs. 1200  From :  ") + slash(-365)
                                     + QStringLiteral("   To : ") + slash(-1));
    EXPECT_EQ(printed(lastPrinted(), "Label4"), QStringLiteral("Fee Amount ::0"));
    // A vehicle missing from the register does not stop the payment; its receipt goes out with the
    // owner's name empty.
    EXPECT_TRUE(printed(lastPrinted(), "lblNm").isEmpty()) << "not on the register";
}

// Guards the reprint: whatever the receipt shows has to come from the stored case, or the second
// printout would differ from the first.
TEST_F(DeskWindows, AReceiptPrintedAgainFromItsStoredCaseMatchesItsFirstPrint)
{
    open(new frmEnfFeeCollection);
    // A case with a fee and its period, a suo-moto case without one, a tax with its period
    // and a vehicle off the register.
    for (const char *enfNo : {"SL102", "E1", "SL103"}) {
        SCOPED_TRACE(enfNo);
        collect(QString::fromLatin1(enfNo));
        const report::RenderedDocument first = lastPrinted();
        // Taken from the stored case and compared with the printout, so that the reprint below
        // starts from the right receipt.
        const QString receiptNo = caseColumn(QString::fromLatin1(enfNo), "receipt_no");
        ASSERT_EQ(printed(first, "lblRcptNo"), receiptNo);

        EnfCaseGateway cases(cnn());
        const std::optional<EnfCase> stored = cases.byReceipt(receiptNo);
        ASSERT_TRUE(stored.has_value());
        // The time of printing is passed in from the first printout, because a new one could
        // differ by the clock alone. The rest is filled again from the case read back by its
        // receipt number.
        const report::RenderedDocument again =
            EnfReceiptPrinter::fill(cases, *stored, app::globals().strOfficeHead,
                                    printed(first, "lblRepTime"))
                .render();
        // Without a page the loop below would compare nothing and the test would pass empty.
        ASSERT_GE(first.pageCount, 1);
        ASSERT_EQ(first.pageCount, again.pageCount);
        for (int page = 1; page <= first.pageCount; ++page)
            EXPECT_EQ(first.texts(page), again.texts(page)) << "page " << page;
    }
}

TEST_F(DeskWindows, CollectionRefusesWhatCannotBeCollected)
{
    open(new frmEnfFeeCollection);
    const QString refusal = frmEnfFeeCollection::notCollectableMessage();
    EXPECT_EQ(refusal, QStringLiteral("Either Record not Found.\r\n      OR\r\nApproval pending."
                                      "\r\n      OR\r\nNo Transaction pending."));
    // In turn: a case not approved, one paid, one disposed of and one that does not exist. They
    // share one message, so the cashier is not told which it was.
    for (const char *number : {"SL101", "SL104", "SL106", "NOSUCH"}) {
        // A payable case is looked up first in each round, so there is something on show that the
        // refusal has to clear, and an enabled button it has to switch off.
        type("txtSezNo", QStringLiteral("SL102"), Qt::Key_Tab);
        ASSERT_TRUE(button("cmdSave")->isEnabled());
        m_messages.clear();
        type("txtSezNo", QString::fromLatin1(number), Qt::Key_Tab);
        EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{MessageKind::Information,
                                                               QStringLiteral("Wrong Input"),
                                                               refusal}))
            << number;
        EXPECT_FALSE(button("cmdSave")->isEnabled()) << number;
        EXPECT_TRUE(label("lblTotal").isEmpty()) << "the earlier case is gone";
        EXPECT_EQ(focusName(), QStringLiteral("txtSezNo"));
    }

    // Another case's null columns do not keep the earlier case's values.
    type("txtSezNo", QStringLiteral("SL102"), Qt::Key_Tab);
    type("txtSezNo", QStringLiteral("E1"), Qt::Key_Tab);
    // E1 has no fee, so the 300 and the Special Fees of SL102 must be wiped and not left standing
    // beside E1's total.
    EXPECT_TRUE(label("lblFeesAmt").isEmpty());
    EXPECT_TRUE(label("lblOnAcc").isEmpty());
    EXPECT_EQ(label("lblTotal"), QStringLiteral("1040"));

    // Paid at another desk after the look-up: nothing is taken or printed.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET payment_stat = 'Y',"
                        " receipt_no = 'ELSEWHERE' WHERE enf_no = 'E1'"));
    m_messages.clear();
    // The window still shows E1 as payable, so the refusal has to come from the payment itself,
    // which checks the stored case again.
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, refusal);
    EXPECT_TRUE(m_printed.empty());
    // The refused payment left the book where it was, so no number is missing from the series.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT current_no FROM tpx_carduserreceipt"
                                        " WHERE book_no = 'CB02'")),
              QStringLiteral("0042"));
}

TEST_F(DeskWindows, ACaseEditedAfterItsLookUpIsShownAgainInsteadOfPaid)
{
    open(new frmEnfFeeCollection);
    type("txtSezNo", QStringLiteral("SL102"), Qt::Key_Tab);
    ASSERT_EQ(label("lblTotal"), QStringLiteral("440"));
    // Another desk raises the penalty while the cashier counts the 440 shown.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET penalty = 500 WHERE enf_no = 'SL102'"));
    // Cleared so that the count below covers the click alone.
    m_messages.clear();
    click("cmdSave");

    ASSERT_EQ(m_messages.count(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{MessageKind::Information,
                                                           QString(ui::kApplicationTitle),
                                                           frmEnfFeeCollection::changedMessage()}));
    EXPECT_TRUE(m_printed.empty());
    EXPECT_TRUE(caseColumn(QStringLiteral("SL102"), "receipt_no").isEmpty());
    // The window has read the case again by itself: 440 and the new penalty of 500 make 940. The
    // button stays on, so the cashier can go ahead after seeing the new total.
    EXPECT_EQ(label("lblTotal"), QStringLiteral("940"));
    ASSERT_TRUE(button("cmdSave")->isEnabled());

    // Generated again, the receipt carries what the cashier now took.
    click("cmdSave");
    // The attempt that was turned back used no number, so the receipt is still CB020042.
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "receipt_no"), QStringLiteral("CB020042"));
    EXPECT_EQ(printed(lastPrinted(), "Label5"), QStringLiteral(" Total :: Rs. 940"));
}

// Clear and Exit look the number up on their way as any control does: a refused number keeps
// the focus until it is corrected or emptied; Esc has no binding and checks nothing.
TEST_F(DeskWindows, ARefusedNumberKeepsTheFocusFromClearAndExitUntilEmptied)
{
    // The pointer is kept because the test asks later whether this window is still open, and after
    // Exit whether it is hidden.
    QWidget *window = open(new frmEnfFeeCollection);
    // A paid case is refused with its owner's name beside it.
    type("txtSezNo", QStringLiteral("SL104"), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    ASSERT_FALSE(label("lblName").isEmpty());
    ASSERT_EQ(focusName(), QStringLiteral("txtSezNo"));

    qeb::test::clickThroughWindow(button("cmdClear"));
    // One refusal comes from the Tab above and one from the click on Clear, whose look-up runs
    // before the button can act. The number stays in the box, so Clear itself did not run.
    EXPECT_EQ(messageTexts(), QStringList(2, frmEnfFeeCollection::notCollectableMessage()));
    EXPECT_EQ(child("txtSezNo")->text(), QStringLiteral("SL104"));
    EXPECT_EQ(focusName(), QStringLiteral("txtSezNo"));
    QTest::keyClick(focused(), Qt::Key_Escape);
    // Still two: Esc neither looked the number up a third time nor closed the window.
    EXPECT_EQ(m_messages.count(), 2);
    EXPECT_TRUE(window->isVisible());

    // Emptied, the box lets Clear act: the refused case's owner goes too.
    child("txtSezNo")->selectAll();
    QTest::keyClick(focused(), Qt::Key_Delete);
    qeb::test::clickThroughWindow(button("cmdClear"));
    // An empty box is let go without a look-up or a message, which is the way out for a cashier
    // who does not know the right number.
    EXPECT_EQ(m_messages.count(), 2);
    EXPECT_TRUE(label("lblName").isEmpty());
    EXPECT_EQ(focusName(), QStringLiteral("txtSezNo"));

    // A number the desk takes is looked up on the way, and Exit closes.
    type("txtSezNo", QStringLiteral("SL102"), Qt::Key_unknown);
    qeb::test::clickThroughWindow(button("cmdExit"));
    // No Tab followed the number, so these details can only have come from the look-up that the
    // click on Exit set off.
    EXPECT_EQ(label("lblRegnNo"), QStringLiteral("DK000 0032"));
    EXPECT_EQ(m_messages.count(), 2);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DeskWindows, AFailedReceiptPrintShowsItsErrorAlone)
{
    open(new frmEnfFeeCollection);
    type("txtSezNo", QStringLiteral("SL102"), Qt::Key_Tab);
    ASSERT_TRUE(button("cmdSave")->isEnabled());
    // Folders cannot be created under /proc, so the printout has nowhere to go and the print fails
    // after the payment has gone through.
    qputenv("QEB_PRINT_DIR", "/proc/qeb-no-print-folder");
    m_messages.clear();
    click("cmdSave");
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(lastMessage().kind, MessageKind::Critical);
    EXPECT_EQ(lastMessage().title, QStringLiteral("QEB"));
    // The message is about the printing alone and does not name the receipt number.
    EXPECT_FALSE(lastMessage().text.contains(QStringLiteral("CB020042")))
        << lastMessage().text.toStdString();
    // The payment is stored before the printing starts, so a failed print does not undo it: the
    // case keeps its receipt and the book has moved on to 0043.
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "receipt_no"), QStringLiteral("CB020042"));
    EXPECT_EQ(label("lblCurRcptNo"), QStringLiteral("0043"));
}

TEST_F(DeskWindows, TheFocusedNumberIsLightYellowWithItsTextNotSelected)
{
    open(new frmEnfFeeCollection);
    auto *box = child("txtSezNo");
    box->setText(QStringLiteral("SL102"));
    // Tab and Backtab leave the box and come back by the keyboard, the way in which a Qt line edit
    // selects its whole text. SL102 is a number the desk accepts, so the look-up lets the focus
    // go.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClick(focused(), Qt::Key_Backtab);
    ASSERT_EQ(focused(), box);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(DeskWindows, GenerateNeedsTheFeeCounterAndABook)
{
    open(new frmEnfFeeCollection);
    // Looked up while the counter is open, so that the save button is on and the check made at the
    // click is the one tested.
    type("txtSezNo", QStringLiteral("SL102"), Qt::Key_Tab);
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 8888"));
    m_messages.clear();
    click("cmdSave");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, kApp,
                                 QStringLiteral("Fee Counter is Not Opened.")}));

    // The counter is opened again before the book is closed, so the second message can only be
    // about the book. The case is still on show and need not be typed again.
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'Y' WHERE param_cd = 8888"));
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET status = 'C' WHERE usr = 'CASHIER1'"));
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("All Receipt has used.  Please Issue Receipt."));
    EXPECT_TRUE(caseColumn(QStringLiteral("SL102"), "receipt_no").isEmpty());
    EXPECT_TRUE(m_printed.empty());
}

TEST_F(DeskWindows, ACancelledReceiptsCaseIsCollectedAgainAndThenDisposedOf)
{
    open(new frmEnfFeeCollection);
    collect(QStringLiteral("SL102"));
    ASSERT_EQ(caseColumn(QStringLiteral("SL102"), "receipt_no"), QStringLiteral("CB020042"));

    open(new frmEnfRcptCancel);
    EXPECT_FALSE(button("cmdCancel")->isEnabled());
    // CB0345 belongs to the disposed SL106. The blanks and small letters are part of the test, as
    // is the Return key, which looks the number up here.
    type("txtRcptNo", QStringLiteral(" cb0345 "), Qt::Key_Return);
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{MessageKind::Information, kApp,
                                                           frmEnfRcptCancel::notFoundMessage()}))
        << "the receipt of a disposed case";
    EXPECT_FALSE(button("cmdCancel")->isEnabled());

    type("txtRcptNo", QStringLiteral("cb020042"), Qt::Key_Return);
    EXPECT_EQ(child("txtRcptNo")->text(), QStringLiteral("CB020042"));
    EXPECT_EQ(focusName(), QStringLiteral("txtRcptNo")) << "Enter looks up and stays";
    EXPECT_EQ(label("lblEnfNo"), QStringLiteral("SL102"));
    EXPECT_EQ(label("lblREGNO"), QStringLiteral("DK000 0032"));
    EXPECT_EQ(label("lblTotAmt"), QStringLiteral("440"));
    ASSERT_TRUE(button("cmdCancel")->isEnabled());

    m_messages.clear();
    // The recorder answers No to the question, so this click must leave the receipt alone.
    m_messages.answer(false);
    click("cmdCancel");
    // Yes and No without an icon, under the application title.
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::YesNo, kApp,
                                 QStringLiteral("Do you want to CANCEL this receipt...")}));
    m_messages.answer(true);
    click("cmdCancel");
    // The question comes first and the remark is checked after the Yes, so a cancel without a
    // remark ends here with the focus in the box to be filled.
    EXPECT_EQ(lastMessage().text, QStringLiteral("Please Insert The Remark !!!"));
    EXPECT_EQ(focusName(), QStringLiteral("txtremark"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_receipt_cancel"
                                   " WHERE receipt_no = 'CB020042'")),
              0);

    // The apostrophe is there on purpose: it would break a statement that pasted the remark in,
    // and it has to arrive in the table unchanged.
    type("txtremark", QStringLiteral("wrong vehicle's"), Qt::Key_Tab);
    m_messages.answer(true);
    click("cmdCancel");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, kApp,
                                 QStringLiteral("Receipt No : CB020042 successfully cancelled....")}));
    EXPECT_FALSE(button("cmdCancel")->isEnabled());
    EXPECT_TRUE(child("txtRcptNo")->text().isEmpty());
    EXPECT_EQ(scalarText(QStringLiteral("SELECT reason FROM tpx_enforcement_receipt_cancel"
                                        " WHERE receipt_no = 'CB020042'")),
              QStringLiteral("wrong vehicle's"));
    // The cancel sets the case back to unpaid, and that is what lets it be collected again below.
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "payment_stat"), QStringLiteral("N"));

    // Collected again under a new number, then disposed of.
    open(new frmEnfFeeCollection);
    collect(QStringLiteral("SL102"));
    // The number of the cancelled receipt is not handed out again: the book stood at 0043 and the
    // new receipt takes that.
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "receipt_no"), QStringLiteral("CB020043"));

    open(new frmEnfDispose);
    EXPECT_FALSE(button("cmdDispose")->isEnabled());
    type("txtEnfNo", QStringLiteral(" sl102 "), Qt::Key_Return);
    EXPECT_EQ(label("lblRcptNo"), QStringLiteral("CB020043"));
    EXPECT_EQ(label("lblTotal"), QStringLiteral("440"));
    // A case that was found moves the focus on to the button, unlike in the cancel window, where
    // Enter stays in the number box.
    EXPECT_EQ(focusName(), QStringLiteral("cmdDispose"));
    ASSERT_TRUE(button("cmdDispose")->isEnabled());
    m_messages.clear();
    click("cmdDispose");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, QStringLiteral("Disposed"),
                                 QStringLiteral("Sizure List No is Disposed.....")}));
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "used"), QStringLiteral("Y"));
    EXPECT_FALSE(button("cmdDispose")->isEnabled());

    // A disposed case is no longer found; its receipt cannot be cancelled.
    type("txtEnfNo", QStringLiteral("SL102"), Qt::Key_Tab);
    // The case just disposed of gets the same answer as a number that does not exist, and the
    // button stays off.
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{MessageKind::Information,
                                                           QStringLiteral("Wrong Input"),
                                                           frmEnfDispose::notFoundMessage()}));
    EXPECT_FALSE(button("cmdDispose")->isEnabled());
}

TEST_F(DeskWindows, DisposeActsOnlyOnTheCaseLookedUpAndOnlyOnce)
{
    open(new frmEnfDispose);
    type("txtEnfNo", QStringLiteral("SL104"), Qt::Key_Tab);
    // SL104 is paid and not yet disposed of, which is what this window looks for.
    ASSERT_TRUE(button("cmdDispose")->isEnabled());
    // Editing the number forgets the case shown.
    QTest::keyClick(child("txtEnfNo"), Qt::Key_Backspace);
    // The case on show must match the number in the box, so a single Backspace is enough to switch
    // the button off and clear the details.
    EXPECT_FALSE(button("cmdDispose")->isEnabled());
    EXPECT_TRUE(label("lblRcptNo").isEmpty());

    type("txtEnfNo", QStringLiteral("SL104"), Qt::Key_Tab);
    // Disposed at another workstation meanwhile: the success message is not shown.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET used = 'Y' WHERE enf_no = 'SL104'"));
    m_messages.clear();
    click("cmdDispose");
    // The click checks the stored case again. Finding it already disposed of, it answers as the
    // look-up would and clears the window.
    EXPECT_EQ(lastMessage().text, frmEnfDispose::notFoundMessage());
    EXPECT_EQ(lastMessage().title, QStringLiteral("Wrong Input"));
    EXPECT_FALSE(button("cmdDispose")->isEnabled());
    EXPECT_TRUE(label("lblRcptNo").isEmpty());
}

// Exit and Clear leave the number box as any control does: its look-up runs first, and a
// number it refuses keeps the focus, clicked or by the button's Alt key.
TEST_F(DeskWindows, ExitAndClearLookTheNumberUpAndARefusalKeepsTheFocus)
{
    const struct
    {
        // A factory and not a window, because each row is opened twice, once for the mouse and
        // once for the key, and each run needs a fresh one.
        std::function<QWidget *()> make;
        const char *box;
        const char *button;
        QString refusal;
    } cases[] = {
        {[] { return new frmEnfDispose; }, "txtEnfNo", "cmdExit", frmEnfDispose::notFoundMessage()},
        {[] { return new frmEnfEditAfterDisp; }, "txtSeizureListNo", "cmdExit",
         frmEnfEditAfterDisp::notFoundMessage()},
        {[] { return new frmEnfEditAfterDisp; }, "txtSeizureListNo", "cmdClear",
         frmEnfEditAfterDisp::notFoundMessage()},
        {[] { return new frmEnfRcptCancel; }, "txtRcptNo", "cmdexit", frmEnfRcptCancel::notFoundMessage()},
        {[] { return new frmEnfFeeCollection; }, "txtSezNo", "cmdExit",
         frmEnfFeeCollection::notCollectableMessage()},
        {[] { return new frmEnfFeeCollection; }, "txtSezNo", "cmdClear",
         frmEnfFeeCollection::notCollectableMessage()},
    };
    for (const auto &c : cases) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.box) + " " + c.button + (byKey ? " by its key" : ""));
            open(c.make());
            // The key comes from the ampersand in the button's caption, so the test follows a
            // changed caption. A caption without one gives an empty sequence and fails here.
            const QKeySequence alt = QKeySequence::mnemonic(button(c.button)->text());
            ASSERT_FALSE(alt.isEmpty());
            // Typed without a key to leave the box, so the look-up has not run yet and the button
            // has to set it off.
            type(c.box, QStringLiteral("NO SUCH"), Qt::Key_unknown);
            m_messages.clear();
            if (byKey) {
                // The first chord of the sequence already includes Alt, so only its letter is
                // taken and Alt is passed as the modifier.
                QTest::keyClick(focused(), Qt::Key(alt[0].key() & ~Qt::AltModifier),
                                Qt::AltModifier);
                QTest::qWait(300); // a mnemonic clicks after its short animation
            } else {
                qeb::test::clickThroughWindow(button(c.button));
            }
            // Exactly one refusal: the look-up ran once and the button's own action did not
            // follow. The window is still open and the number is untouched.
            EXPECT_EQ(messageTexts(), QStringList{c.refusal});
            EXPECT_TRUE(m_window->isVisible());
            EXPECT_EQ(focused(), child(c.box));
            EXPECT_EQ(child(c.box)->text(), QStringLiteral("NO SUCH"));
        }
    }
}

// Sets up the cancel window for SL104 and its receipt CB0236, so that each test can change the
// data between the look-up and the click on Cancel.
class ReceiptCancel : public DeskWindows
{
protected:
    /// Looks the paid SL104's receipt up and fills the remark, ready to cancel.
    void lookUpPaidReceipt()
    {
        open(new frmEnfRcptCancel);
        type("txtRcptNo", QStringLiteral("CB0236"), Qt::Key_Return);
        ASSERT_EQ(label("lblEnfNo"), QStringLiteral("SL104"));
        ASSERT_TRUE(button("cmdCancel")->isEnabled());
        // A remark is needed, or the cancel would stop at the missing remark and not reach the
        // check under test.
        type("txtremark", QStringLiteral("WRONG CASE"), Qt::Key_unknown);
        m_messages.clear();
    }
    // Counts the rows in the table of cancelled receipts; 0 means that no cancel of CB0236 was
    // recorded.
    qint64 cancelled()
    {
        return count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_receipt_cancel"
                                    " WHERE receipt_no = 'CB0236'"));
    }
};

// A case that is no longer there to cancel, or a number another case carries too, leaves
// nothing to cancel until the next look-up.
TEST_F(ReceiptCancel, AReceiptThatCannotBeCancelledAnyMoreLeavesCancelOff)
{
    const struct
    {
        const char *name;
        const char *meanwhile;
        // Puts the stored case back after its round, because the next look-up needs SL104 payable
        // to cancel and alone under its number.
        const char *undo;
        QString message;
    } cases[] = {
        {"disposed meanwhile", "UPDATE tpx_enforcement_trans SET used = 'Y' WHERE enf_no = 'SL104'",
         "UPDATE tpx_enforcement_trans SET used = NULL WHERE enf_no = 'SL104'",
         frmEnfRcptCancel::notFoundMessage()},
        {"number shared meanwhile",
         "UPDATE tpx_enforcement_trans SET receipt_no = 'CB0236' WHERE enf_no = 'SL106'",
         "UPDATE tpx_enforcement_trans SET receipt_no = 'CB0345' WHERE enf_no = 'SL106'",
         QStringLiteral("More than one receipt carries this number: it cannot be cancelled"
                        " here.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        lookUpPaidReceipt();
        // Run after the look-up, so the window still offers the cancel and the refusal has to come
        // from the check made at the click.
        exec(QString::fromLatin1(c.meanwhile));
        m_messages.answer(true);
        click("cmdCancel");
        EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{MessageKind::Information, kApp,
                                                               c.message}));
        // After a refusal the case on show can no longer be cancelled, so the button goes off and
        // the focus returns to the number for a new look-up.
        EXPECT_FALSE(button("cmdCancel")->isEnabled());
        EXPECT_EQ(focusName(), QStringLiteral("txtRcptNo"));
        EXPECT_EQ(cancelled(), 0);
        EXPECT_EQ(caseColumn(QStringLiteral("SL104"), "payment_stat"), QStringLiteral("Y"));
        // The checks above do not end the test when they fail, so the data is put back even after
        // a failed round.
        exec(QString::fromLatin1(c.undo));
    }
}

// Two cases carrying one receipt number: the look-up shows neither, the cancel takes neither.
// A fee counter closed while the window was open stops the cancel with the words the menu
// gives for it; the receipt stays as it was.
TEST_F(ReceiptCancel, AFeeCounterClosedMeanwhileStopsTheCancelWithTheMenusWords)
{
    lookUpPaidReceipt();
    exec(QStringLiteral("UPDATE tax_parameter SET amt_type = 'N' WHERE param_cd = 8888"));
    m_messages.answer(true);
    click("cmdCancel");
    // The wording differs from the collection window's "Fee Counter is Not Opened.", so the two
    // texts must not be merged into one without changing these tests.
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, kApp,
                                 QStringLiteral("Fee Counter is not opened...")}));
    EXPECT_EQ(cancelled(), 0);
    EXPECT_EQ(caseColumn(QStringLiteral("SL104"), "receipt_no"), QStringLiteral("CB0236"));
}

TEST_F(ReceiptCancel, ANumberTwoCasesCarryIsNeitherShownNorCancelled)
{
    // The second case is the disposed SL106. Its receipt could not be cancelled, yet its number
    // still counts as shared.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET receipt_no = 'CB0236'"
                        " WHERE enf_no = 'SL106'"));
    open(new frmEnfRcptCancel);
    type("txtRcptNo", QStringLiteral("cb0236"), Qt::Key_Return);
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, kApp,
                                 app::sharedReceiptNumberMessage()}));
    EXPECT_TRUE(label("lblEnfNo").isEmpty());
    EXPECT_FALSE(button("cmdCancel")->isEnabled());
    EXPECT_EQ(focusName(), QStringLiteral("txtRcptNo"));

    EnfCaseGateway cases(cnn());
    // The gateway is asked directly as well, because the disabled button keeps the window from
    // reaching the cancel.
    EXPECT_FALSE(cases.byReceipt(QStringLiteral("CB0236")).has_value());
    // The case number and the vehicle are SL104's own, so they would single out one case. The
    // cancel is refused all the same, because the number stands on two.
    EXPECT_EQ(cases.cancelReceipt(QStringLiteral("CB0236"), QStringLiteral("SL104"),
                                  QStringLiteral("DK000 0035"), QStringLiteral("WRONG"),
                                  QStringLiteral("ADMIN")),
              EnfCaseGateway::CancelOutcome::SharedNumber);
    EXPECT_EQ(cancelled(), 0);
    EXPECT_EQ(caseColumn(QStringLiteral("SL104"), "receipt_no"), QStringLiteral("CB0236"));
}

} // namespace
} // namespace qeb::enforcement::test
