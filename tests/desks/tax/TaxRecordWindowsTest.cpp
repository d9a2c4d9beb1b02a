// SPDX-License-Identifier: LicenseRef-QEB
// The reprint, the cancellation, the hand correction with its history link and the
// history, walked from the keyboard.
#include "app/DayText.h"
#include "tests/desks/tax/TaxFixture.h"

#include "app/ReceiptBookAllotmentService.h"
#include "desks/rccard/RcReceiptBookGateway.h"
#include "desks/tax/TaxArrearCaseGateway.h"
#include "desks/tax/frmTaxCancel.h"
#include "desks/tax/frmTaxHistory.h"
#include "desks/tax/frmTaxModify.h"
#include "desks/tax/frmTaxRePrint.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Refusals.h"
#include "platform/ui/ReportListView.h"
#include "tests/support/WidgetHelpers.h"

#include <QClipboard>
#include <QComboBox>
#include <QColor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace qeb::tax::test {
namespace {

// Drives four tax windows as a cashier would: a registration number typed into txtRegNo runs a
// look-up that fills the other boxes or answers with a message, and cmdReprint then carries out
// the window's own task. The tests judge the outcome by the box texts, the focus, the recorded
// messages and printed documents, and the rows left in the tables. The look-up comes before the
// button in most tests, because it fills the boxes; a few set boxes directly to reach a check made
// by the button itself. Messages pile up within a test, so counts are cumulative until m_messages
// is cleared.
class RecordWindows : public TaxFixture
{
protected:
    QString box(const char *name) { return child(name)->text(); }
    // The action button has the same name in all four windows: cmdReprint prints, cancels, saves
    // or lists, depending on which window is open.
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
};

// The number is typed in small letters with blanks around it, and the look-up must still find the
// receipt. With a service fee of 0 the printed total is the bare 500.
TEST_F(RecordWindows, ReprintPrintsTheStoredReceiptWithWhatWasTaken)
{
    open(new frmTaxRePrint);
    // Nothing has been looked up yet, so there is no receipt that the button could print.
    EXPECT_FALSE(button("cmdReprint")->isEnabled());
    // Entered by the correction: no service fee was taken.
    type("txtRegNo", QStringLiteral(" dt01  0019 "));
    EXPECT_EQ(box("txtrecno"), QStringLiteral("MAN/0457"));
    EXPECT_EQ(box("txtAmount"), QStringLiteral("500"));
    EXPECT_EQ(box("txtServiceFee"), QStringLiteral("0"));
    EXPECT_EQ(box("txtto"), QStringLiteral("01-Dec-2003"));
    // A disabled QPushButton ignores clicks, so the test stops here rather than fail later on a
    // missing print.
    ASSERT_TRUE(button("cmdReprint")->isEnabled());
    qeb::test::clickThroughWindow(button("cmdReprint"));

    // The checks that follow read the last printed document, so there has to be one.
    ASSERT_EQ(m_printed.size(), 1u);
    // The reprint date is compared with the server's day and not with the clock of the machine
    // running the test.
    const QString today = app::toDayText(cnn().serverToday());
    EXPECT_EQ(printed(lastPrinted(), "lblChallanNo"), QStringLiteral("MAN/0457"));
    EXPECT_EQ(printed(lastPrinted(), "lblServiceCharge"), QStringLiteral("0"));
    // The 29 leading blanks and the line break are part of the printed text, so the whole string
    // is compared and not just the figure.
    EXPECT_EQ(printed(lastPrinted(), "lblTotAmt"),
              QString(29, ' ') + QStringLiteral("500/-\n(in words) Five Hundred Only"));
    EXPECT_TRUE(printed(lastPrinted(), "lblTaxPeriod").contains(QStringLiteral("15-Sep-2003")));
    EXPECT_EQ(printed(lastPrinted(), "Label2"), QStringLiteral("Tax Receipt Reprinted On :"));
    EXPECT_EQ(printed(lastPrinted(), "lblReprintDt"), today);
    // Empty again: a second reprint needs a new look-up.
    EXPECT_EQ(box("txtRegNo"), QString());
    EXPECT_EQ(box("txtrecno"), QString());
    EXPECT_FALSE(button("cmdReprint")->isEnabled());
}

// Two different refusals are told apart: DT01  0099 has no case at all, while DT01  0001 has a
// case but no receipt to print.
TEST_F(RecordWindows, ReprintRefusesAVehicleWithoutAReceipt)
{
    open(new frmTaxRePrint);
    type("txtRegNo", QStringLiteral("DT01  0099"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There Is No Such Record!!!"));
    EXPECT_EQ(focused(), child("txtRegNo"));
    // The refusal put the focus back in the box, so the next number is typed into the same window.
    // The message count goes on to 2.
    type("txtRegNo", QStringLiteral("DT01  0001"));
    ASSERT_EQ(m_messages.count(), 2);
    // The wording comes from the gateway, so a change of that text there does not break this
    // check.
    EXPECT_EQ(m_messages.last().text, TaxArrearCaseGateway::noReceiptMessage());
    EXPECT_EQ(box("txtrecno"), QString());
    EXPECT_FALSE(button("cmdReprint")->isEnabled());
}

// A vehicle listed twice, one case paid and one not, whichever the table holds first: the
// reprint shows the receipt, the correction the unpaid case.
TEST_F(RecordWindows, OfAPaidAndAnUnpaidCaseEachWindowShowsItsOwn)
{
    // Each vehicle gets the counterpart of the case it already has: DT01  0001 a paid one (switch
    // 'P') beside its unpaid one, DT01  0007 an unpaid one (switch NULL) beside its paid one. The
    // paid row is thus added last for one vehicle and first for the other, so a look-up that
    // simply took the first row it met would show the wrong case in one of the two windows.
    exec(QStringLiteral(
        "INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to, receipt_no, receipt_dt,"
        " amount, penelty, service_fee, usr_cd, switch) VALUES"
        " ('DT01  0001', 'GV', DATE '2002-04-01', DATE '2003-03-31', 'CB020011',"
        "  DATE '2005-06-01', 700, 0, 40, 'CASHIER2', 'P'),"
        " ('DT01  0007', 'TC', DATE '2004-09-15', DATE '2004-12-31', NULL, NULL, NULL, NULL,"
        "  NULL, NULL, NULL)"));
    auto *reprint = open(new frmTaxRePrint);
    type("txtRegNo", QStringLiteral("DT01  0001"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(box("txtrecno"), QStringLiteral("CB020011"));
    EXPECT_EQ(box("txtAmount"), QStringLiteral("700"));
    EXPECT_EQ(box("txtto"), QStringLiteral("31-Mar-2003"));
    EXPECT_TRUE(button("cmdReprint")->isEnabled());
    reprint->close();

    open(new frmTaxModify);
    type("txtRegNo", QStringLiteral("DT01  0007"));
    EXPECT_EQ(m_messages.count(), 0);
    // Class TC and the end day 31/12/2004 come from the row inserted above. The empty receipt box
    // shows that nothing of the paid case was mixed in.
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("TC"));
    EXPECT_EQ(child<ui::MaskedDateBox>("txtto")->maskedText(), QStringLiteral("31/12/2004"));
    EXPECT_EQ(box("txtrecno"), QString());
}

// Only a paid case can be cancelled. The test follows one receipt through the refusal of an unpaid
// vehicle, the cancellation itself, the two tables it changes and a second look-up that must fail.
TEST_F(RecordWindows, CancellationPutsTheComplaintBackAndTheCaseUnpaid)
{
    open(new frmTaxCancel);
    // This vehicle's case is unpaid, so there is no receipt to cancel and the button stays
    // disabled.
    type("txtRegNo", QStringLiteral("DT01  0001"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There Is No Such Record!!!"));
    EXPECT_FALSE(button("cmdReprint")->isEnabled());

    type("txtRegNo", QStringLiteral("DT01  0007"));
    EXPECT_EQ(box("txtrecno"), QStringLiteral("CB020031"));
    EXPECT_EQ(box("txtServiceFee"), QStringLiteral("40"));
    ASSERT_TRUE(button("cmdReprint")->isEnabled());
    qeb::test::clickThroughWindow(button("cmdReprint"));
    // One message is left from the refused vehicle and one comes from the cancellation.
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Receipt Has Been Cancelled!!!"));
    EXPECT_EQ(box("txtRegNo"), QString());
    EXPECT_FALSE(button("cmdReprint")->isEnabled());
    EXPECT_EQ(focused(), child("txtRegNo"));
    // The cancelled receipt is kept as a row of its own, with the user who cancelled it in
    // cancel_by. Exactly 1 also rules out a receipt recorded twice.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_can_tax_arrear WHERE receipt_no ="
                                   " 'CB020031' AND cancel_by = 'CASHIER1'"
                                   " AND usr_cd = 'CASHIER1'")),
              1);
    // A complaint counts as open while action_taken is NULL, so finding one such row shows that
    // the cancellation reopened it.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE regn_no ="
                                   " 'DT01  0007' AND action_taken IS NULL")),
              1);
    // No longer paid: not found here again.
    type("txtRegNo", QStringLiteral("DT01  0007"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There Is No Such Record!!!"));
}

// Works in the opposite direction to the cancellation: here a paid case is refused and an unpaid
// one is filled in and marked paid. One window is used throughout, so each step also shows what
// the step before left in the boxes.
TEST_F(RecordWindows, CorrectionLooksUpFreshAndSavesAPayment)
{
    auto *window = open(new frmTaxModify);
    auto *combo = child<QComboBox>("Combo1");
    auto *taxTo = child<ui::MaskedDateBox>("txtto");
    auto *receiptDay = child<ui::MaskedDateBox>("txtrecdate");
    EXPECT_EQ(combo->count(), 7);
    // An index of -1 means no item is chosen, so a class appears only once a look-up or the user
    // sets it.
    EXPECT_EQ(combo->currentIndex(), -1);

    // A paid case is refused on leaving the box.
    type("txtRegNo", QStringLiteral("DT01  0007"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Tax Already Paid!!!"));
    EXPECT_EQ(focused(), child("txtRegNo"));

    type("txtRegNo", QStringLiteral("DT01  0002"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("GV"));
    EXPECT_EQ(taxTo->maskedText(), QStringLiteral("22/09/2003"));
    // These entries are never saved; they are there so that the next look-up has something to
    // clear.
    child("txtrecno")->setText(QStringLiteral("TR/9"));
    child("txtAmount")->setText(QStringLiteral("75"));
    // The next vehicle's look-up leaves nothing of this one behind.
    type("txtRegNo", QStringLiteral("DT01  0003"));
    EXPECT_EQ(box("txtrecno"), QString());
    EXPECT_EQ(box("txtAmount"), QString());
    EXPECT_EQ(taxTo->maskedText(), QStringLiteral("23/09/2003"));

    // Receipt number and amount without the receipt's day are refused.
    child("txtrecno")->setText(QStringLiteral("TR/9"));
    child("txtAmount")->setText(QStringLiteral("75"));
    qeb::test::clickThroughWindow(button("cmdReprint"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Please Fill Up The Receipt NO/Receipt Dt./Amount !!!"));
    // The missing entry is the day, yet the focus goes to the receipt number, the first of the
    // three boxes named in the message.
    EXPECT_EQ(focused(), child("txtrecno"));

    // With the day filled in, the same Save that was just refused goes through.
    receiptDay->setDate(QDate(2004, 2, 2));
    qeb::test::clickThroughWindow(button("cmdReprint"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Data Has Been Updated!!!"));
    // Service fee and penalty were not typed, and the saved row must hold 0 for them and not NULL.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0003' AND switch = 'P' AND receipt_no = 'TR/9'"
                                   " AND amount = 75 AND service_fee = 0 AND penelty = 0")),
              1);
    // After a save the window is blank again, class and end day included, so the next case cannot
    // inherit them.
    EXPECT_EQ(box("txtRegNo"), QString());
    EXPECT_TRUE(taxTo->isEmpty());
    EXPECT_EQ(combo->currentIndex(), -1);

    // A number with no case is said so on Save, instead of "updated".
    child("txtRegNo")->setText(QStringLiteral("DT01  0099"));
    combo->setCurrentIndex(0);
    taxTo->setDate(QDate(2004, 1, 31));
    qeb::test::clickThroughWindow(button("cmdReprint"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There Is No Such Record!!!"));
    window->close();
}

// Amounts are checked in two stages: the box drops characters that no amount contains, and Save
// refuses text made of allowed characters that is still not a storable amount. A refused Save must
// leave the row untouched.
TEST_F(RecordWindows, CorrectionTakesOnlyAnAmountThatItsColumnStores)
{
    open(new frmTaxModify);
    type("txtRegNo", QStringLiteral("DT01  0003"));
    ASSERT_EQ(m_messages.count(), 0);
    type("txtrecno", QStringLiteral("TR/31"));
    type("txtAmount", QStringLiteral("1"));
    // Only the digits are typed and the mask supplies the separators, so 02022004 becomes
    // 02/02/2004.
    typeDate("txtrecdate", QStringLiteral("02022004"), Qt::Key_Tab);
    const QString refusal = QStringLiteral("Amount must be a number of 0 or more, of at most 10"
                                           " digits before the point and 2 after it.");
    // What no amount is made of the box does not take: a sign, letters, a comma.
    const struct
    {
        // What is typed, and what the box should hold afterwards. Characters are dropped one by
        // one, so "1e5" loses only its letter and leaves 15, while "NaN" leaves nothing.
        const char *typed;
        const char *taken;
    } typed[] = {{"-5000", "5000"}, {"NaN", ""}, {"Infinity", ""}, {"1,000", "1000"}, {"1e5", "15"}};
    for (const auto &t : typed) {
        // Qt::Key_unknown stands in for the key that would leave the box, so the focus stays where
        // the typing was done.
        type("txtAmount", QString::fromLatin1(t.typed), Qt::Key_unknown);
        EXPECT_EQ(box("txtAmount"), QString::fromLatin1(t.taken)) << t.typed;
    }
    // What the server would store as something else, or not at all.
    for (const char *amount : {"0.004", "12.345", "12345678901", "1.2.3"}) {
        type("txtAmount", QString::fromLatin1(amount), Qt::Key_unknown);
        click("cmdReprint");
        EXPECT_EQ(m_messages.last().text, refusal) << amount;
        EXPECT_EQ(focused(), child("txtAmount")) << amount;
        // The refused text stays in the box, so that it can be corrected and need not be typed
        // again.
        EXPECT_EQ(box("txtAmount"), QString::fromLatin1(amount)) << amount;
    }
    // After four refused saves the case is still unpaid and has no amount.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0003' AND switch IS NULL AND amount IS NULL")),
              1);
    // The box takes no more characters than the column's digits and point.
    type("txtAmount", QStringLiteral("12345678901234567890"), Qt::Key_unknown);
    // Thirteen characters are ten digits, the point and two decimals; the remaining seven of the
    // twenty typed are dropped.
    EXPECT_EQ(box("txtAmount"), QStringLiteral("1234567890123"));

    type("txtAmount", QStringLiteral("4430.50"), Qt::Key_unknown);
    click("cmdReprint");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Data Has Been Updated!!!"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0003' AND switch = 'P' AND amount = 4430.50")),
              1);

    // A payment of 0 is recorded as typed.
    exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to)"
                        " SELECT 'DT01  0099', veh_cd, tax_fr, tax_to FROM tpx_tax_arrear"
                        " WHERE reg_no = 'DT01  0003'"));
    // Clears the earlier refusals, so that the joined texts below hold only what this last payment
    // says.
    m_messages.clear();
    type("txtRegNo", QStringLiteral("DT01  0099"));
    ASSERT_EQ(m_messages.count(), 0) << messageTexts().join(QLatin1Char('|')).toStdString();
    type("txtrecno", QStringLiteral("TR/32"));
    typeDate("txtrecdate", QStringLiteral("02022004"));
    // A typed 0 is an amount, unlike an empty box, which Save refuses when a receipt number is
    // given.
    type("txtAmount", QStringLiteral("0"), Qt::Key_unknown);
    click("cmdReprint");
    EXPECT_EQ(messageTexts().join(QLatin1Char('|')), QStringLiteral("Data Has Been Updated!!!"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0099' AND switch = 'P' AND amount = 0")),
              1);
}

// The vehicle has two unpaid cases of the same class, and the one on screen is paid by someone
// else before Save. Save must go by the case shown: the number alone would also match the other
// unpaid case.
TEST_F(RecordWindows, CorrectionOfACasePaidMeanwhileTouchesNoOtherCase)
{
    exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, veh_cd, tax_fr, tax_to) VALUES"
                        " ('DT01  0077', 'GV', DATE '2003-04-01', DATE '2003-12-31'),"
                        " ('DT01  0077', 'GV', DATE '2004-01-01', DATE '2004-06-30')"));
    open(new frmTaxModify);
    type("txtRegNo", QStringLiteral("DT01  0077"));
    // The test does not assume which of the two cases the look-up picks; it reads the end day from
    // the screen and uses it to pay that very case.
    const QDate shownTo = child<ui::MaskedDateBox>("txtto")->date();
    ASSERT_TRUE(shownTo.isValid());
    child("txtrecno")->setText(QStringLiteral("TR/78"));
    child("txtAmount")->setText(QStringLiteral("500"));
    child<ui::MaskedDateBox>("txtrecdate")->setDate(QDate(2004, 2, 2));
    // The desk pays the case on screen before Save.
    exec(QStringLiteral("UPDATE tpx_tax_arrear SET switch = 'P', receipt_no = 'GA0001'"
                        " WHERE reg_no = 'DT01  0077' AND tax_to = ?"),
         {shownTo});
    qeb::test::clickThroughWindow(button("cmdReprint"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Tax Already Paid!!!"));
    // The receipt number must have reached neither row: not the case paid meanwhile, nor the one
    // that is still open.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear"
                                   " WHERE receipt_no = 'TR/78'")),
              0);
}

