// SPDX-License-Identifier: LicenseRef-QEB
// The cancel of a receipt of the day and the collection of printed batches.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "desks/dlcard/DlCancelGateway.h"
#include "desks/dlcard/DlPrintMatchingGateway.h"
#include "desks/dlcard/DlReceiptQueryGateway.h"
#include "desks/dlcard/frmCheckPrintPelorin.h"
#include "desks/dlcard/frmDLCancel.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/MaskedDateBox.h"
#include "tests/support/ExitLeavesBox.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace qeb::dlcard::test {
namespace {

// Checks two counter jobs on the card tables: cancelling a receipt of the day and collecting a
// printed batch. Each is tried first through its gateway and then through its window, where keys
// and clicks lead to a message, a focus change and a table change. A cancel removes the receipt's
// applications but keeps the receipt row with a mark and the remark. A collection moves a batch
// from tpx_dl_printed to tpx_dl_handover. The last tests check that Exit can be reached from a box
// whose check speaks up.
class ReceiptCancel : public DlCardFixture
{
protected:
    void SetUp() override
    {
        // Runs first, so that the receipts below are added to what the base fixture prepares.
        DlCardFixture::SetUp();
        // A142 taken today for two applications, A140 yesterday.
        exec(QStringLiteral(
            "INSERT INTO pelorin.tpx_pelorin_acc (acc_no, fromwhom, totalcard, totalfees,"
            " user_id, user_dt) VALUES ('A142', 'MANJU TRAVELS', 2, 100, 'CASHIER1',"
            " current_date), ('A140', 'OLD', 1, 50, 'CASHIER1', current_date - 1)"));
        // Two applications for A142 and one for A140 match the card totals above; the refusal test
        // counts these three rows.
        exec(QStringLiteral("INSERT INTO pelorin.tpx_40 (acc_no, app_no) VALUES ('A142', '5001'),"
                            " ('A142', '5005'), ('A140', '5006')"));
    }
    // Each call makes a new gateway, so a cancel cannot lean on anything an earlier lookup left in
    // the object.
    DlCancelGateway gateway() { return DlCancelGateway(db::cnnMain(), QStringLiteral("pelorin")); }
};

TEST_F(ReceiptCancel, TodaysReceiptLosesItsApplicationsAndKeepsItsRow)
{
    // The blanks around the number are ignored.
    const auto summary = gateway().lookup(QStringLiteral(" A142 "));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->payer, QStringLiteral("MANJU TRAVELS"));
    EXPECT_EQ(summary->totalFees, QStringLiteral("100"));
    EXPECT_EQ(gateway().cancel(QStringLiteral("A142"), QStringLiteral(" WRONG PAYER ")),
              DlCancelGateway::Result::Cancelled);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40 WHERE acc_no = 'A142'"))
                  .toInt(),
              0);
    // The receipt row stays, marked with "C", and the remark is stored without its outer blanks.
    db::Recordset row = query(QStringLiteral("SELECT cancel, reasons FROM pelorin.tpx_pelorin_acc"
                                             " WHERE acc_no = 'A142'"));
    EXPECT_EQ(row.text(QStringLiteral("cancel")), QStringLiteral("C"));
    EXPECT_EQ(row.text(QStringLiteral("reasons")), QStringLiteral("WRONG PAYER"));
    // A cancelled receipt is no longer found, although its row still exists.
    EXPECT_FALSE(gateway().lookup(QStringLiteral("A142")));
}

// The day that counts is the one on the workstation's clock, even where the database server is
// already or still on another day.
TEST_F(ReceiptCancel, TodayIsTheWorkstationsDate)
{
    const QDate workstation = QDate::currentDate();
    // Moves the server to a different day from the workstation; the assertion makes sure the two
    // really differ, without which the test would prove nothing.
    const QDate server = serverDayAwayFromTheWorkstations();
    ASSERT_NE(server, workstation);
    // The dates are passed as values, because current_date would now give the server's day.
    exec(QStringLiteral("UPDATE pelorin.tpx_pelorin_acc SET user_dt = ? WHERE acc_no = 'A142'"),
         {workstation});
    exec(QStringLiteral("UPDATE pelorin.tpx_pelorin_acc SET user_dt = ? WHERE acc_no = 'A140'"),
         {server});
    // A140 carries the server's day and is refused; A142 carries the workstation's day and is
    // cancelled.
    EXPECT_EQ(gateway().cancel(QStringLiteral("A140"), QStringLiteral("SERVER DAY")),
              DlCancelGateway::Result::NotToday);
    EXPECT_EQ(gateway().cancel(QStringLiteral("A142"), QStringLiteral("WORKSTATION DAY")),
              DlCancelGateway::Result::Cancelled);
    // Puts the session's time zone back after the shift made for this test.
    exec(QStringLiteral("RESET TIME ZONE"));
}

