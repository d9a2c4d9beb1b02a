// SPDX-License-Identifier: LicenseRef-QEB
// The two correction windows: an unpaid case found by number or vehicle, confirmed and
// written under its state; a disposed case rewritten with its receipt kept.
#include "tests/desks/enforcement/EnfWindowFixture.h"

#include "desks/enforcement/frmEnfEdit.h"
#include "desks/enforcement/frmEnfEditAfterDisp.h"
#include "platform/ui/MaskedDateBox.h"
#include "tests/support/WidgetHelpers.h"

#include <QLabel>
#include <QPalette>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace qeb::enforcement::test {
namespace {

using ui::MessageKind;

// Drives the two correction windows through their own widgets and checks the message boxes, the
// focus and the stored row. A typical test opens a window, finds a demo case, changes some boxes,
// clicks cmdSave and reads the row back with caseColumn. frmEnfEdit asks before it writes, so its
// tests queue the answer in m_messages before the click; frmEnfEditAfterDisp writes without
// asking. Messages are cleared before a save wherever their number matters, because earlier
// lookups leave theirs in the same recorder.
class EditWindows : public EnfWindowFixture
{
protected:
    ui::MaskedDateBox *date(const char *name) { return child<ui::MaskedDateBox>(name); }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    // Option1 is chosen first, then the number is set without key strokes, so the click on
    // cmdShowOpt1 is what asks for the case.
    void searchByNumber(const QString &number)
    {
        qeb::test::clickThroughWindow(child<QRadioButton>("Option1"));
        child("txtSeizureListNo")->setText(number);
        click("cmdShowOpt1");
    }
};

// One window goes through a failed lookup, a successful one, a refused save and a confirmed save,
// so each step starts from what the step before left in the boxes.
TEST_F(EditWindows, UnpaidCaseIsFoundChangedAndKeepsItsApproval)
{
    open(new frmEnfEdit);
    // This is the fee shown before a case is loaded; finding SL102 below replaces it with the 40
    // of that case.
    EXPECT_EQ(child("txtServFee")->text(), QStringLiteral("20.00"));
    EXPECT_EQ(child<QComboBox>("cmbSeizBy")->count(), 4) << "officers out of service too";

    searchByNumber(QStringLiteral("SL104"));
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Critical, QStringLiteral("Wrong Entry"),
                                 QStringLiteral("There is no such Sezure List No. \r\n     OR\r\n"
                                                "Fees Already Paid....")}));
    // A failed lookup must leave Save disabled, or the boxes could be saved with no case behind
    // them.
    EXPECT_FALSE(button("cmdSave")->isEnabled());

    searchByNumber(QStringLiteral("SL102"));
    EXPECT_EQ(child("txtSzNo")->text(), QStringLiteral("SL102"));
    EXPECT_EQ(child("txtReg")->text(), QStringLiteral("DK000 0032"));
    EXPECT_EQ(child("txtFeeAmt")->text(), QStringLiteral("300"));
    EXPECT_EQ(child("txtPenAmt")->text(), QStringLiteral("0"));
    EXPECT_EQ(child("txtTaxAmt")->text(), QStringLiteral("0"));
    EXPECT_EQ(child("txtServFee")->text(), QStringLiteral("40"));
    EXPECT_EQ(child<QComboBox>("cmbOnAcc")->currentText(), QStringLiteral("Special Fees"));
    EXPECT_FALSE(child("txtTaxAmt")->isEnabled()) << "a registered vehicle";
    EXPECT_FALSE(child<QLabel>("lblOName")->text().isEmpty());
    EXPECT_EQ(focusName(), QStringLiteral("cmbSeizBy"));
    // The rest of the test saves this case, so it stops here if Save is not enabled.
    ASSERT_TRUE(button("cmdSave")->isEnabled());

    // An officer typed in other letters is not one of the list.
    child<QComboBox>("cmbSeizBy")->setEditText(QStringLiteral("P. bora"));
    // With the recorder emptied, the refusal read next can only come from this save and not from
    // the SL104 lookup.
    m_messages.clear();
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Not a valid name."));

    // Picking from the list also looks up the officer's group, which is why enf_category reads NG
    // after the save.
    pick("cmbSeizBy", QStringLiteral("K. NATH"));
    type("txtPenAmt", QStringLiteral("250"), Qt::Key_Return);
    // Return in an emptied amount box fills in 0, and the save then stores 0.00 instead of an
    // empty value.
    type("txtFine", QString(), Qt::Key_Return);
    EXPECT_EQ(child("txtFine")->text(), QStringLiteral("0"));
    m_messages.clear();
    // The answer is queued beforehand because the question comes up while the click is still being
    // handled.
    m_messages.answer(true);
    click("cmdSave");
    // The question comes first and the result second; the checks on first() below rely on both
    // being there.
    ASSERT_EQ(m_messages.count(), 2) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_messages.messages().first().kind, MessageKind::YesNo) << "no icon";
    EXPECT_EQ(m_messages.messages().first().title, QStringLiteral("QEB"));
    const QString summary = m_messages.messages().first().text;
    // Labels padded to 30 characters counted without their own outer blanks.
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Your updated entry is as follows :\r\n")
                                   + QStringLiteral("REGN. NO.") + QString(21, QLatin1Char(' '))
                                   + QStringLiteral(" : DK000 0032\r\n")))
        << summary.toStdString();
    // The label's trailing blank is not counted but is still printed: 17 characters without it
    // need 13 blanks to reach 30, so this row is 31 wide before the colon, while REGN. NO. with 9
    // and 21 is 30.
    EXPECT_TRUE(summary.contains(QStringLiteral("\r\nSEIZURE  LIST  NO ")
                                 + QString(13, QLatin1Char(' ')) + QStringLiteral(" : SL102\r\n")))
        << summary.toStdString();
    // The fine is 0 in this entry, and the summary shows no row for it.
    EXPECT_FALSE(summary.contains(QStringLiteral("FINE")));
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, QStringLiteral("Update"),
                                 QStringLiteral("Successfully saved....\r\nSezure List No. :  "
                                                "SL102")}));
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "penalty"), QStringLiteral("250.00"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "fine"), QStringLiteral("0.00"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "enf_officer"), QStringLiteral("K. NATH"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "enf_category"), QStringLiteral("NG"));
    // The approval and the tax are not edited here, so they show that the save leaves the approval
    // standing and writes no tax for a registered vehicle.
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "approved"), QStringLiteral("Y"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL102"), "tax_amnt"), QStringLiteral("0.00"));
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    EXPECT_TRUE(child("txtSzNo")->text().isEmpty());
    // The entry boxes are emptied after a save, but the number searched for stays.
    EXPECT_EQ(child("txtSeizureListNo")->text(), QStringLiteral("SL102"));
}