// A number that a receipt book has yet to give must not be entered by hand, or the same number
// would stand on two receipts once the book reaches it.
TEST_F(RecordWindows, CorrectionRefusesANumberTheCashiersBookHasStillToGive)
{
    open(new frmTaxModify);
    type("txtRegNo", QStringLiteral("DT01  0003"));
    ASSERT_EQ(m_messages.count(), 0);
    // CB02 gives CB020042 next; typed in small letters it reads back as that receipt.
    typeDate("txtrecdate", QStringLiteral("02022004"), Qt::Key_Tab);
    // The box keeps the small letters as typed, so the check itself has to see that cb020042 and
    // CB020042 are the same receipt.
    type("txtrecno", QStringLiteral("cb020042"));
    type("txtAmount", QStringLiteral("75"), Qt::Key_unknown);
    click("cmdReprint");
    // Joining all texts proves that this refusal is the only message, not merely the last one.
    EXPECT_EQ(messageTexts().join(QLatin1Char('|')),
              QStringLiteral("This receipt number is still to be given from a receipt book of"
                             " this office: type the number of the receipt that was paid."));
    EXPECT_EQ(focused(), child("txtrecno"));
    EXPECT_EQ(box("txtrecno"), QStringLiteral("cb020042"));
    // The vehicle and the typed number stay in place after the refusal, so only the number has to
    // be corrected.
    EXPECT_EQ(box("txtRegNo"), QStringLiteral("DT01  0003"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0003' AND switch IS NULL AND receipt_no IS NULL")),
              1);

    // The number of the receipt that was paid is saved.
    m_messages.clear();
    // CB020041 lies just before the next number to give, so the book has already passed it and the
    // correction may name it.
    type("txtrecno", QStringLiteral("CB020041"), Qt::Key_unknown);
    click("cmdReprint");
    EXPECT_EQ(messageTexts().join(QLatin1Char('|')), QStringLiteral("Data Has Been Updated!!!"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no ="
                                   " 'DT01  0003' AND switch = 'P' AND receipt_no = 'CB020041'")),
              1);
}