TEST_F(ReceiptCancel, RefusalsChangeNothing)
{
    EXPECT_EQ(gateway().cancel(QStringLiteral("A140"), QStringLiteral("LATE")),
              DlCancelGateway::Result::NotToday);
    // A remark of blanks counts as none.
    EXPECT_EQ(gateway().cancel(QStringLiteral("A142"), QStringLiteral("  ")),
              DlCancelGateway::Result::BlankRemark);
    // 51 characters is one more than the longest remark allowed.
    EXPECT_EQ(gateway().cancel(QStringLiteral("A142"), QString(51, QLatin1Char('R'))),
              DlCancelGateway::Result::RemarkTooLong);
    // The quotes are part of the number being looked for, so no receipt matches. A number that is
    // not found gives the same result as a receipt of another day.
    EXPECT_EQ(gateway().cancel(QStringLiteral("A142' OR '1'='1"), QStringLiteral("X")),
              DlCancelGateway::Result::NotToday);
    // The three applications from SetUp are all still there.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_pelorin_acc"
                                    " WHERE cancel IS NOT NULL"))
                  .toInt(),
              0);
}

// Books "A1" at 42 and "A" at 142, allotted before such books were refused,
// both printed "A142": a cancel or a print by that number touches neither.
TEST_F(ReceiptCancel, ANumberTwoReceiptsBearIsRefused)
{
    // A second receipt with the number A142, also of today, from another payer and cashier.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_pelorin_acc (acc_no, fromwhom, totalcard,"
                        " totalfees, user_id, user_dt) VALUES ('A142', 'OTHER PAYER', 1, 50,"
                        " 'CASHIER2', current_date)"));
    exec(QStringLiteral("INSERT INTO pelorin.tpx_40 (acc_no, app_no) VALUES ('A142', '5009')"));
    const auto summary = gateway().lookup(QStringLiteral("A142"));
    ASSERT_TRUE(summary);
    // The look-up still gives a summary, but flags that the number does not point to one receipt.
    EXPECT_TRUE(summary->shared);
    // Refused although the receipts are of today and the remark is valid, since a cancel by number
    // would strike the applications of both payers.
    EXPECT_EQ(gateway().cancel(QStringLiteral("A142"), QStringLiteral("WRONG PAYER")),
              DlCancelGateway::Result::SharedNumber);
    // Two applications from SetUp and the one added above.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40 WHERE acc_no = 'A142'"))
                  .toInt(),
              3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_pelorin_acc"
                                    " WHERE cancel IS NOT NULL"))
                  .toInt(),
              0);
    // The query for a print raises an error instead of returning rows of both receipts; A140,
    // which only one receipt bears, is still found.
    EXPECT_THROW(DlReceiptQueryGateway(db::cnnMain(), QStringLiteral("pelorin"))
                     .byReceiptNo(QStringLiteral("A142")),
                 db::DbError);
    EXPECT_EQ(DlReceiptQueryGateway(db::cnnMain(), QStringLiteral("pelorin"))
                  .byReceiptNo(QStringLiteral("A140"))
                  .recordCount(),
              1);
}