// SL103 belongs to a vehicle that is not on the register, so it covers the search by vehicle and
// the open tax box, and then the checks that stop a save.
TEST_F(EditWindows, UnpaidCaseByVehicleAndItsChecks)
{
    open(new frmEnfEdit);
    qeb::test::clickThroughWindow(child<QRadioButton>("Option2"));
    // Small letters and two blanks are typed on purpose; the search must still lead to SL103.
    type("txtRegNo", QStringLiteral("as01  4321"), Qt::Key_Tab);
    click("cmdShowOpt5");
    EXPECT_EQ(child("txtSzNo")->text(), QStringLiteral("SL103"));
    EXPECT_TRUE(child("txtTaxAmt")->isEnabled()) << "not on the register";
    EXPECT_EQ(child("txtTaxAmt")->text(), QStringLiteral("1200"));

    // A fee needs its head, exactly as listed, and its period in order.
    type("txtFeeAmt", QStringLiteral("150"), Qt::Key_Return);
    // Only the letter case differs from the listed Video Fees, which is accepted further down, so
    // the match has to be exact.
    child<QComboBox>("cmbOnAcc")->setEditText(QStringLiteral("video fees"));
    date("DTPfeeAmtFr")->setText(QStringLiteral("10/03/2024"));
    date("DTPfeeAmtTo")->setText(QStringLiteral("10/03/2024"));
    m_messages.clear();
    click("cmdSave");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, QStringLiteral("Wrong Entry"),
                                 QStringLiteral("Please Select ON ACCOUNT from the List....")}));
    EXPECT_EQ(focusName(), QStringLiteral("cmbOnAcc"));
    child<QComboBox>("cmbOnAcc")->setEditText(QStringLiteral("Video Fees"));
    // The head is right by now, and the to date lies one day before the from date of 10/03/2024,
    // so the save gets as far as the order of the period.
    date("DTPfeeAmtTo")->setText(QStringLiteral("09/03/2024"));
    click("cmdSave");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Critical, QStringLiteral("Wrong Entry..."),
                                 QStringLiteral("FEE TO DATE cann't be less than FEE FROM"
                                                " DATE...!!!")}));
    // February has no 31st day, so the text is no date at all; it is reported as invalid under the
    // title Blank Entry, before any comparison with the from date.
    date("DTPfeeAmtTo")->setText(QStringLiteral("31/02/2024"));
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Invalid 'Fee Amount to date'...."));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Blank Entry"));

    // Paid at the desk after it was found: the save asks, then fails and writes nothing; the
    // window keeps what it shows.
    date("DTPfeeAmtTo")->setText(QStringLiteral("31/03/2024"));
    // The row changes behind the window's back while Save is still enabled, so the save itself has
    // to check the payment state again and cannot rely on the lookup.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET payment_stat = 'Y' WHERE enf_no = 'SL103'"));
    // The wording follows the search: this case was found by vehicle, so the message names the
    // Regn. No., while the fresh window at the end names the Sezure List No.
    const ui::MessageRecorder::Message gone{MessageKind::Critical, kApp,
                                            QStringLiteral("There is no such Regn. No. \r\n     OR\r\n"
                                                           "Fees Already Paid....")};
    m_messages.clear();
    m_messages.answer(true);
    click("cmdSave");
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.messages().first().kind, MessageKind::YesNo);
    EXPECT_EQ(lastMessage(), gone);
    // The 150 typed as the fee must not have reached the row.
    EXPECT_TRUE(caseColumn(QStringLiteral("SL103"), "fee_amnt").isEmpty());
    EXPECT_EQ(child("txtSzNo")->text(), QStringLiteral("SL103"));
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());

    // Save in a window with no case found asks, then fails the same way.
    open(new frmEnfEdit);
    // A listed officer and an amount are filled in so that the save gets past the entry checks to
    // its question; an unlisted officer would be refused before it.
    pick("cmbSeizBy", QStringLiteral("R. DAS"));
    type("txtPenAmt", QStringLiteral("10"), Qt::Key_Return);
    m_messages.clear();
    m_messages.answer(true);
    click("cmdSave");
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.messages().first().kind, MessageKind::YesNo);
    EXPECT_EQ(lastMessage().kind, MessageKind::Critical);
    EXPECT_EQ(lastMessage().title, kApp);
    EXPECT_EQ(lastMessage().text, QStringLiteral("There is no such Sezure List No. \r\n     OR\r\n"
                                                 "Fees Already Paid...."));
}