// The receipt box keeps to what a receipt number holds: a number pasted from a spreadsheet
// with its no-break space or a tab is taken with plain blanks, and is then the receipt every
// check weighs (the book CB99 that would give it again is not allotted); a letter beyond A to Z
// is not taken, and the box says which it refused.
TEST_F(RecordWindows, CorrectionTakesAPastedNumberWithPlainBlanksAndSaysWhatItRefused)
{
    const struct
    {
        // The name only labels a failing row; the other two fields are the clipboard text and what
        // the box should make of it.
        const char *name;
        const char *pasted;
        const char *taken;
    } rows[] = {
        {"a_no_break_space", "CB99\u00A00001", "CB99 0001"},
        {"a_figure_space_and_small_letters", "cb99\u20070001", "cb99 0001"},
        {"a_narrow_no_break_space_behind_the_mark", "GA\u202FCB990001", "GA CB990001"},
        {"a_tab", "CB99\t0001", "CB99 0001"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        m_messages.clear();
        // Each round starts without book CB99 and without any book of CASHIER2, so that the
        // allotment at the end of the round has the saved receipt as its reason for refusal.
        cnn().exec(QStringLiteral("DELETE FROM tpx_carduserreceipt WHERE book_no = 'CB99' OR usr = 'CASHIER2'"));
        // Makes the case unpaid again, because the round before paid it and the look-up would
        // refuse it with "Tax Already Paid!!!".
        cnn().exec(QStringLiteral("UPDATE tpx_tax_arrear SET switch = NULL, receipt_no = NULL, receipt_dt = NULL,"
                                  " amount = NULL WHERE reg_no = 'DT01  0003'"));
        open(new frmTaxModify);
        type("txtRegNo", QStringLiteral("DT01  0003"));
        ASSERT_EQ(m_messages.count(), 0);
        typeDate("txtrecdate", QStringLiteral("02022004"), Qt::Key_Tab);
        // Empties the box and keeps the focus in it, because the paste goes to whichever widget
        // has the focus.
        type("txtrecno", QString(), Qt::Key_unknown);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
        QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box("txtrecno"), QString::fromLatin1(row.taken));
        type("txtAmount", QStringLiteral("75"), Qt::Key_unknown);
        click("cmdReprint");
        EXPECT_EQ(messageTexts().join(QLatin1Char('|')), QStringLiteral("Data Has Been Updated!!!"));
        // The receipt is stored just as the box shows it, with its plain blank and its small
        // letters.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_arrear WHERE reg_no = 'DT01  0003'"
                                       " AND receipt_no = ?"),
                        {QString::fromLatin1(row.taken)}),
                  1);
        // Allotting CB99 from 0001 to 1500 would give the saved number a second time. The refusal
        // shows that the receipt is recognised as CB99's number 0001 despite the blank, the small
        // letters or the GA in front.
        EXPECT_EQ(rccard::RcReceiptBookGateway(cnn()).allot({QStringLiteral("CASHIER2"), QStringLiteral("CB99"),
                                                              QStringLiteral("0001"), QStringLiteral("1500"),
                                                              QStringLiteral("0001")},
                                                             QStringLiteral("ADMIN")),
                  app::ReceiptBookAllotmentService::Result::RangeIssued);
    }

    // A letter beyond A to Z, typed or pasted, is not taken; the box says which.
    m_messages.clear();
    open(new frmTaxModify);
    type("txtRegNo", QStringLiteral("DT01  0004"));
    type("txtrecno", QStringLiteral("CB"), Qt::Key_unknown);
    QTest::keyClicks(focused(), QString::fromUtf8("\u00DF"));
    EXPECT_EQ(box("txtrecno"), QStringLiteral("CB"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8("\"\u00DF\" (U+00DF)"))) << QToolTip::text().toStdString();
    // The pasted text has a Cyrillic letter among its digits. The whole paste is turned away,
    // digits included, so the box still reads CB and not CB990001.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("99\u04100001"));
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box("txtrecno"), QStringLiteral("CB"));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("U+0410"))) << QToolTip::text().toStdString();
    // The refusal can also be read from the box itself, and both ways must give the same words.
    EXPECT_EQ(ui::refusalSaid(child("txtrecno")), QToolTip::text());
    // Such refusals appear at the box only and never interrupt the cashier with a message.
    EXPECT_EQ(m_messages.count(), 0);
}