TEST_F(ReceiptCancel, WindowLooksUpCancelsAndEmptiesItsBoxes)
{
    frmDLCancel window;
    ASSERT_TRUE(showActive(&window));
    auto *receipt = child<QLineEdit>(&window, "txtRcptNo");
    auto *shown = child<QLineEdit>(&window, "txtDLNo");
    auto *remark = child<QLineEdit>(&window, "txtRemark");
    receipt->setFocus();
    // Typed in lower case, the number must still find A142.
    QTest::keyClicks(receipt, QStringLiteral("a142"));
    // Enter runs the look-up, which puts the payer and the fees into the other box.
    QTest::keyClick(receipt, Qt::Key_Return);
    EXPECT_EQ(shown->text(), QStringLiteral("MANJU TRAVELS,     Rs. 100"));
    // No remark has been entered yet, so the window asks for one and the receipt stays as it is.
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdCancel"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Insert The Remark !!!"));
    // The box takes all 60 characters, so the length is checked at the cancel and nothing is cut
    // off silently.
    remark->setText(QString(60, QLatin1Char('R')));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdCancel"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("The Remark Can't Be Longer Than 50 Characters !!!"));
    remark->setText(QStringLiteral("WRONG PAYER"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdCancel"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("The Receipt Has Been Canceled. !!!"));
    // The boxes are emptied only after a successful cancel; the refusals before it left the
    // receipt number in place for the next attempt.
    EXPECT_TRUE(receipt->text().isEmpty());
    EXPECT_TRUE(remark->text().isEmpty());

    receipt->setFocus();
    QTest::keyClicks(receipt, QStringLiteral("A142"));
    QTest::keyClick(receipt, Qt::Key_Return);
    // The look-up has one message for an unknown number and for a cancelled one, as it finds
    // neither.
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("There Is No Such Receipt No./Receipt Already Cancel !!!"));
    // The look-up only told what it found: Enter moves on as every Enter does.
    EXPECT_EQ(QApplication::focusWidget(), shown);
    // A140 is yesterday's receipt, so the cancel is refused by its date even with a valid remark.
    receipt->setText(QStringLiteral("A140"));
    remark->setText(QStringLiteral("LATE"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdCancel"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Receipt No. Can't Be Canceled (Not Today's Receipt) !!!"));
}

// The licence side keeps its current number with a blank between book and number
// ("A1 42"): typed so, the receipt stored as A142 is found and cancelled.
TEST_F(ReceiptCancel, ANumberTypedWithABlankBetweenBookAndNumberIsTheStoredReceipt)
{
    frmDLCancel window;
    ASSERT_TRUE(showActive(&window));
    auto *receipt = child<QLineEdit>(&window, "txtRcptNo");
    receipt->setFocus();
    // The blank inside the number must be dropped and the letter raised, so "a1 42" becomes A142.
    QTest::keyClicks(receipt, QStringLiteral("a1 42"));
    QTest::keyClick(receipt, Qt::Key_Return);
    EXPECT_EQ(child<QLineEdit>(&window, "txtDLNo")->text(),
              QStringLiteral("MANJU TRAVELS,     Rs. 100"));
    child<QLineEdit>(&window, "txtRemark")->setText(QStringLiteral("WRONG PAYER"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdCancel"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("The Receipt Has Been Canceled. !!!"));
    // The tables are checked as well as the message, to show that the stored A142 was changed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_40 WHERE acc_no = 'A142'"))
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT cancel FROM pelorin.tpx_pelorin_acc"
                                    " WHERE acc_no = 'A142'"))
                  .toString(),
              QStringLiteral("C"));
}

class PrintMatching : public DlCardFixture
{
protected:
    // Made anew for each call, so every check and collection goes by the current state of the
    // tables.
    DlPrintMatchingGateway gateway()
    {
        return DlPrintMatchingGateway(db::cnnMain(), QStringLiteral("pelorin"));
    }
    // Taken from the server's clock, unlike the receipts, where the workstation's date counts.
    QDate yesterday() { return db::cnnMain().serverToday().addDays(-1); }
};