// SL106 is already paid and disposed, so the test changes its date, officer and fine and then
// checks that the receipt, cashier and disposal mark come through unchanged.
TEST_F(EditWindows, DisposedCaseKeepsItsReceiptAndDisposal)
{
    open(new frmEnfEditAfterDisp);
    EXPECT_EQ(child("txtServFee")->text(), QStringLiteral("20"));
    // This window has no separate search button in the test; leaving the number box with Tab runs
    // the lookup.
    type("txtSeizureListNo", QStringLiteral("SL104"), Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Critical, QStringLiteral("Wrong Entry"),
                                 frmEnfEditAfterDisp::notFoundMessage()}));
    // The check above compares the window with its own function, so the wording itself is pinned
    // here.
    EXPECT_EQ(frmEnfEditAfterDisp::notFoundMessage(),
              QStringLiteral("There is no such Sezure List No. \r\n     OR\r\nFees Not Paid....\r\n"
                             "     OR\r\nNot a Dispose case...."));
    EXPECT_FALSE(button("cmdSave")->isEnabled());

    // SL105 has a head; the disposed SL106 has none, so the head must not stay behind.
    exec(QStringLiteral("UPDATE tpx_enforcement_trans SET used = 'Y' WHERE enf_no = 'SL105'"));
    type("txtSeizureListNo", QStringLiteral("sl105"), Qt::Key_Tab);
    EXPECT_EQ(child<QComboBox>("cmbOnAcc")->currentText(), QStringLiteral("Audio Fees"));
    type("txtSeizureListNo", QStringLiteral("SL106"), Qt::Key_Tab);
    EXPECT_TRUE(child<QComboBox>("cmbOnAcc")->currentText().isEmpty());
    EXPECT_EQ(child("txtRcptNo")->text(), QStringLiteral("CB0345"));
    EXPECT_EQ(child("txtCashierCD")->text(), QStringLiteral("CASHIER2"));
    EXPECT_EQ(child("txtDisp")->text(), QStringLiteral("Y"));
    EXPECT_EQ(child<QLabel>("lblGroup")->text(), QStringLiteral("POLICE"));
    EXPECT_EQ(child("txtPenAmt")->text(), QStringLiteral("400"));
    EXPECT_FALSE(child("txtTaxAmt")->isEnabled());
    ASSERT_TRUE(button("cmdSave")->isEnabled());

    // A seizure date after today is refused.
    date("DTPSeizureDt")->setText(QLocale::c().toString(QDate::currentDate().addDays(1),
                                                        QStringLiteral("dd/MM/yyyy")));
    m_messages.clear();
    click("cmdSave");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Critical, QStringLiteral("Wrong Entry...."),
                                 QStringLiteral("Current DATE can not be less than Seizure"
                                                " date....")}));
    // The box reads day before month: 05/03/2021 must come back as 2021-03-05, not as the third of
    // May.
    date("DTPSeizureDt")->setText(QStringLiteral("05/03/2021"));
    pick("cmbSeizBy", QStringLiteral("K. NATH"));
    EXPECT_EQ(child<QLabel>("lblGroup")->text(), QStringLiteral("NG"));
    type("txtFine", QStringLiteral("150"), Qt::Key_Return);
    m_messages.clear();
    click("cmdSave");
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, QStringLiteral("Update"),
                                 QStringLiteral("Successfully saved....\r\nSezure List No. :  "
                                                "SL106")}));
    EXPECT_EQ(caseColumn(QStringLiteral("SL106"), "fine"), QStringLiteral("150.00"));
    // caseColumn adds ::text to whatever it is given, so this becomes sl_date::date::text and
    // drops any time of day before the comparison.
    EXPECT_EQ(caseColumn(QStringLiteral("SL106"), "sl_date::date"), QStringLiteral("2021-03-05"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL106"), "enf_category"), QStringLiteral("NG"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL106"), "receipt_no"), QStringLiteral("CB0345"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL106"), "cashier_cd"), QStringLiteral("CASHIER2"));
    EXPECT_EQ(caseColumn(QStringLiteral("SL106"), "used"), QStringLiteral("Y"));
    // CASHIER1 is logged on, yet the row names ADMIN after the save, so the correction does not
    // put the current user there.
    EXPECT_EQ(caseColumn(QStringLiteral("SL106"), "user_cd"), QStringLiteral("ADMIN"));
    // The Audio Fees shown for SL105 must not have been written into SL106.
    EXPECT_TRUE(caseColumn(QStringLiteral("SL106"), "fees_head").isEmpty());
    // Unlike the unpaid window, this one also empties the number it searched for.
    EXPECT_TRUE(child("txtSeizureListNo")->text().isEmpty());
    EXPECT_FALSE(button("cmdSave")->isEnabled());
}

