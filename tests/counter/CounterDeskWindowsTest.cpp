// SPDX-License-Identifier: LicenseRef-QEB
#include "app/DayText.h"
#include "counter/frmAudioVideoClearance.h"
#include "counter/frmDuplicateTax.h"
#include "counter/frmHSRPExempt.h"
#include "counter/frmMviCheckform.h"
#include "counter/frmRCReprint.h"
#include "counter/frmSaleIntimationEntr.h"
#include "counter/frmUpdBody.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "tests/counter/CounterFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace qeb::counter::test {
namespace {

using Kind = ui::MessageKind;

// A box the counter windows store takes the limit its window's description gives, and no
// other: a text too long for its column is refused by Save with the database's reason. (The
// sale intimation's buyer's name box has no limit.)
TEST_F(CounterFixture, StoredBoxesTakeOnlyTheLimitsTheirDescriptionsGive)
{
    struct Box
    {
        const char *window;
        const char *box;
        int limit; ///< 0: none
    };
    const Box boxes[] = {
        {"frmSaleIntimationEntr", "txtSaleTo", 0}, {"frmHSRPExempt", "txtRemarks", 100},
        {"frmMviCheckform", "txtName", 0},         {"frmMviCheckform", "txtChasisNo", 0},
        {"frmUpdBody", "txtchassis", 0},           {"frmUpdBody", "txtengin", 0},
    };
    const std::map<std::string, std::function<QWidget *()>> windows = {
        {"frmSaleIntimationEntr", [] { return new frmSaleIntimationEntr; }},
        {"frmHSRPExempt", [] { return new frmHSRPExempt; }},
        {"frmMviCheckform", [] { return new frmMviCheckform; }},
        {"frmUpdBody", [] { return new frmUpdBody; }},
    };
    for (const Box &b : boxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        std::unique_ptr<QWidget> window(windows.at(b.window)());
        auto *box = child<QLineEdit>(window.get(), b.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->maxLength(), b.limit ? b.limit : QLineEdit().maxLength());
    }
}

// A refusal on leaving the number box stops a click on Exit as any other; an empty box passes,
// so Exit closes the window from its opening state.
TEST_F(CounterFixture, ARefusalOnLeavingTheBoxStopsExit)
{
    struct Case
    {
        const char *box;
        const char *typed;
        const char *exit;
        const char *message;
        std::function<ui::Form *()> make;
    };
    const Case cases[] = {
        {"txtRegn", "DK03", "CmdExit", "Enter Correct Regn. No.   ",
         [] { return new frmSaleIntimationEntr; }},
        {"txtReceiptNo", "DR000013", "cmdexit", "Not Approved", [] { return new frmDuplicateTax; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        QWidget *window = open(c.make());
        type(c.box, QString::fromLatin1(c.typed), Qt::Key_unknown);
        click(c.exit);
        ASSERT_TRUE(window->isVisible());
        ASSERT_FALSE(m_messages.messages().isEmpty());
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(focused(), child(c.box));
        child(c.box)->clear();
        click(c.exit);
        EXPECT_FALSE(window->isVisible());
    }
}

class SaleIntimationWindow : public CounterFixture
{
protected:
    void SetUp() override
    {
        CounterFixture::SetUp();
        open(new frmSaleIntimationEntr);
    }
    qint64 intimations(const QString &regn)
    {
        return count(QStringLiteral("SELECT count(*) FROM tpx_sale_intimation WHERE regn_no = ?"),
                     {regn});
    }
};

// The buyer's name box takes any length; a name longer than its column is refused by Save
// with the database's reason, nothing stored and the boxes kept.
TEST_F(SaleIntimationWindow, ABuyersNameTooLongForItsColumnIsRefusedBySave)
{
    type("txtRegn", QStringLiteral("dk000 0003"), Qt::Key_Tab);
    const QString name = QString(60, QLatin1Char('N'));
    type("txtSaleTo", name, Qt::Key_Tab);
    EXPECT_EQ(child("txtSaleTo")->text(), name);
    m_messages.answer(true);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(intimations(QStringLiteral("DK000 0003")), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Plain);
    EXPECT_EQ(m_messages.last().title, QString(ui::kApplicationTitle));
    EXPECT_EQ(child("txtSaleTo")->text(), name);
}

TEST_F(SaleIntimationWindow, RecordsASecondIntimationAfterTheQuestion)
{
    const QDate today = cnn().serverToday();
    EXPECT_EQ(child<ui::DatePicker>("DTPicker1")->date(), today);
    type("txtRegn", QStringLiteral("dk000 0003"), Qt::Key_Tab);
    EXPECT_EQ(child("txtRegn")->text(), QStringLiteral("DK000 0003"));
    const QString owner =
        scalarText(QStringLiteral("SELECT o_name FROM owner WHERE regn_no = 'DK000 0003'"));
    EXPECT_EQ(child<QLabel>("lblOname")->text(), owner);
    EXPECT_EQ(m_messages.count(), 0);
    type("txtSaleTo", QStringLiteral("nabin sarma"), Qt::Key_Tab);
    child<ui::DatePicker>("DTPicker1")->setDate(today.addDays(-9));
    child<ui::DatePicker>("DTPicker2")->setDate(today.addDays(-2));

    // No to the question stores nothing; Yes stores a second row.
    m_messages.answer(false);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(intimations(QStringLiteral("DK000 0003")), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Sale Intimation already recorded for this "
                                                     "Vehicle. Want to record Further"));
    // Yes and No without an icon, under the application's title.
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::YesNo);
    EXPECT_EQ(m_messages.last().title, ui::kApplicationTitle);
    m_messages.answer(true);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(intimations(QStringLiteral("DK000 0003")), 2);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Sale Intimation created successfully."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', owner_name, sale_to_name,"
                                        " sale_dt = current_date - 9, duf_dt = current_date - 2,"
                                        " deal_cd) FROM tpx_sale_intimation WHERE regn_no ="
                                        " 'DK000 0003' AND deal_cd = 'CLERK1' AND op_dt ="
                                        " current_date")),
              owner + QStringLiteral("|NABIN SARMA|t|t|CLERK1"));
    // Ready for the next: empty boxes, both dates today again.
    EXPECT_TRUE(child("txtRegn")->text().isEmpty());
    EXPECT_TRUE(child<QLabel>("lblOname")->text().isEmpty());
    EXPECT_EQ(child<ui::DatePicker>("DTPicker1")->date(), today);
    EXPECT_EQ(focused(), child("txtRegn"));
}