// Follows one batch through its states: ready, collected and gone from the printed rows, then
// loaded a second time and recognised as collected.
TEST_F(PrintMatching, BatchStampedWithATimeIsFoundMovedAndThenCollected)
{
    // Lot L0001 was printed yesterday at 10:30.
    const auto ready = gateway().check(yesterday(), QStringLiteral("L0001"));
    ASSERT_EQ(ready.check, DlPrintMatchingGateway::Check::Ready);
    // Kept for the comparisons below, because the collection empties the printed rows it was
    // counted from.
    const int cards = ready.cards;
    EXPECT_GT(cards, 0);
    // The batch number is trimmed, and the result is the number of cards moved.
    EXPECT_EQ(gateway().collect(yesterday(), QStringLiteral(" L0001 "), QStringLiteral("CASHIER1")),
              cards);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_dl_printed"
                                    " WHERE lot_no = 'L0001'"))
                  .toInt(),
              0);
    db::Recordset moved = query(QStringLiteral("SELECT * FROM pelorin.tpx_dl_handover"));
    EXPECT_EQ(moved.recordCount(), cards);
    EXPECT_EQ(moved.text(QStringLiteral("collectby")), QStringLiteral("CASHIER1"));
    // The copy keeps only the day of printing; the 10:30 of the printed row becomes midnight.
    EXPECT_EQ(moved.dateTime(QStringLiteral("lot_dt")), QDateTime(yesterday(), QTime(0, 0)));
    // No printed row is left, so the batch counts as not found. AlreadyCollected, checked below,
    // needs printed rows that also have a match among the collected ones.
    EXPECT_EQ(gateway().check(yesterday(), QStringLiteral("L0001")).check,
              DlPrintMatchingGateway::Check::NotFound);
    // The vendor loads the batch again: it was collected already.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_dl_printed SELECT lot_no, lot_dt, app_no, dl_no,"
                        " dl_name FROM pelorin.tpx_dl_handover"));
    EXPECT_EQ(gateway().check(yesterday(), QStringLiteral("L0001")).check,
              DlPrintMatchingGateway::Check::AlreadyCollected);
}

TEST_F(PrintMatching, FailedCopyLeavesThePrintedRows)
{
    // The eleven-character user makes the copy to the handover table fail. The printed rows must
    // not be deleted then, or the cards would be in neither table.
    EXPECT_THROW(
        gateway().collect(yesterday(), QStringLiteral("L0001"), QString(11, QLatin1Char('U'))),
        db::DbError);
    EXPECT_GT(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_dl_printed"
                                    " WHERE lot_no = 'L0001'"))
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_dl_handover")).toInt(), 0);
}