// The seizure date is compared with today by the workstation's clock, not the server's.
TEST_F(EditWindows, DisposedEditRefusesASeizureDateAfterTheWorkstationsToday)
{
    // Today is taken once, so both passes of the loop count from the same day.
    const QDate workstation = QDate::currentDate();
    // If the server and the workstation were on the same day, the test could not tell which clock
    // the window uses.
    ASSERT_NE(serverDayAwayFromTheWorkstations(), workstation);
    open(new frmEnfEditAfterDisp);
    type("txtSeizureListNo", QStringLiteral("SL106"), Qt::Key_Tab);
    ASSERT_TRUE(button("cmdSave")->isEnabled());
    const QString refused = QStringLiteral("Current DATE can not be less than Seizure date....");
    // Tomorrow first: today's save succeeds and empties the window.
    for (const int days : {1, 0}) {
        SCOPED_TRACE(days);
        // The C locale keeps the digits and month order independent of the machine's own settings.
        date("DTPSeizureDt")->setText(QLocale::c().toString(workstation.addDays(days),
                                                            QStringLiteral("dd/MM/yyyy")));
        m_messages.clear();
        click("cmdSave");
        // A pass of 1 sets tomorrow and must be refused, a pass of 0 sets today and must not; the
        // whole list is searched because other messages may be recorded as well.
        EXPECT_EQ(messageTexts().contains(refused), days > 0);
    }
    // Puts the session's time zone back to its default once the two days need no longer differ.
    exec(QStringLiteral("RESET TIME ZONE"));
}