// Enter moves on as Tab does, through the look-up and check of the number box: a registered
// number shows its owner and the buyer's box takes the focus, a short one is refused there;
// Enter moves on from the buyer's box and the dates too, and the focused box is light green.
TEST_F(SaleIntimationWindow, EnterMovesOnThroughTheNumbersLookUp)
{
    const QString owner =
        scalarText(QStringLiteral("SELECT o_name FROM owner WHERE regn_no = 'DK000 0003'"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(int(key));
        m_messages.clear();
        type("txtRegn", QStringLiteral("DK03"), key);
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Enter Correct Regn. No.   ")});
        EXPECT_EQ(focused(), child("txtRegn"));
        EXPECT_EQ(child("txtRegn")->palette().color(QPalette::Base),
                  ui::Form::defaultFocusColour());

        type("txtRegn", QStringLiteral("dk000 0003"), key);
        EXPECT_EQ(child<QLabel>("lblOname")->text(), owner);
        EXPECT_EQ(focused(), child("txtSaleTo"));
        for (const char *picker : {"DTPicker1", "DTPicker2"}) {
            QTest::keyClick(focused(), key);
            auto *reached = child<QWidget>(picker);
            EXPECT_TRUE(focused() == reached || reached->isAncestorOf(focused())) << picker;
        }
    }
}

// Esc closes the window, as everywhere, from a number half typed too, which the check on
// leaving the box would refuse; nothing is checked or said.
TEST_F(SaleIntimationWindow, EscClosesTheWindowWithoutTheCheck)
{
    type("txtRegn", QStringLiteral("DK03"), Qt::Key_unknown);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(SaleIntimationWindow, RefusesNumbersItCannotFind)
{
    // A short number is the vehicle's number; a text that is no number stays short.
    type("txtRegn", QStringLiteral("DK000 03"), Qt::Key_Tab);
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_FALSE(child<QLabel>("lblOname")->text().isEmpty());
    type("txtRegn", QStringLiteral("DK03"), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Correct Regn. No.   "));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Wrong Entry"));
    EXPECT_EQ(focused(), child("txtRegn"));

    // The box takes what is typed, past ten characters too.
    for (const QString &typed : {QStringLiteral("ZZ999 9999"), QStringLiteral("DK000 0003 X")}) {
        SCOPED_TRACE(typed.toStdString());
        type("txtRegn", typed, Qt::Key_Tab);
        EXPECT_EQ(child("txtRegn")->text(), typed);
        EXPECT_EQ(m_messages.last().text,
                  QStringLiteral("The Registration Number is not available in DORUM"));
        EXPECT_EQ(focused(), child("txtRegn"));
    }

    // Blanks alone are a number too short on leaving, so a press on Save meets that check
    // again and saves nothing.
    type("txtRegn", QStringLiteral("   "), Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Correct Regn. No.   "));
    EXPECT_EQ(focused(), child("txtRegn"));
    const int told = m_messages.count();
    click("cmdSave");
    ASSERT_EQ(m_messages.count(), told + 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Correct Regn. No.   "));
    EXPECT_EQ(focused(), child("txtRegn"));

    child("txtRegn")->clear();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Regn No."));
    EXPECT_EQ(m_messages.last().title, m_window->windowTitle());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_sale_intimation")), 1);
}

class RcReprintWindow : public CounterFixture
{
};

TEST_F(RcReprintWindow, AllowsTheLastPrintAndLogsIt)
{
    open(new frmRCReprint);
    type("txtRegnNo", QStringLiteral("dc    0010"));
    EXPECT_EQ(child("txtRecptNo")->text(), QStringLiteral("R0000011"));
    EXPECT_EQ(focused(), child<QPushButton>("cmdAllowReprint"));
    QTest::keyClick(child<QPushButton>("cmdAllowReprint"), Qt::Key_Return);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Reprint approved. Use Receipt Number "
                                                     "'R0000011 ' in DORUM for Printing RC Book"));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("RC Reprint"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_rc_reprint WHERE recp_no = 'R0000011'"
                                   " AND reprint_order_by = 'CLERK1'")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rc_print WHERE recp_no = 'R0000011'")), 0);
    EXPECT_TRUE(child("txtRegnNo")->text().isEmpty());
    EXPECT_TRUE(child("txtRecptNo")->text().isEmpty());

    // Neither a number without prints nor a text longer than a number (the box takes it all).
    for (const QString &typed : {dc(2), QStringLiteral("DC    0010 X")}) {
        SCOPED_TRACE(typed.toStdString());
        type("txtRegnNo", typed);
        EXPECT_EQ(child("txtRegnNo")->text(), typed);
        EXPECT_EQ(m_messages.last().text,
                  QStringLiteral("No Print History Found for the Registration No."));
        EXPECT_TRUE(child("txtRecptNo")->text().isEmpty());
    }
}

// The receipt shown is the last look-up's: a number edited after it (here one whose look-up
// fails) leaves no receipt for Allow to release under the other vehicle's number.
TEST_F(RcReprintWindow, ANumberEditedAfterItsLookUpReleasesNothing)
{
    open(new frmRCReprint);
    type("txtRegnNo", QStringLiteral("dc    0010"));
    ASSERT_EQ(child("txtRecptNo")->text(), QStringLiteral("R0000011"));
    m_db.adminExec(QStringLiteral("ALTER TABLE rc_print RENAME TO rc_print_away"));
    type("txtRegnNo", dc(2), Qt::Key_Tab);
    m_db.adminExec(QStringLiteral("ALTER TABLE rc_print_away RENAME TO rc_print"));
    EXPECT_EQ(m_messages.last().kind, Kind::Critical);
    EXPECT_TRUE(child("txtRecptNo")->text().isEmpty());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdAllowReprint"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_rc_reprint WHERE recp_no = 'R0000011'")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rc_print WHERE recp_no = 'R0000011'")), 2);
}