// The date box and the amount box say what they refused as the receipt box does: a letter typed
// into the date, a date pasted with other separators, a letter in the amount.
TEST_F(RecordWindows, TheCorrectionsDateAndAmountBoxesSayWhatTheyRefused)
{
    open(new frmTaxModify);
    type("txtRegNo", QStringLiteral("DT01  0004"));
    // The two digits are kept and only the letter is refused, so the mask shows the day filled and
    // the rest open.
    typeDate("txtrecdate", QStringLiteral("02a"));
    EXPECT_EQ(child("txtrecdate")->displayText(), QStringLiteral("02/__/____"));
    EXPECT_EQ(ui::refusalSaid(child("txtrecdate")),
              QStringLiteral("Only the digits of a date (dd/mm/yyyy) are taken here. \"a\" was not taken."));
    // The next accepted digit withdraws the refusal, so the box does not go on complaining about a
    // mistake already passed.
    QTest::keyClicks(focused(), QStringLiteral("0"));
    EXPECT_EQ(ui::refusalSaid(child("txtrecdate")), QString());
    // The line end that a copied cell brings along is ignored: the refusal below quotes the date
    // without it and names only the hyphen.
    QGuiApplication::clipboard()->setText(QStringLiteral("02-02-2004\n"));
    child("txtrecdate")->setCursorPosition(0);
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    // A refused paste changes nothing; the 02/0 typed before is still there.
    EXPECT_EQ(child("txtrecdate")->displayText(), QStringLiteral("02/0_/____"));
    EXPECT_EQ(ui::refusalSaid(child("txtrecdate")),
              QStringLiteral("Only the digits of a date (dd/mm/yyyy) are taken here. \"02-02-2004\" was not"
                             " taken: it holds \"-\"."));
    // With the mask's own separators the same date is accepted, and it replaces the half-typed
    // one.
    QGuiApplication::clipboard()->setText(QStringLiteral("02/02/2004\n"));
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(child("txtrecdate")->displayText(), QStringLiteral("02/02/2004"));
    EXPECT_EQ(ui::refusalSaid(child("txtrecdate")), QString());

    // Only the x is dropped, and the amount typed before it stays.
    type("txtAmount", QStringLiteral("75.5x"), Qt::Key_unknown);
    EXPECT_EQ(child("txtAmount")->text(), QStringLiteral("75.5"));
    EXPECT_EQ(ui::refusalSaid(child("txtAmount")),
              QStringLiteral("Only the digits 0 to 9 and the decimal point are taken here. \"x\" was not taken."));
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(RecordWindows, TheHistoryLinkOpensOnTheNumberTyped)
{
    open(new frmTaxModify);
    type("txtRegNo", QStringLiteral("DT01  0001"));
    bool shown = false;
    // The handler has to be in place before the link is clicked, because the history opens as a
    // modal window and the click does not return until it is closed.
    onNextModal([&](QWidget *modal) {
        auto *history = qobject_cast<frmTaxHistory *>(modal);
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(child(history, "txtRegNo")->text(), QStringLiteral("DT01  0001"));
        qeb::test::clickThroughWindow(child<QPushButton>(history, "cmdReprint"));
        auto *grid = child<ui::ReportListView>(history, "DataGrid1");
        EXPECT_FALSE(grid->isHidden());
        EXPECT_EQ(grid->topLevelItemCount(), 3);
        EXPECT_EQ(grid->text(0, 0), QStringLiteral("OLD/0101"));
        EXPECT_EQ(grid->text(0, 4), QStringLiteral("1560"));
        // Set after the checks on the modal window, so that a handler that never ran, or gave up
        // early, fails the test at the end.
        shown = true;
        history->close();
    });
    QLabel *link = child<QLabel>("Label6");
    // In larger underlined italic light-yellow type.
    EXPECT_EQ(link->palette().color(link->foregroundRole()), QColor(0xFF, 0xFF, 0x80));
    EXPECT_TRUE(link->font().underline() && link->font().italic());
    qeb::test::clickThroughWindow(link);
    EXPECT_TRUE(shown);
}

TEST_F(RecordWindows, HistoryRefusesNoNumberAndSaysWhenThereIsNothing)
{
    open(new frmTaxHistory);
    auto *grid = child<ui::ReportListView>("DataGrid1");
    // The grid stays hidden until there is something to list.
    EXPECT_TRUE(grid->isHidden());
    qeb::test::clickThroughWindow(button("cmdReprint"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Excuse Me,There Is No Registration No. !!!"));
    // This window looks up on the button and not on leaving the box, so setting the text directly
    // is enough.
    child("txtRegNo")->setText(QStringLiteral("DT01  0005"));
    qeb::test::clickThroughWindow(button("cmdReprint"));
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->text(0, 4), QStringLiteral("2400"));
    child("txtRegNo")->setText(QStringLiteral("DT01  0002"));
    qeb::test::clickThroughWindow(button("cmdReprint"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Information Available !!!"));
    // The rows of DT01  0005 must not stay on view under a number that has no history.
    EXPECT_TRUE(grid->isHidden());
    qeb::test::clickThroughWindow(button("cmdCancel"));
    EXPECT_EQ(box("txtRegNo"), QString());
}

} // namespace
} // namespace qeb::tax::test