// Enter in the disposed edit's number looks the case up; in an amount box it applies the
// box's rule and moves on.
TEST_F(EditWindows, DisposedEditEnterLooksUpAndMovesOnFromAnAmount)
{
    open(new frmEnfEditAfterDisp);
    type("txtSeizureListNo", QStringLiteral("SL104"), Qt::Key_Return);
    EXPECT_EQ(lastMessage().text, frmEnfEditAfterDisp::notFoundMessage());
    // A failed lookup keeps the focus on the number so that it can be typed again; a found case
    // moves it on to cmbSeizBy.
    EXPECT_EQ(focusName(), QStringLiteral("txtSeizureListNo"));

    type("txtSeizureListNo", QStringLiteral("SL106"), Qt::Key_Return);
    EXPECT_EQ(child("txtPenAmt")->text(), QStringLiteral("400"));
    EXPECT_EQ(focusName(), QStringLiteral("cmbSeizBy"));

    // The emptied box turns to 0 before the focus goes on to cmbOnAcc.
    type("txtFeeAmt", QString(), Qt::Key_Return);
    EXPECT_EQ(child("txtFeeAmt")->text(), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("cmbOnAcc"));
}

// A name typed into Seized By, even a listed one, keeps the group of the case; only a pick
// from the list looks the officer's group up.
TEST_F(EditWindows, ATypedOfficerKeepsTheGroupOfTheCase)
{
    // The two windows differ in how a case is found and in whether the save asks first, so each
    // row carries its own find step and the asks flag.
    const struct
    {
        const char *name;
        std::function<void()> find;
        bool asks;
    } cases[] = {
        {"unpaid", [this] {
             open(new frmEnfEdit);
             searchByNumber(QStringLiteral("SL102"));
         }, true},
        {"disposed", [this] {
             open(new frmEnfEditAfterDisp);
             type("txtSeizureListNo", QStringLiteral("SL106"), Qt::Key_Tab);
         }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.find();
        ASSERT_TRUE(button("cmdSave")->isEnabled());
        // K. NATH belongs to NG, as the pick tests show, so the case has to start as POLICE for an
        // unchanged group to prove anything.
        ASSERT_EQ(child<QLabel>("lblGroup")->text(), QStringLiteral("POLICE"));
        typeOfficer(QStringLiteral("K. NATH"));
        EXPECT_EQ(child<QLabel>("lblGroup")->text(), QStringLiteral("POLICE"));
        m_messages.clear();
        // An answer is queued only for the window that asks for one.
        if (c.asks)
            m_messages.answer(true);
        click("cmdSave");
        EXPECT_EQ(lastMessage().title, QStringLiteral("Update"))
            << messageTexts().join(QLatin1Char('|')).toStdString();
        const QString enfNo = QString::fromLatin1(c.asks ? "SL102" : "SL106");
        EXPECT_EQ(caseColumn(enfNo, "enf_officer"), QStringLiteral("K. NATH"));
        // The new officer is stored while the category stays that of the case, which is the
        // opposite of what a pick does.
        EXPECT_EQ(caseColumn(enfNo, "enf_category"), QStringLiteral("POLICE"));
    }
}

// SL106 is loaded first, so that the highlight and the length limit are tested on boxes that hold
// a real case.
TEST_F(EditWindows, DisposedEditShowsLightYellowFocusAndRefusesAnAmountBeyondItsColumn)
{
    open(new frmEnfEditAfterDisp);
    type("txtSeizureListNo", QStringLiteral("SL106"), Qt::Key_Tab);
    ASSERT_EQ(child("txtPenAmt")->text(), QStringLiteral("400"));
    // Highlighted, the text not selected: also the blue registration number.
    for (const char *name : {"txtReg", "txtPenAmt"}) {
        QLineEdit *box = child(name);
        // Qt by itself selects the whole text of a line edit entered by Tab, so this reason is the
        // one that makes the unselected check below meaningful.
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0)) << name;
        EXPECT_FALSE(box->hasSelectedText()) << name;
    }
    EXPECT_EQ(child("txtReg")->palette().color(QPalette::Text), QColor(Qt::blue));

    // A loaded amount keeps its decimals whole; typed digits beyond numeric(10,2) are refused.
    EXPECT_EQ(child("txtPenAmt")->maxLength(), 11);
    // Eleven digits without a point still fit the box, so its length cannot stop them; the check
    // at save has to, since only 8 may stand before the point.
    child("txtPenAmt")->setText(QStringLiteral("12345678901"));
    expectSaveRefused(
        {MessageKind::Information, QStringLiteral("Wrong Entry"),
         QStringLiteral("Penalty Amount is too large: at most 8 digits before the point.")},
        "txtPenAmt");
    // The refused amount must leave the stored penalty as it was.
    EXPECT_EQ(caseColumn(QStringLiteral("SL106"), "penalty"), QStringLiteral("400.00"));
}

} // namespace
} // namespace qeb::enforcement::test