class ClearanceWindow : public CounterFixture
{
};

TEST_F(ClearanceWindow, GivesAClearanceForTheReceiptsOption)
{
    open(new frmAudioVideoClearance);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(child<ui::DatePicker>("dtpFromDate")->date(), today);
    EXPECT_EQ(child<ui::DatePicker>("dtpToDate")->date(), today.addDays(1));

    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Registration No. not found."));
    type("txtRegNo", QStringLiteral("dc    0011"), Qt::Key_Tab);
    type("txtReceiptNo", QStringLiteral("a0000011"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Select either Audio or Video."));
    qeb::test::clickThroughWindow(child<QRadioButton>("optAudioVideo(1)"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("This Receipt No Does Not Exist / This "
                                                     "Receipt Not For The Option Checked "));
    qeb::test::clickThroughWindow(child<QRadioButton>("optAudioVideo(0)"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Clearance successfully given."));
    EXPECT_EQ(m_messages.last().kind, Kind::Information);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', pur_cd, regn_no, state_cd, rto_cd,"
                                        " from_date = current_date) FROM account_fee_period"
                                        " WHERE recp_no = 'A0000011'")),
              QStringLiteral("81|DC    0011|DV|7|t"));
    // The entries stay: the same receipt again is a duplicate.
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Duplicate receipt no / Clearence Has Been "
                                                     "Given By This Receipt No"));
}