TEST_F(PrintMatching, WindowChecksTheBatchAndCollectsIt)
{
    frmCheckPrintPelorin window;
    ASSERT_TRUE(showActive(&window));
    auto *date = child<ui::MaskedDateBox>(&window, "mskeddt");
    auto *batch = child<QLineEdit>(&window, "txtBatch");
    auto *matched = child<QLabel>(&window, "Label3");
    auto *collect = child<QPushButton>(&window, "cmdGenerate");
    // The button stays off until a batch has passed the check.
    EXPECT_FALSE(collect->isEnabled());

    date->setFocus();
    // Day 31 of month 13 cannot be a date, so leaving the box brings the message and the focus
    // returns to it.
    QTest::keyClicks(date, QStringLiteral("31139999"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Insert A Valid Date. ! "));
    EXPECT_EQ(QApplication::focusWidget(), date);

    // Without a usable date the batch cannot be checked; the window asks for the date first and
    // sends the focus back there.
    batch->setFocus();
    QTest::keyClick(batch, Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Please Insert The Date of Printing !!!"));
    EXPECT_EQ(QApplication::focusWidget(), date);

    date->setDate(yesterday());
    batch->setFocus();
    // No batch L0009 is expected for yesterday. The message covers a wrong date as well as a wrong
    // number, and the focus goes to the date box, where both can be entered again.
    QTest::keyClicks(batch, QStringLiteral("l0009"));
    QTest::keyClick(batch, Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral(" Either Collected or Print Date & Batch No. Is Mis-Matching!!!"));
    EXPECT_EQ(QApplication::focusWidget(), date);

    batch->setText(QStringLiteral("L0001"));
    batch->setFocus();
    QTest::keyClick(batch, Qt::Key_Tab);
    // Counted before the click, as the collection removes these rows.
    const int cards = scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_dl_printed"
                                            " WHERE lot_no = 'L0001'"))
                          .toInt();
    EXPECT_EQ(matched->text(), QString::number(cards));
    // ASSERT, because a click on a disabled button would do nothing and the checks below would
    // fail for a misleading reason.
    ASSERT_TRUE(collect->isEnabled());
    qeb::test::clickThroughWindow(collect);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("DL Card Has Been Matched And Collected!!!"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_dl_handover")).toInt(),
              cards);
    // After a collection the window is back in its first state, so the same batch cannot be sent
    // again by a second click.
    EXPECT_TRUE(date->isEmpty());
    EXPECT_TRUE(batch->text().isEmpty());
    EXPECT_TRUE(matched->text().isEmpty());
    EXPECT_FALSE(collect->isEnabled());
}

// The check that enables the button can be out of date by the time it is clicked, so the
// collection itself has to notice that the cards are gone.
TEST_F(PrintMatching, BatchCollectedMeanwhileIsNotCollectedAgain)
{
    frmCheckPrintPelorin window;
    ASSERT_TRUE(showActive(&window));
    auto *date = child<ui::MaskedDateBox>(&window, "mskeddt");
    auto *batch = child<QLineEdit>(&window, "txtBatch");
    auto *collect = child<QPushButton>(&window, "cmdGenerate");
    date->setDate(yesterday());
    batch->setText(QStringLiteral("L0001"));
    batch->setFocus();
    QTest::keyClick(batch, Qt::Key_Tab);
    // The window has seen the batch as ready; the other collection below happens only after this.
    ASSERT_TRUE(collect->isEnabled());
    // Another workstation collects the batch first.
    const int cards = gateway().collect(yesterday(), QStringLiteral("L0001"),
                                        QStringLiteral("CASHIER2"));
    ASSERT_GT(cards, 0);
    qeb::test::clickThroughWindow(collect);
    // The window goes by what the collection moved, not by its earlier check, and reports that
    // nothing was collected.
    EXPECT_EQ(m_messages.last().text, DlPrintMatchingGateway::nothingCollectedMessage());
    // The handover table still holds only the first collection's cards.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_dl_handover")).toInt(),
              cards);
    EXPECT_FALSE(collect->isEnabled());

    // The vendor loads the collected batch's cards again: they are not collected twice.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_dl_printed (lot_no, lot_dt, app_no, dl_no, dl_name)"
                        " SELECT lot_no, lot_dt, app_no, dl_no, dl_name FROM pelorin.tpx_dl_handover"));
    // Printed rows exist again, yet 0 comes back: the collection leaves out cards that are already
    // in the handover table, without relying on a check before it.
    EXPECT_EQ(gateway().collect(yesterday(), QStringLiteral("L0001"), QStringLiteral("CASHIER1")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_dl_handover")).toInt(),
              cards);
}

// The cancel's look-up and the batch check of an empty box speak without holding the focus:
// the click on Exit that ran them takes the focus there, and the next one closes.
class ExitLeavesTheBox : public DlCardFixture,
                         public ::testing::WithParamInterface<qeb::test::ExitLeavesBoxCase>
{
};

TEST_P(ExitLeavesTheBox, AsItsCheckSays)
{
    // make returns a plain pointer to a new window, which the test owns from here on.
    std::unique_ptr<ui::Form> window(GetParam().make());
    ASSERT_TRUE(showActive(window.get()));
    // The shared helper gets the message list too, since the case names the message that leaving
    // the box must bring.
    qeb::test::expectExitLeavesTheBox(window.get(), GetParam(), m_messages);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ExitLeavesTheBox,
    ::testing::Values(
        qeb::test::ExitLeavesBoxCase{"receipt_cancel", [] { return new frmDLCancel; },
                                     "txtRcptNo", "", "cmdExit",
                                     "There Is No Such Receipt No./Receipt Already Cancel !!!",
                                     false},
        qeb::test::ExitLeavesBoxCase{"print_matching",
                                     [] {
                                         // The date is filled in beforehand, or the check would
                                         // stop at the missing date and never reach the message
                                         // about the empty batch number.
                                         auto *w = new frmCheckPrintPelorin;
                                         w->findChild<ui::MaskedDateBox *>("mskeddt")
                                             ->setDate(QDate(2026, 1, 5));
                                         return w;
                                     },
                                     "txtBatch", "", "cmdexit", "Please Insert The Batch No. !!!",
                                     false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qeb::dlcard::test