TEST_F(ClearanceWindow, ANumberTypedWithOneBlankIsTheVehiclesNumber)
{
    open(new frmAudioVideoClearance);
    type("txtRegNo", QStringLiteral("dc 0011"), Qt::Key_Tab);
    type("txtReceiptNo", QStringLiteral("a0000011"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(child<QRadioButton>("optAudioVideo(0)"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Clearance successfully given."));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT regn_no FROM account_fee_period"
                                        " WHERE recp_no = 'A0000011'")),
              QStringLiteral("DC    0011"));
}

class HsrpExemptWindow : public CounterFixture
{
protected:
    void SetUp() override
    {
        CounterFixture::SetUp();
        open(new frmHSRPExempt);
    }
    void enterVehicle(const QString &series, const QString &number)
    {
        type("txtReg", series);
        type("txtNo", number);
    }
};

TEST_F(HsrpExemptWindow, ExemptsAVehicleAfterBothConfirmations)
{
    type("txtReg", QStringLiteral("dc"));
    EXPECT_EQ(focused(), child("txtNo"));
    type("txtNo", QStringLiteral("15"));
    EXPECT_EQ(child("txtReg")->text(), QStringLiteral("DC    "));
    EXPECT_EQ(child("txtNo")->text(), QStringLiteral("0015"));
    EXPECT_EQ(child("txtUpldDt")->text(), app::toDayText(cnn().serverToday().addDays(-20)));
    EXPECT_EQ(child("txtUpldBy")->text(), QStringLiteral("CLERK1"));
    EXPECT_EQ(focused(), child("txtRemarks"));
    ASSERT_TRUE(child<QPushButton>("cmdProceed")->isEnabled());
    // The locked boxes keep their colour when they hold the focus.
    child("txtUpldDt")->setFocus();
    EXPECT_NE(child("txtUpldDt")->palette().color(QPalette::Base), ui::Form::defaultFocusColour());
    child("txtRemarks")->setFocus();

    qeb::test::clickThroughWindow(child<QPushButton>("cmdProceed"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Remarks Must Not Be Blank"));
    type("txtRemarks", QStringLiteral("Plates delayed by the vendor's strike"));
    EXPECT_EQ(focused(), child<QPushButton>("cmdProceed"));

    // No in the confirmation window writes nothing.
    m_messages.answer(true);
    onNextModal([](QWidget *confirmation) {
        qeb::test::clickThroughWindow(child<QPushButton>(confirmation, "cmdNo"));
    });
    qeb::test::clickThroughWindow(child<QPushButton>("cmdProceed"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("\r\n\r\nHSRP Data Already Exported.Do You Want To Bypass HSRP ?"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM hsrp_ex")), 0);

    m_messages.answer(true);
    onNextModal([](QWidget *confirmation) {
        EXPECT_EQ(confirmation->windowTitle(), QStringLiteral("Regional Dorum Pelorin"));
        EXPECT_EQ(confirmation->focusWidget(), child<QPushButton>(confirmation, "cmdNo"));
        qeb::test::clickThroughWindow(child<QPushButton>(confirmation, "cmdYes"));
    });
    qeb::test::clickThroughWindow(child<QPushButton>("cmdProceed"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Hsrp Exemption Completed."));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', exp_file_no, exp_by, remarks,"
                                        " deal_cd) FROM hsrp_ex WHERE regn_no = ?"),
                         {dc(15)}),
              QStringLiteral("HSRP0150.TXT|CLERK1|Plates delayed by the vendor's strike|CLERK1"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM verify_dtls WHERE regn_no = ?"
                                   " AND verified_flag = 'Y'"),
                    {dc(15)}),
              2);
    EXPECT_TRUE(child("txtUpldDt")->text().isEmpty());
    EXPECT_TRUE(child("txtRemarks")->text().isEmpty());
    EXPECT_EQ(child("txtNo")->text(), QStringLiteral("0015"));

    // Checked again, the vehicle is refused.
    enterVehicle(QStringLiteral("DC"), QStringLiteral("15"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("HSRP Already Exempted."));
    EXPECT_FALSE(child<QPushButton>("cmdProceed")->isEnabled());
}

// The key is formed as the number box is left; a registration box edited after the check
// names another vehicle, so the checked vehicle's details go and Proceed waits for a check of
// the number on the screen.
TEST_F(HsrpExemptWindow, EditingTheRegistrationDropsTheCheck)
{
    struct Case
    {
        const char *box;
        const char *typed;
    };
    for (const Case &c : {Case{"txtReg", "DD"}, Case{"txtNo", "16"}}) {
        SCOPED_TRACE(c.box);
        enterVehicle(QStringLiteral("DC"), QStringLiteral("15"));
        ASSERT_TRUE(child<QPushButton>("cmdProceed")->isEnabled());
        type("txtRemarks", QStringLiteral("Plates delayed"), Qt::Key_unknown);
        type(c.box, QString::fromLatin1(c.typed), Qt::Key_unknown);
        EXPECT_FALSE(child<QPushButton>("cmdProceed")->isEnabled());
        EXPECT_TRUE(child("txtUpldDt")->text().isEmpty());
        EXPECT_TRUE(child("txtUpldBy")->text().isEmpty());
        EXPECT_EQ(child("txtRemarks")->text(), QStringLiteral("Plates delayed"));
    }

    // Leaving the number box checks the number on the screen.
    type("txtReg", QStringLiteral("DC"));
    type("txtNo", QStringLiteral("15"), Qt::Key_Tab);
    EXPECT_EQ(child("txtUpldBy")->text(), QStringLiteral("CLERK1"));
    EXPECT_TRUE(child<QPushButton>("cmdProceed")->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM hsrp_ex")), 0);
}

// A box taking the focus turns green and keeps its text unselected: the remarks typed before
// the check stay as they are when the check puts the focus there, and typing goes on after them.
TEST_F(HsrpExemptWindow, RemarksTypedBeforeTheCheckAreNotReplacedByTyping)
{
    type("txtRemarks", QStringLiteral("Plates delayed"), Qt::Key_unknown);
    enterVehicle(QStringLiteral("DC"), QStringLiteral("15"));
    ASSERT_EQ(focused(), child("txtRemarks"));
    EXPECT_EQ(child("txtRemarks")->palette().color(QPalette::Base), ui::Form::defaultFocusColour());
    EXPECT_TRUE(child("txtRemarks")->selectedText().isEmpty());
    QTest::keyClick(child("txtRemarks"), Qt::Key_End);
    QTest::keyClicks(child("txtRemarks"), QStringLiteral(" by the vendor"));
    EXPECT_EQ(child("txtRemarks")->text(), QStringLiteral("Plates delayed by the vendor"));
    QTest::keyClick(child("txtRemarks"), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(child("txtUpldBy"), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(child("txtUpldDt"), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), child("txtNo"));
    EXPECT_TRUE(child("txtNo")->selectedText().isEmpty());
}

TEST_F(HsrpExemptWindow, PlatesFittedAfterTheCheckRefuseTheExemptionAtYes)
{
    enterVehicle(QStringLiteral("DC"), QStringLiteral("15"));
    type("txtRemarks", QStringLiteral("Plates delayed"));
    exec(QStringLiteral("UPDATE vt_owner_hsrp SET hsrp_no_front = 'F1', hsrp_no_back = 'B1',"
                        " hsrp_fix_dt = current_date, hsrp_op_dt = current_date"
                        " WHERE regn_no = ?"),
         {dc(15)});
    m_messages.answer(true);
    onNextModal([](QWidget *confirmation) {
        qeb::test::clickThroughWindow(child<QPushButton>(confirmation, "cmdYes"));
    });
    qeb::test::clickThroughWindow(child<QPushButton>("cmdProceed"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("HSRP Already Fitted."));
    EXPECT_EQ(m_messages.last().kind, Kind::Information);
    EXPECT_FALSE(child<QPushButton>("cmdProceed")->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM hsrp_ex")), 0);
}

TEST_F(HsrpExemptWindow, RefusesVehiclesWithoutAnAwaitedOrder)
{
    struct Case
    {
        int vehicle;
        const char *message;
        Kind kind;
    };
    const Case cases[] = {
        {13, "No HSRP Data Exported.", Kind::Information},
        {14, "HSRP Already Fitted.", Kind::Information},
        {17, "Either BOF or EOF is True, or the current record has been deleted. Requested "
             "operation requires a current record.",
         Kind::Critical},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vehicle);
        enterVehicle(QStringLiteral("DC"), QString::number(c.vehicle));
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().kind, c.kind);
        EXPECT_EQ(m_messages.last().title, ui::kApplicationTitle);
        EXPECT_FALSE(child<QPushButton>("cmdProceed")->isEnabled());
    }

    // An order without a file name: the table refuses, the confirmation stays for No.
    enterVehicle(QStringLiteral("DC"), QStringLiteral("16"));
    type("txtRemarks", QStringLiteral("NO FILE"));
    m_messages.answer(true);
    onNextModal([this](QWidget *confirmation) {
        qeb::test::clickThroughWindow(child<QPushButton>(confirmation, "cmdYes"));
        EXPECT_EQ(m_messages.last().kind, Kind::Information);
        EXPECT_TRUE(confirmation->isVisible());
        qeb::test::clickThroughWindow(child<QPushButton>(confirmation, "cmdNo"));
    });
    qeb::test::clickThroughWindow(child<QPushButton>("cmdProceed"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM hsrp_ex")), 0);
    EXPECT_EQ(child("txtRemarks")->text(), QStringLiteral("NO FILE"));
}

} // namespace
} // namespace qeb::counter::test
