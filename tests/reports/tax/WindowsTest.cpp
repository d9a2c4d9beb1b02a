// SPDX-License-Identifier: LicenseRef-QEB
// The windows walked from the keyboard with the demo rows.
#include "tests/reports/tax/TaxReportsFixture.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Refusals.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/tax/FrmTaxrefund.h"
#include "reports/tax/ReceiptCheckWindow.h"
#include "reports/tax/frmCanlRcpt.h"
#include "reports/tax/frmMonitorTaxCancel.h"
#include "reports/tax/frmQryOnLTT.h"
#include "reports/tax/frmTaxStatus.h"
#include "reports/tax/frmAddArrTaxRptUserWise.h"
#include "reports/tax/frmConDiffLifetimeReport.h"
#include "reports/tax/frmRDTax.h"
#include "reports/tax/frmRepArTaxAllCashier.h"
#include "reports/tax/frmTaxClear.h"
#include "reports/tax/frmTaxPending.h"
#include "reports/tax/frmTaxRefundReport.h"
#include "shell/MenuCatalogue.h"
#include "tests/support/MainWindowStandIn.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qeb::taxreports::test {
namespace {

// The helpers here and in the base fixtures find controls by object name and act on the window
// last given to open(), which m_window holds. Tests that show windows through the registry without
// open() must delete those windows themselves.
class Windows : public TaxReportsFixture
{
protected:
    // child() without a type argument yields a QLineEdit, so this reads line boxes. Captions are
    // read with label(), and date boxes are compared through maskedText() or date(), where the
    // mask's underscores are visible.
    QString text(const char *box) { return child(box)->text(); }
    // Gives a date as the eight keys a clerk presses, without separators: 5 July 1999 becomes
    // 05071999. The dd/mm/yyyy mask of the date boxes supplies the slashes.
    static QString digits(const QDate &day) { return day.toString(QStringLiteral("ddMMyyyy")); }
};

// A window's name is a plain string that must agree in three places: the registry filled by
// registerTaxReportWindows() in SetUp, the window's own object name and the menu catalogue.
// Renaming a window in one of them alone fails here, under the name given by SCOPED_TRACE.
TEST_F(Windows, EveryWindowOpensByItsName)
{
    for (const char *name :
         {"FrmTaxrefund", "frmTaxRefundReport", "frmTaxStatus", "frmTaxPending", "frmRDTax",
          "frmCanlRcpt", "frmMonitorTaxCancel", "frmTaxClear", "frmRepArTaxAllCashier",
          "frmAddArrTaxRptUserWise", "frmConDiffLifetimeReport", "frmArTaxRcptChk",
          "frmRcptChkDifOTLTT", "frmRcptChkArATAX", "frmQryOnLTT"}) {
        SCOPED_TRACE(name);
        QWidget *window = ui::WindowRegistry::instance().showModeless(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr);
        // The receipt checks share the class ReceiptCheckWindow, which takes its name as a
        // constructor argument. The object name therefore tells which of them the registry really
        // built; the type alone would not.
        EXPECT_EQ(window->objectName(), QLatin1String(name));
        EXPECT_NE(qobject_cast<ui::Form *>(window), nullptr);
        // The main window's menu opens it by this name.
        EXPECT_TRUE(shell::MenuCatalogue::instance().windowNames().contains(QLatin1String(name)));
        // showModeless() leaves a live window behind. Deleting it before the next name keeps the
        // windows from piling up and from taking the focus from one another.
        delete window;
    }
    // Counted once after the loop, so a message box raised while opening any of the fifteen
    // windows fails the test.
    EXPECT_EQ(m_messages.count(), 0);
}

// Closing a cashier statement tells the main window's status bar where the user is again.
// The keys of the tax report windows: Enter moves on only from the boxes a window's description
// names, Esc closes or goes to Exit only where it says so, and no box is coloured or selected
// on focus unless named.
TEST_F(Windows, EveryWindowTakesTheKeysItsDescriptionGives)
{
    // What Esc has to do in a window: leave it open, close it, or leave it open with the focus on
    // cmdExit. The loop turns these into two checks, one on visibility for each row and one on the
    // focus for FocusesExit.
    enum class Esc { Nothing, Closes, FocusesExit };
    const struct
    {
        const char *window;
        const char *entersOn;   ///< Enter moves on from this box (nullptr: none tried)
        const char *entersNot;  ///< Enter does not move on from this control (nullptr: none)
        Esc esc;
    } cases[] = {
        {"FrmTaxrefund", "txtReg", "txtOrderNo", Esc::Nothing},
        {"frmTaxRefundReport", nullptr, "DTPicker1", Esc::Nothing},
        {"frmTaxStatus", nullptr, "txtRegNo", Esc::Nothing},
        {"frmTaxPending", nullptr, "DTPicker1", Esc::Nothing},
        {"frmRDTax", "txtRegSr", nullptr, Esc::Nothing},
        {"frmCanlRcpt", nullptr, "DTPicker1", Esc::Nothing},
        {"frmMonitorTaxCancel", nullptr, "DTPicker1", Esc::Nothing},
        {"frmTaxClear", "mskOpDt", "cmdSearch", Esc::Nothing},
        {"frmRepArTaxAllCashier", "mskedrptdt", "ListView1", Esc::Nothing},
        {"frmAddArrTaxRptUserWise", "mskFromDate", "chkOpt", Esc::Nothing},
        {"frmConDiffLifetimeReport", "cboCashier", nullptr, Esc::FocusesExit},
        {"frmArTaxRcptChk", "txtRcptNo", nullptr, Esc::Closes},
        {"frmRcptChkArATAX", "txtRcptNo", "optCheckBy(0)", Esc::Nothing},
        {"frmQryOnLTT", "txtRcptNo", nullptr, Esc::Nothing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        // A window the menu shows is deleted when it closes.
        QPointer<ui::Form> form = showByName(QString::fromLatin1(c.window));
        // Fatal, as all later steps of the row use the window. Inside a test body a failed ASSERT
        // leaves the whole test, so the remaining rows are then not tried either.
        ASSERT_TRUE(form);
        // Qt reports a focus widget only for the active window. Without this step focused() would
        // have nothing to compare, and the key checks below would say nothing about the window.
        ASSERT_TRUE(activate(form));
        EXPECT_FALSE(form->focusHighlight());
        if (c.entersOn) {
            QWidget *box = child<QWidget>(form, c.entersOn);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            // Asks only that the focus has left the box, not where it went. The order of the boxes
            // can change without touching this table.
            EXPECT_NE(focused(), box);
        }
        if (c.entersNot) {
            QWidget *control = child<QWidget>(form, c.entersNot);
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Return);
            // A list or a date picker may hand its focus to an inner widget. Focus on such a child
            // still counts as staying on the control; otherwise composite controls would fail
            // although Enter moved nothing.
            EXPECT_TRUE(focused() == control || control->isAncestorOf(focused()))
                << (focused() ? focused()->objectName().toStdString() : "");
        }
        // Esc goes to whichever control the Enter steps left focused, as it would for a clerk, so
        // the rows try it from different kinds of control.
        QTest::keyClick(focused(), Qt::Key_Escape);
        // Lets posted events run once. A window that deletes itself on closing does so through
        // such an event, and the QPointer turns null only after it.
        QTest::qWait(0);
        // The pointer is tested first because a closed window may already be gone. For Nothing and
        // FocusesExit the expected value is true, for Closes false, whether the window is hidden
        // or deleted.
        EXPECT_EQ(form && form->isVisible(), c.esc != Esc::Closes);
        if (c.esc == Esc::FocusesExit) {
            EXPECT_EQ(focused(), child<QWidget>(form, "cmdExit"));
        }
        // Harmless when the window has deleted itself: the QPointer is then null, and deleting a
        // null pointer does nothing.
        delete form;
    }
}

TEST_F(Windows, ClosingAStatementPutsTheMainMenuBackInTheStatusBar)
{
    for (const char *name :
         {"frmRepArTaxAllCashier", "frmAddArrTaxRptUserWise", "frmConDiffLifetimeReport"}) {
        SCOPED_TRACE(name);
        // Built anew for each name, so the text left by one statement cannot pass for the text of
        // the next.
        qeb::test::MainWindowStandIn mainWindow;
        QPointer<QWidget> window =
            ui::WindowRegistry::instance().showModeless(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr);
        // Still empty after opening, which proves that the text found below was set by closing the
        // window and not by showing it.
        EXPECT_TRUE(mainWindow.statusText().isEmpty());
        window->close();
        EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
        delete window.data();
    }
}

// One sitting from a failed look-up to the printed report. The steps build on each other: the
// boxes filled by one step are what the next one saves, so they cannot be reordered or run apart.
TEST_F(Windows, RefundEntryWalkedAsAClerk)
{
    open(new FrmTaxrefund);
    // Series AB with number 7 is padded as the key is; no such vehicle here.
    type("txtReg", QStringLiteral("ab"));
    // Tab takes the focus out of the number box, and leaving it starts the look-up. That is why
    // the message is already there before any button is pressed.
    type("txtNo", QStringLiteral("7"), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("This vehicle does not registered here..."));
    EXPECT_EQ(text("txtReg"), QString());
    EXPECT_EQ(focused(), child("txtReg"));
    // Save before a vehicle was found does nothing at all.
    click("cmdSave");
    // Still the one message of the failed look-up. With no vehicle found yet in this window, Save
    // returns without even asking for the order number.
    EXPECT_EQ(m_messages.count(), 1);

    type("txtReg", QStringLiteral("dq12"));
    type("txtNo", QStringLiteral("1"));
    // The two boxes together form the ten-character key of the tables: the series is filled with
    // blanks to six characters and the number with zeros to four, so dq12 and 1 become "DQ12  "
    // and "0001".
    EXPECT_EQ(text("txtReg"), QStringLiteral("DQ12  "));
    EXPECT_EQ(text("txtNo"), QStringLiteral("0001"));
    EXPECT_EQ(child<ui::MaskedDateBox>("txtFrom")->maskedText(), QStringLiteral("01/01/2020"));
    EXPECT_EQ(child<ui::MaskedDateBox>("txtTo")->maskedText(), QStringLiteral("31/12/2040"));
    EXPECT_EQ(label("lblOName"), QStringLiteral("REFUND ONE"));

    // One thing the clerk enters before pressing Save, and the refusal expected then. What earlier
    // rows typed stays in the boxes, so each row shows how far the checks get with one entry more
    // or changed.
    struct Step
    {
        const char *box;
        QString value;
        const char *message;
        const char *title;
        const char *focus; ///< nullptr: not asserted
    };
    // The local name hides the fixture's today() from its own declaration on, so the method has to
    // be reached through this->, here and in the rows below.
    const QString today = digits(this->today());
    // The rows follow the order of the window's checks: order number, order date, order by,
    // amount. Among the dates, 31022024 fails as a day that does not exist, 01012150 for its year,
    // and tomorrow for lying after today; today's date lets the next check speak.
    const Step steps[] = {
        {"txtOrderNo", QString(), "Enter Order No Please .", "Regional Dorum Pelorin", nullptr},
        {"txtOrderNo", QStringLiteral("ord/1"), "Enter Order Date Please", "Regional Dorum Pelorin", nullptr},
        {"txtOrderDt", QStringLiteral("31022024"), "Invalid date. Enter date as dd/mm/yyyy.", "QEB", "txtOrderDt"},
        {"txtOrderDt", QStringLiteral("01012150"), "Enter Year In This Format Like Example : 1950/2001/2010 .", "Regional Dorum Pelorin", "txtOrderDt"},
        {"txtOrderDt", digits(this->today().addDays(1)), "Order Date Must Not Be Greater Than Current  Date", "Regional Dorum Pelorin", "txtOrderDt"},
        {"txtOrderDt", today, "Enter Order By Please .", "Regional Dorum Pelorin", nullptr},
        {"txtOrderBy", QStringLiteral("commissioner"), "Enter Refund Amount Please .", "Regional Dorum Pelorin", nullptr},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.message);
        // Date boxes are filled through typeDate() because of their mask. For the other boxes an
        // empty value means that nothing is typed and the box stays as it was.
        if (QLatin1String(step.box) == QLatin1String("txtOrderDt"))
            typeDate(step.box, step.value);
        else if (!step.value.isEmpty())
            type(step.box, step.value, Qt::Key_Tab);
        // Taken after the typing, so the check below counts what the press of Save brings up:
        // exactly one message, with no second one from a later check.
        const int before = m_messages.count();
        click("cmdSave");
        ASSERT_EQ(m_messages.count(), before + 1);
        EXPECT_EQ(m_messages.last().text, QLatin1String(step.message));
        EXPECT_EQ(m_messages.last().title, QLatin1String(step.title));
        if (step.focus) {
            EXPECT_EQ(focused(), child<QWidget>(step.focus));
        }
    }
    EXPECT_EQ(text("txtOrderNo"), QStringLiteral("ORD/1"));

    // The complaint cannot be stored: neither row stays, the typed values do.
    const auto stored = [this] {
        // Packs both row counts into one number: 0 means neither table has a row, 11 one in each,
        // 10 a refund without its complaint and 1 a complaint without its refund. A half-stored
        // pair can therefore not be mistaken for a full one.
        return count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund WHERE order_no = 'ORD/1'")) * 10 +
               count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE regn_no = 'DQ12  0001'"));
    };
    // Longer than the state code column of the complaint takes. The refund row goes in first and
    // the complaint fails after it, so a count of 0 shows that the refund was rolled back too.
    app::globals().strStateCode = QStringLiteral("TOOLONG");
    type("txtAmt", QStringLiteral("750"), Qt::Key_Tab);
    click("cmdSave");
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(text("txtAmt"), QStringLiteral("750"));

    // With the state code put right, Save is pressed again without typing anything. That it
    // succeeds proves the failed attempt left the order and the vehicle in the window intact.
    app::globals().strStateCode = QStringLiteral("DV");
    click("cmdSave");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Record saved successfully...... "));
    EXPECT_EQ(stored(), 11);
    EXPECT_EQ(text("txtReg"), QString());
    EXPECT_EQ(text("txtAmt"), QString());
    EXPECT_EQ(focused(), child("txtReg"));

    // The refund report of today lists it.
    open(new frmTaxRefundReport);
    // The report's dates are left as the window opens with them, and these must cover today for
    // the new refund to appear.
    click("cmdReport");
    ASSERT_EQ(m_previews.size(), 1u);
    // The vehicle also has a demo refund, entered five days ago. It is missing from this list
    // because the report goes by the day of entry, not by vehicle.
    EXPECT_EQ(column(shown(), "ORDER_NO"), QStringList{QStringLiteral("ORD/1")});
    EXPECT_EQ(column(shown(), "REFUND_AMT"), QStringList{QStringLiteral("750.00")});
}

// DQ12  0003 has an owner and a clearance, but the clearance has no start date. The look-up thus
// succeeds and shows an empty mask, while the order itself is complete, so nothing but the period
// stands in the way of the save.
TEST_F(Windows, RefundEntryRefusesAnEmptyPeriodAtTheDatabase)
{
    open(new FrmTaxrefund);
    type("txtReg", QStringLiteral("DQ12"));
    type("txtNo", QStringLiteral("3"));
    EXPECT_EQ(child<ui::MaskedDateBox>("txtFrom")->maskedText(), QStringLiteral("__/__/____"));
    type("txtOrderNo", QStringLiteral("X1"));
    typeDate("txtOrderDt", digits(today()));
    type("txtOrderBy", QStringLiteral("DTO"));
    type("txtAmt", QStringLiteral("10"));
    click("cmdSave");
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund WHERE order_no = 'X1'")), 0);
}

// A refund goes with the period of the vehicle looked up. After the registration boxes are
// edited or cleared, or after a save, Save still runs its checks for the vehicle looked up
// last, and then stores nothing, even where the table would take an empty period.
TEST_F(Windows, RefundEntryStoresNoRefundWithoutThePeriodLookedUp)
{
    // With the NOT NULL rules gone the table would accept a refund without a period. A refusal in
    // this test must then come from the program's own check and not from the database.
    exec(QStringLiteral("ALTER TABLE tpx_tax_refund ALTER COLUMN tax_fr DROP NOT NULL,"
                        " ALTER COLUMN tax_to DROP NOT NULL"));
    auto *window = open(new FrmTaxrefund);
    // Presses the button through the window, so that the box being left runs its leave check
    // first, as it does under a real mouse.
    const auto pressSave = [window] {
        qeb::test::clickThroughWindow(window->findChild<QPushButton *>(QStringLiteral("cmdSave")));
    };
    // Fills each order box with a valid value. The checks that come before the period then pass,
    // and a refusal can only be about the period.
    const auto order = [this](const QString &orderNo) {
        type("txtOrderNo", orderNo);
        typeDate("txtOrderDt", digits(today()));
        type("txtOrderBy", QStringLiteral("DTO"));
        type("txtAmt", QStringLiteral("10"));
    };
    const auto lookUp = [this](const char *number) {
        type("txtReg", QStringLiteral("DQ12"));
        type("txtNo", QString::fromLatin1(number));
    };
    // Counts both tables over all vehicles, so a row stored under a wrong or empty number would
    // show up as well.
    const auto rows = [this] {
        return count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund"))
               + count(QStringLiteral("SELECT count(*) FROM veh_black_list"));
    };
    // Presses Save and expects one critical message and no new row in either table. The ASSERT in
    // here leaves the lambda only, so the test goes on with its next case; the trace text tells
    // which case failed.
    const auto refused = [&](const char *why) {
        SCOPED_TRACE(why);
        const qint64 stored = rows();
        const int before = m_messages.count();
        pressSave();
        ASSERT_EQ(m_messages.count(), before + 1);
        EXPECT_EQ(m_messages.last().text, QStringLiteral("The tax paid period is empty: nothing is saved."));
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
        EXPECT_EQ(rows(), stored);
    };

    // A vehicle whose clearance has no start.
    lookUp("3");
    // Confirms the starting point: the look-up found the vehicle but brought no period. If the
    // demo row had one, the refusal below would test nothing.
    ASSERT_EQ(child<ui::MaskedDateBox>("txtFrom")->maskedText(), QStringLiteral("__/__/____"));
    order(QStringLiteral("X1"));
    refused("no period stored");

    // The series edited after the look-up, then straight into the order boxes.
    lookUp("1");
    ASSERT_EQ(child<ui::MaskedDateBox>("txtFrom")->maskedText(), QStringLiteral("01/01/2020"));
    // One key in the series box is enough. The period belongs to the vehicle looked up, so it is
    // emptied as soon as the number no longer names that vehicle, without waiting for another
    // look-up.
    child("txtReg")->setFocus();
    QTest::keyClick(child("txtReg"), Qt::Key_Backspace);
    EXPECT_EQ(child<ui::MaskedDateBox>("txtFrom")->maskedText(), QStringLiteral("__/__/____"));
    order(QStringLiteral("X2"));
    refused("series edited");

    // Cleared: the checks run first, as ever.
    lookUp("1");
    // Cancel empties the order boxes too, so the first complaint is about the order number. In a
    // window where no vehicle was ever found, Save would have stayed silent instead.
    click("cmdCancel");
    pressSave();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Order No Please ."));
    order(QStringLiteral("X3"));
    refused("cleared");

    // Looked up again, the vehicle is saved; a second order right after the save is not.
    lookUp("1");
    order(QStringLiteral("X4"));
    pressSave();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Record saved successfully...... "));
    // Looks for the vehicle and a filled start date in the same row, which proves that the refund
    // took the period of the latest look-up and not the emptied one from before.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund WHERE order_no = 'X4'"
                                   " AND regn_no = 'DQ12  0001' AND tax_fr IS NOT NULL")),
              1);
    // A look-up is good for one save. The order boxes are filled again here, but the period went
    // with the save, so a second refund needs the vehicle to be looked up again.
    order(QStringLiteral("X5"));
    refused("saved");
}

// The boxes treat their limits differently. Order number and order by accept more than their
// columns hold and leave the refusal to the database, whereas the amount box limits its length and
// characters while typing and has its value checked on Save.
TEST_F(Windows, RefundEntryTakesOnlyWhatItsColumnsStore)
{
    open(new FrmTaxrefund);
    type("txtReg", QStringLiteral("DQ12"));
    type("txtNo", QStringLiteral("1"));
    // The order's texts take any length; the amount box its column's digits.
    type("txtOrderNo", QString(40, QLatin1Char('7')));
    EXPECT_EQ(text("txtOrderNo"), QString(40, QLatin1Char('7')));
    typeDate("txtOrderDt", digits(today()));
    type("txtOrderBy", QString(120, QLatin1Char('D')));
    EXPECT_EQ(text("txtOrderBy"), QString(120, QLatin1Char('D')));
    type("txtAmt", QStringLiteral("12345678901234567890"));
    // Thirteen of the twenty digits stay: ten before the point, the point itself and two after it
    // make the longest amount the column can hold. The gateway's amountLength() gives the same 13.
    EXPECT_EQ(text("txtAmt"), QStringLiteral("1234567890123"));
    // A sign or a letter the box does not take; it says so at the box.
    type("txtAmt", QStringLiteral("-500"), Qt::Key_unknown);
    // The refused character is left out and the rest of the typing still counts, so -500 becomes
    // 500. NaN below consists of refused letters alone and leaves the box empty.
    EXPECT_EQ(text("txtAmt"), QStringLiteral("500"));
    type("txtAmt", QStringLiteral("NaN"), Qt::Key_unknown);
    EXPECT_EQ(text("txtAmt"), QString());
    EXPECT_EQ(ui::refusalSaid(child("txtAmt")),
              QStringLiteral("Only the digits 0 to 9 and the decimal point are taken here. \"N\" was not taken."));
    // Each of these gets past the box and fails on Save: 0 is not above 0, 0.004 would be stored
    // as 0.00, 12.345 has a third decimal, 1.2.3 uses allowed characters but is no number, and
    // 12345678901 has eleven digits before the point although it fits the box.
    for (const char *amount : {"0", "0.004", "12.345", "1.2.3", "12345678901"}) {
        type("txtAmt", QString::fromLatin1(amount));
        click("cmdSave");
        EXPECT_EQ(m_messages.last().text,
                  QStringLiteral("REFUND AMOUNT must be a number above 0, of at most 10 digits"
                                 " before the point and 2 after it."))
            << amount;
        EXPECT_EQ(focused(), child("txtAmt")) << amount;
    }
    // LIKE is used rather than the full forty digits, so that an order number cut to the column's
    // length would be found as well.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund WHERE order_no LIKE '777%'")),
              0);
    // An order number longer than its column is refused by the database: nothing is stored.
    type("txtAmt", QStringLiteral("0.01"));
    // The loop above left its messages behind. Starting from none lets the next check demand
    // exactly one message for the failed save.
    m_messages.clear();
    click("cmdSave");
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // 22001 is the SQLSTATE for a text too long for its column. Finding it in the message shows
    // that the database refused the row and that its error reached the clerk.
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("22001")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund WHERE order_no LIKE '777%'")),
              0);
    // Thirty characters for the order number and a hundred for order by are stored whole, together
    // with the smallest amount two decimals allow, 0.01.
    type("txtOrderNo", QString(30, QLatin1Char('7')));
    type("txtOrderBy", QString(100, QLatin1Char('D')));
    click("cmdSave");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Record saved successfully...... "));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_tax_refund WHERE order_no = ?"
                                   " AND refund_amt = 0.01"),
                    {QString(30, QLatin1Char('7'))}),
              1);
}

// The two options decide what the report asks for, and each enables its own boxes: optDate_REGN(0)
// the dates, optDate_REGN(1) the registration number. The window opens with the dates.
TEST_F(Windows, RefundReportByNumberAndModes)
{
    open(new frmTaxRefundReport);
    auto *number = child("txtRegnNo");
    EXPECT_FALSE(number->isEnabled());
    qeb::test::clickThroughWindow(child<QRadioButton>("optDate_REGN(1)"));
    EXPECT_TRUE(number->isEnabled());
    EXPECT_FALSE(child<QWidget>("DTPicker1")->isEnabled());
    QTest::keyClicks(number, QStringLiteral("dq12 9999"));
    click("cmdReport");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Record Found"));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Report on Tax Refund"));
    // Typed without its blanks the number is still the vehicle's.
    number->setText(QStringLiteral("dq120001"));
    click("cmdReport");
    ASSERT_EQ(m_previews.size(), 1u);
    // Going back to the dates empties the number, so a number typed earlier cannot linger in a box
    // that is no longer in use.
    qeb::test::clickThroughWindow(child<QRadioButton>("optDate_REGN(0)"));
    EXPECT_EQ(number->text(), QString());
}

// The window folds back to its entry size when the clerk moves into the number box, not when
// the focus only comes back to that box with the window (another window was in front).
TEST_F(Windows, TaxStatusFoldsOnlyWhenTheNumberBoxIsEntered)
{
    // extent() tells how far the window is unfolded: Entry shows the entry part, Status adds the
    // line saying that nothing was paid, and Receipt adds the receipt's boxes.
    open(new frmTaxStatus);
    auto *window = static_cast<frmTaxStatus *>(m_window.get());
    child<QRadioButton>("optArrTax")->setChecked(true);
    QLineEdit *number = child("txtRegNo");
    number->setText(QStringLiteral("DQ12  0001"));
    number->setFocus();
    // Alt+S from the box: the focus stays there.
    QTest::keyClick(number, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(300); // a mnemonic clicks after its short animation
    // Fatal, because the rest of the test compares against the unfolded state with the focus still
    // in the number box. If the shortcut moved the focus, the later focus changes would prove
    // something else.
    ASSERT_EQ(window->extent(), frmTaxStatus::Extent::Receipt);
    ASSERT_EQ(focused(), number);

    // Activating another window and returning gives the number box a focus event as well, with a
    // reason of its own. The window must not take it for the clerk entering the box, or each
    // switch between programs would hide the receipt being read.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(window);
    ASSERT_EQ(focused(), number);
    EXPECT_EQ(window->extent(), frmTaxStatus::Extent::Receipt);
    EXPECT_TRUE(child<QLabel>("lblClearTo")->isVisible());

    // The focus now goes to another control of the same window and back, which is a real entry
    // into the box, and the window folds.
    child<QPushButton>("cmdShow")->setFocus();
    number->setFocus();
    EXPECT_EQ(window->extent(), frmTaxStatus::Extent::Entry);
}

// The result of a check has three forms: a receipt in its boxes, a status line when there is no
// paid receipt to show, or a message box with the window folded when the vehicle is not listed for
// arrears at all.
TEST_F(Windows, TaxStatusAnswersEachCheck)
{
    open(new frmTaxStatus);
    auto *window = static_cast<frmTaxStatus *>(m_window.get());
    click("cmdShow");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Registration Number"));

    struct Case
    {
        const char *option;
        const char *regn;
        const char *clearLine;
        const char *status; ///< the status line; empty: the receipt row shows
        const char *receipt;
    };
    // The rows share one window and their order matters: a receipt comes first, so each status row
    // can check that the last receipt is still in the hidden boxes. The blank after "Till:" is
    // what clearedTill() returns for a vehicle without a clearance date.
    const Case cases[] = {
        {"optArrTax", " DQ12  0001 ", "Tax is cleared Till:31-Dec-2040", "", "TQ120001"},
        {"optArrTax", "DQ12  0004", "Tax is cleared Till:31-Mar-2040", "ARREAR TAX NOT PAID", nullptr},
        {"optAddArrTax", "DQ12  0001", "Tax is cleared Till:31-Dec-2040", "", "AQ120001"},
        {"optAddArrTax", "DQ12  0005", "Tax is cleared Till: ", "ARREAR ON ADDITIONAL TAX NOT PAID", nullptr},
        {"optLifeTime", "DQ12  0005", "Tax is cleared Till: ", "", "LQ120003"},
        {"optLifeTime", "DQ12  0002", "Tax is cleared Till: ", "DIFF. ON ONE TIME AND LIFETIME TAX NOT PAID.", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.option) + c.regn);
        child<QRadioButton>(c.option)->setChecked(true);
        child("txtRegNo")->setText(QString::fromLatin1(c.regn));
        click("cmdShow");
        EXPECT_EQ(label("lblClearTo"), QLatin1String(c.clearLine));
        if (c.receipt) {
            EXPECT_EQ(window->extent(), frmTaxStatus::Extent::Receipt);
            EXPECT_EQ(text("txtRcptNo"), QLatin1String(c.receipt));
        } else {
            EXPECT_EQ(window->extent(), frmTaxStatus::Extent::Status);
            EXPECT_EQ(label("lblNotStatus"), QLatin1String(c.status));
            // The last receipt stays in its hidden boxes.
            EXPECT_FALSE(text("txtRcptNo").isEmpty());
        }
    }
    // The cashier of LQ120003, the last receipt found. The row after it found none, so the hidden
    // boxes still hold the earlier values, this one included.
    EXPECT_EQ(text("txtUserName"), QStringLiteral("CASHIER2"));

    // A vehicle not listed for arrears: a message box, the window collapsed.
    child<QRadioButton>("optArrTax")->setChecked(true);
    // This vehicle has no arrear row at all. DQ12  0004 in the table above has one, but unpaid,
    // and gets the status line instead of a message box.
    child("txtRegNo")->setText(QStringLiteral("DQ12  0002"));
    click("cmdShow");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("ARREAR TAX NOT PAID"));
    EXPECT_EQ(window->extent(), frmTaxStatus::Extent::Entry);
    EXPECT_FALSE(child<QLabel>("lblClearTo")->isVisible());
    EXPECT_EQ(focused(), child("txtRegNo"));
    // The number comes back selected, so the next one typed replaces it without any deleting.
    EXPECT_EQ(child("txtRegNo")->selectedText(), QStringLiteral("DQ12  0002"));
}

// A paid receipt whose other columns are empty shows them empty in each check: no blank, no 0
// in their place, and no error that would hide the receipt.
TEST_F(Windows, TaxStatusShowsAnEmptyColumnAsAnEmptyBox)
{
    open(new frmTaxStatus);
    auto *window = static_cast<frmTaxStatus *>(m_window.get());
    // Each row names one check, a vehicle with a paid receipt and the UPDATE that empties the
    // other columns. The UPDATE finds its row by receipt number, which is why a row that empties
    // the number as well can be run once only.
    const struct
    {
        const char *option;
        const char *regn;
        const char *receipt;
        const char *empty; ///< the statement that empties the receipt's other columns
        const char *shown; ///< the receipt number shown then
    } cases[] = {
        {"optArrTax", "DQ12  0001", "TQ120001",
         "UPDATE tpx_tax_arrear SET receipt_dt = NULL, amount = NULL, service_fee = NULL,"
         " usr_cd = NULL WHERE receipt_no = 'TQ120001'", "TQ120001"},
        // A row of the miscellaneous account is a paid receipt, its number empty or not.
        {"optAddArrTax", "DQ12  0001", "AQ120001",
         "UPDATE tpx_misc_account SET receipt_no = NULL, receipt_dt = NULL, amnt = NULL,"
         " service_fee = NULL, usr_cd = NULL WHERE receipt_no = 'AQ120001'", ""},
        {"optLifeTime", "DQ12  0005", "LQ120003",
         "UPDATE tpx_misc_account SET receipt_dt = NULL, amnt = NULL, service_fee = NULL,"
         " usr_cd = NULL WHERE receipt_no = 'LQ120003'", "LQ120003"},
    };
    // Selects the check, enters the number and presses Show. It runs twice for each row, before
    // and after the columns are emptied, with the same steps both times.
    const auto show = [this](const char *option, const char *regn) {
        auto *button = child<QRadioButton>(option);
        qeb::test::clickThroughWindow(button);
        type("txtRegNo", QString::fromLatin1(regn), Qt::Key_unknown);
        click("cmdShow");
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        // The boxes hold the receipt's values first, so the empty ones must be put there.
        show(c.option, c.regn);
        ASSERT_EQ(text("txtRcptNo"), QLatin1String(c.receipt));
        // Without a value in the box beforehand, an empty box afterwards could simply be one that
        // was never filled.
        ASSERT_FALSE(text("txtServiceFee").isEmpty());
        exec(QString::fromLatin1(c.empty));
        m_messages.clear();
        show(c.option, c.regn);
        // No message at all: an empty column must be neither reported as an error nor taken for an
        // unpaid tax.
        EXPECT_EQ(messageTexts(), QStringList());
        EXPECT_EQ(window->extent(), frmTaxStatus::Extent::Receipt);
        EXPECT_EQ(text("txtRcptNo"), QLatin1String(c.shown));
        for (const char *box : {"txtRcptDt", "txtAmount", "txtServiceFee", "txtUserName"})
            EXPECT_EQ(text(box), QString()) << box;
    }
}

// The status, the receipt checks and the lifetime-tax query put each text into its box or
// label as stored, blanks around it included.
TEST_F(Windows, LookUpsShowTextsAsStored)
{
    // The blanks are written straight into the tables, before and after some texts and only after
    // others. Code that trims on either side would change at least one of the boxes read below.
    exec(QStringLiteral("UPDATE tpx_tax_arrear SET usr_cd = ' CASHIER1 ' WHERE receipt_no = 'TQ120001'"));
    exec(QStringLiteral("UPDATE tpx_misc_account SET name = ' REFUND ONE ', usr_cd = 'CASHIER1  '"
                        " WHERE receipt_no = 'LQ120001'"));
    open(new frmTaxStatus);
    child<QRadioButton>("optArrTax")->setChecked(true);
    child("txtRegNo")->setText(QStringLiteral("DQ12  0001"));
    click("cmdShow");
    EXPECT_EQ(text("txtRcptNo"), QStringLiteral("TQ120001"));
    EXPECT_EQ(text("txtUserName"), QStringLiteral(" CASHIER1 "));

    open(new ReceiptCheckWindow(QStringLiteral("frmArTaxRcptChk"),
                                RoadTaxReceiptGateway::Desk::ArrearTax));
    QTest::keyClicks(child("txtRcptNo"), QStringLiteral("TQ120001"));
    click("cmdShow");
    EXPECT_EQ(text("txtCashierCD"), QStringLiteral(" CASHIER1 "));

    open(new ReceiptCheckWindow(QStringLiteral("frmRcptChkDifOTLTT"),
                                RoadTaxReceiptGateway::Desk::Lifetime));
    QTest::keyClicks(child("txtRcptNo"), QStringLiteral("LQ120001"));
    click("cmdShow");
    EXPECT_EQ(text("txtName"), QStringLiteral(" REFUND ONE "));
    EXPECT_EQ(text("txtUser"), QStringLiteral("CASHIER1  "));

    open(new frmQryOnLTT);
    QTest::keyClicks(child("txtRcptNo"), QStringLiteral("LQ120001"));
    click("cmdSearch");
    EXPECT_EQ(label("lblRecptNo"), QStringLiteral("LQ120001"));
    EXPECT_EQ(label("lblCollBy"), QStringLiteral("CASHIER1  "));
}

// One look-up in a receipt check window. The value is typed into the receipt box, or split at the
// bar for the series and number boxes; the pairs at the end name the boxes to read and their
// expected texts, and stay empty when nothing is found.
struct CheckCase
{
    const char *window;
    bool byReceipt;
    const char *value; ///< the receipt, or series|number
    const char *message; ///< empty: found
    std::vector<std::pair<const char *, const char *>> boxes;
};

TEST_F(Windows, ReceiptChecksByReceiptAndByNumber)
{
    // Windows differ in how they report a miss. For the lifetime check AQ120001 exists but belongs
    // to another tax, so the vehicle "has not paid lifetime Tax", while LQ129999 does not exist at
    // all and gives "No data found.".
    const CheckCase cases[] = {
        {"frmArTaxRcptChk", true, "", "Input Arrear Tax receipt no.", {}},
        {"frmArTaxRcptChk", true, " tq120001 ", "",
         {{"txtrecno", "TQ120001"}, {"txtrecdate", "05-Oct-1999"}, {"txtamount", "1200"},
          {"txtpenalty", "120"}, {"txtfr", "01-Jan-1998"}, {"txtCashierCD", "CASHIER1"}}},
        {"frmArTaxRcptChk", true, "TQ120004", "There Is No Such Record.", {}},
        // What the paper shows: the stored text behind the printed mark.
        {"frmArTaxRcptChk", true, "gatq120001", "", {{"txtrecno", "TQ120001"}}},
        {"frmArTaxRcptChk", true, "GACB0200000042", "", {{"txtrecno", "CB0200000042"}}},
        // A short number is the vehicle's number, filled with zeros.
        {"frmArTaxRcptChk", false, "dq12|4", "", {{"txtRegnNo", "DQ12  0004"}}},
        // Blanks typed around the series do not count.
        {"frmArTaxRcptChk", false, " dq12|4", "", {{"txtRegnNo", "DQ12  0004"}}},
        {"frmArTaxRcptChk", false, "dq12|9", "There Is No Such Record.", {}},
        // The cancelled receipt: a blank for the receipt and the cashier, 0 amounts, its
        // empty date an empty box, the period kept.
        {"frmArTaxRcptChk", false, "dq12|0004", "",
         {{"txtrecno", " "}, {"txtCashierCD", " "}, {"txtamount", "0"}, {"txtpenalty", "0"},
          {"txtservicefee", "0"}, {"txtrecdate", ""}, {"txtto", "31-Dec-1998"},
          {"txtRegnNo", "DQ12  0004"}}},
        {"frmArTaxRcptChk", false, "|4", "Input Regn. no. series.", {}},
        {"frmArTaxRcptChk", false, "DQ12|", "Input Regn. no. digits.", {}},
        {"frmRcptChkDifOTLTT", true, "", "Input Arrear Tax receipt no.", {}},
        {"frmRcptChkDifOTLTT", true, "LQ120001", "",
         {{"txtno", "LQ120001"}, {"txtName", "REFUND ONE"}, {"txtRegDt", "10.01.1995"},
          {"txtAmount", "1000.4"}}},
        {"frmRcptChkDifOTLTT", true, "AQ120001", "This vehicle has not paid lifetime Tax.", {}},
        {"frmRcptChkDifOTLTT", false, "DQ12|0001", "", {{"txtno", "LQ120001"}}},
        {"frmRcptChkDifOTLTT", false, "DQ12|0004", "This vehicle has not paid lifetime Tax.", {}},
        {"frmRcptChkDifOTLTT", true, "LQ129999", "No data found.", {}},
        {"frmRcptChkArATAX", true, "", "Input receipt no.", {}},
        {"frmRcptChkArATAX", true, "LQ120001", "No data found.", {}},
        {"frmRcptChkArATAX", true, "AQ120002", "",
         {{"txtno", "AQ120002"}, {"txtName", ""}, {"txtPenalty", ""}, {"txtRegDt", "01.01.1997"}}},
        {"frmRcptChkArATAX", false, "DQ12|0001", "", {{"txtno", "AQ120001"}, {"txtUser", "CASHIER1"}}},
        // Receipts of a long book number print as stored, up to the column's 15 characters.
        {"frmRcptChkDifOTLTT", true, "CB0200000000043", "", {{"txtno", "CB0200000000043"}}},
        {"frmRcptChkArATAX", true, "CB0200000000044", "", {{"txtno", "CB0200000000044"}}},
    };
    // Receipts of a long book number, whose printed form is longer than ten characters.
    exec(QStringLiteral("INSERT INTO tpx_tax_arrear (reg_no, receipt_no, receipt_dt, amount,"
                        " switch) VALUES ('DQ12  0099', 'CB0200000042', current_date, 10, 'P')"));
    // Stored before the loop because the last two rows look these receipts up. Each number is 15
    // characters long, two letters and 13 digits, and has to pass through box and query without
    // being cut.
    exec(QStringLiteral("INSERT INTO tpx_misc_account (reg_no, receipt_no, receipt_dt, amnt,"
                        " usr_cd, tax_mode) VALUES"
                        " ('DQ12  0098', 'CB0200000000043', current_date, 10, 'CASHIER1', 'L'),"
                        " ('DQ12  0097', 'CB0200000000044', current_date, 10, 'CASHIER1', 'A')"));
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.value);
        const QString name = QString::fromLatin1(c.window);
        // A fresh window for each row, so no result of an earlier look-up can fill a box checked
        // here. The name picks the desk, which decides the tax whose receipts are searched:
        // arrear, additional, and lifetime for the name that is left.
        open(new ReceiptCheckWindow(name, name == QLatin1String("frmArTaxRcptChk")
                                              ? RoadTaxReceiptGateway::Desk::ArrearTax
                                          : name == QLatin1String("frmRcptChkArATAX")
                                              ? RoadTaxReceiptGateway::Desk::AdditionalTax
                                              : RoadTaxReceiptGateway::Desk::Lifetime));
        // The window opens ready for a receipt number, so the other option needs pressing only for
        // look-ups by vehicle.
        if (!c.byReceipt)
            qeb::test::clickThroughWindow(child<QRadioButton>("optCheckBy(1)"));
        const QString value = QString::fromLatin1(c.value);
        if (c.byReceipt) {
            QTest::keyClicks(child("txtRcptNo"), value);
        } else {
            // section() splits at the bar: "dq12|4" gives dq12 and 4, "|4" an empty series and
            // "DQ12|" an empty number. An empty part types nothing, which leads to the two
            // refusals about missing input.
            QTest::keyClicks(child("txtRegSrs"), value.section(QLatin1Char('|'), 0, 0));
            QTest::keyClicks(child("txtRegNum"), value.section(QLatin1Char('|'), 1, 1));
        }
        const int before = m_messages.count();
        click("cmdShow");
        // An empty expected text means that the look-up succeeds; then not even an information box
        // may appear.
        if (*c.message) {
            ASSERT_EQ(m_messages.count(), before + 1);
            EXPECT_EQ(m_messages.last().text, QLatin1String(c.message));
            EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
        } else {
            EXPECT_EQ(m_messages.count(), before);
        }
        for (const auto &[box, expected] : c.boxes)
            EXPECT_EQ(text(box), QLatin1String(expected)) << box;
    }
}

// The two receipt checks without keys of their own move on by Enter from the entry boxes only;
// the arrear check's rows start with the vehicle and its cashier.
TEST_F(Windows, ReceiptChecksEnterAndTheArrearRows)
{
    open(new ReceiptCheckWindow(QStringLiteral("frmRcptChkArATAX"),
                                RoadTaxReceiptGateway::Desk::AdditionalTax));
    auto *option = child<QRadioButton>("optCheckBy(0)");
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Return);
    EXPECT_EQ(focused(), option);
    child("txtRcptNo")->setFocus();
    QTest::keyClick(child("txtRcptNo"), Qt::Key_Return);
    EXPECT_NE(focused(), child("txtRcptNo"));

    open(new ReceiptCheckWindow(QStringLiteral("frmArTaxRcptChk"),
                                RoadTaxReceiptGateway::Desk::ArrearTax));
    QWidget *regn = child("txtRegnNo");
    QWidget *receipt = child("txtrecno");
    QWidget *amount = child("txtamount");
    // Both positions are mapped to the window first. y() alone is relative to a widget's own
    // parent, so boxes in different frames could not be compared with it.
    EXPECT_LT(regn->mapTo(m_window.get(), QPoint()).y(), receipt->mapTo(m_window.get(), QPoint()).y());
    EXPECT_LT(receipt->mapTo(m_window.get(), QPoint()).y(), amount->mapTo(m_window.get(), QPoint()).y());
}

// The options clear what was typed but not what was found, so the last receipt can still be read
// while the clerk prepares the next look-up.
TEST_F(Windows, ReceiptCheckOptionsEmptyTheEntryAndKeepTheResult)
{
    open(ui::WindowRegistry::instance().showModeless(QStringLiteral("frmArTaxRcptChk")));
    QTest::keyClicks(child("txtRcptNo"), QStringLiteral("TQ120001"));
    click("cmdShow");
    // Choosing the vehicle option hides the receipt box and puts the focus straight into the
    // series box, ready for typing.
    qeb::test::clickThroughWindow(child<QRadioButton>("optCheckBy(1)"));
    EXPECT_FALSE(child("txtRcptNo")->isVisible());
    EXPECT_EQ(focused(), child("txtRegSrs"));
    qeb::test::clickThroughWindow(child<QRadioButton>("optCheckBy(0)"));
    EXPECT_EQ(text("txtRcptNo"), QString());
    // txtRcptNo is the entry box and txtrecno the result box, two controls with similar names.
    // Only the first was emptied by the change of option.
    EXPECT_EQ(text("txtrecno"), QStringLiteral("TQ120001"));
    // Only this check closes on Esc.
    QTest::keyClick(child("txtRcptNo"), Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(Windows, LifetimeQueryByReceiptAndShortNumber)
{
    open(new frmQryOnLTT);
    EXPECT_TRUE(child<QWidget>("frameRecpt")->isVisible());
    click("cmdSearch");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Either input Regn. No. or Receipt No."));
    // An existing receipt, but one for additional tax. This query covers lifetime receipts alone,
    // so it must answer as if there were none.
    QTest::keyClicks(child("txtRcptNo"), QStringLiteral("aq120001"));
    click("cmdSearch");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No record found."));

    // Cancel also changes what is asked for: the frame for the registration number takes the place
    // of the one for the receipt.
    click("cmdCancel");
    EXPECT_TRUE(child<QWidget>("frameRegn")->isVisible());
    EXPECT_FALSE(child<QWidget>("frameRecpt")->isVisible());
    // A key on the option goes into its box, Esc as well.
    for (const Qt::Key key : {Qt::Key_D, Qt::Key_Escape}) {
        child<QRadioButton>("optRegRecNo(0)")->setFocus();
        QTest::keyClick(child<QRadioButton>("optRegRecNo(0)"), key);
        EXPECT_EQ(focused(), child("txtRegnSr"));
    }
    // Esc was one of the keys sent to the option. It moved the focus into the box like any other
    // key and did not close the window.
    EXPECT_TRUE(m_window->isVisible());
    QTest::keyClicks(child("txtRegnSr"), QStringLiteral("dq12x"));
    QTest::keyClicks(child("txtRegnNo"), QStringLiteral("0006"));
    click("cmdSearch");
    // The typed parts make the key "DQ12X 0006", with the series filled to six characters, but the
    // receipt is stored under the shorter DQ12X0006. The query has to match both forms, and the
    // label shows the stored one.
    EXPECT_EQ(label("lblRecptNo"), QStringLiteral("LQ120002"));
    EXPECT_EQ(label("lblRegNo"), QStringLiteral("DQ12X0006"));
    EXPECT_EQ(label("lblRegDate"), QStringLiteral("10.06.1995 09:30:00"));
    EXPECT_EQ(label("lblPenaltyAmt"), QStringLiteral("0"));
    EXPECT_EQ(label("lblTotAmt"), QStringLiteral("790.3"));

    // A vehicle stored without a series is found by its number alone.
    exec(QStringLiteral("INSERT INTO owner (regn_no, regn_dt, o_name)"
                        " VALUES ('      0012', DATE '1996-01-02', 'NO SERIES')"));
    exec(QStringLiteral("INSERT INTO tpx_misc_account (receipt_no, usr_cd, reg_no, receipt_dt,"
                        " amnt, pnlty, service_fee, tax_mode) VALUES"
                        " ('LQ120009', 'CASHIER1', '      0012', DATE '1999-09-03', 500, 0, 40, 'L')"));
    // With the series empty, the key is six blanks followed by the number filled to four digits,
    // so 12 becomes "      0012". The window must not insist on a series here.
    child<QLineEdit>("txtRegnSr")->clear();
    child<QLineEdit>("txtRegnNo")->setText(QStringLiteral("12"));
    click("cmdSearch");
    EXPECT_EQ(label("lblRecptNo"), QStringLiteral("LQ120009"));
    EXPECT_EQ(label("lblOwner"), QStringLiteral("NO SERIES"));
}

// Enter on an option goes into that option's box, as any key there does, and stays on an option
// whose box is hidden; Enter in a box moves on.
TEST_F(Windows, LifetimeQueryEnterOnAnOptionGoesIntoItsBox)
{
    open(new frmQryOnLTT);
    auto *byReceipt = child<QRadioButton>("optRegRecNo(1)");
    auto *byRegn = child<QRadioButton>("optRegRecNo(0)");
    byReceipt->setFocus();
    QTest::keyClick(byReceipt, Qt::Key_Return);
    EXPECT_EQ(focused(), child("txtRcptNo"));
    // A refused search leaves the focus on the registration option, its box hidden.
    click("cmdSearch");
    // Confirms the odd state the next loop needs: the focus is on the registration option while
    // the receipt frame is the one showing. Moving into the hidden box would leave the clerk
    // typing where nothing can be seen.
    ASSERT_EQ(focused(), byRegn);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_D}) {
        QTest::keyClick(byRegn, key);
        EXPECT_EQ(focused(), byRegn);
    }
    // The keys pressed on the option did not stray into the visible receipt box either.
    EXPECT_EQ(text("txtRcptNo"), QString());

    // Cancel brings up the registration frame, so the same key on the same option now has a
    // visible box to go to. Key_Enter is the key of the number pad, Key_Return the main one; both
    // have to work.
    click("cmdCancel");
    byRegn->setFocus();
    QTest::keyClick(byRegn, Qt::Key_Enter);
    EXPECT_EQ(focused(), child("txtRegnSr"));
    QTest::keyClick(child("txtRegnSr"), Qt::Key_Return);
    EXPECT_EQ(focused(), child("txtRegnNo"));
}

TEST_F(Windows, CancelledTokenWindowsListTheirLines)
{
    open(new frmCanlRcpt);
    child<ui::DatePicker>("DTPicker1")->setDate(QDate(1999, 5, 1));
    child<ui::DatePicker>("DTPicker2")->setDate(QDate(1999, 5, 2));
    click("cmdSearch");
    auto *list = child<ui::ReportListView>("ListView1");
    // Two lines of DQ12  0001 and three of DQ12  0003, the vehicles with more than one cancelled
    // token in these two days. Fatal, as the checks below read single rows of the list.
    ASSERT_EQ(list->topLevelItemCount(), 5);
    EXPECT_EQ(label("lblTot"), QStringLiteral("5"));
    EXPECT_EQ(list->text(4, 9), QStringLiteral("02.05.1999 17:45:00"));
    // The amount column sorts as text: 100 before 20.
    list->header()->sectionClicked(1);
    EXPECT_EQ(list->text(0, 1), QStringLiteral("100"));
    EXPECT_EQ(list->text(1, 1), QStringLiteral("20"));
    // Neither window has keys of its own.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());

    open(new frmMonitorTaxCancel);
    EXPECT_EQ(child<ui::DatePicker>("DTPicker1")->date(), today());
    child<ui::DatePicker>("DTPicker1")->setDate(QDate(1999, 3, 1));
    child<ui::DatePicker>("DTPicker2")->setDate(QDate(1999, 3, 1));
    click("cmdShow");
    auto *monitor = child<ui::ReportListView>("ListView1");
    // Its lines come in no order the window sets: each vehicle with the day its tax was paid
    // again within sixty days, or a blank.
    QStringList lines;
    for (int i = 0; i < monitor->topLevelItemCount(); ++i)
        lines << monitor->text(i, 0) + QLatin1Char('|') + monitor->text(i, 3);
    // Sorting both sides the same way lets the lines be compared although the window promises no
    // order.
    lines.sort();
    // The tokens were cancelled on 1 March 1999, and 30 April is the sixtieth day after it, still
    // within the limit. DQ12  0012 was not paid again in time and shows a single blank, not an
    // empty cell.
    EXPECT_EQ(lines, QStringList({"DQ12  0011|30.04.1999", "DQ12  0012| ",
                                  "DQ12  0013|01.03.1999"}));
    QTest::keyClick(monitor, Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
}

// The month appears as a name, as in 05-Mar-1999 in an English locale, so day and month cannot be
// confused.
TEST_F(Windows, TaxRefundReportShowsMonthNames)
{
    open(new frmTaxRefundReport);
    for (const char *name : {"DTPicker1", "DTPicker2"})
        EXPECT_EQ(child<ui::DatePicker>(name)->displayFormat(), QStringLiteral("dd-MMM-yyyy")) << name;
}

// Neither Esc nor Enter does anything in the date boxes: Esc must not close the window, and Enter
// must not move the focus on. Both pickers are tried, since each gets its keys directly.
TEST_F(Windows, TaxPendingClosesOnlyWithItsFrameAndShowsMonthNames)
{
    open(new frmTaxPending);
    for (const char *name : {"DTPicker1", "dtpToDt"}) {
        auto *picker = child<ui::DatePicker>(name);
        EXPECT_EQ(picker->displayFormat(), QStringLiteral("dd-MMM-yyyy")) << name;
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Escape);
        EXPECT_TRUE(m_window->isVisible()) << name;
        QTest::keyClick(picker, Qt::Key_Return);
        EXPECT_EQ(focused(), picker) << name;
    }
}

// Entering the start date starts a new search; the focus only coming back to it with the
// window (another window was in front) leaves what is shown.
TEST_F(Windows, ClearanceDetailsEmptyOnlyWhenTheStartDateIsEntered)
{
    open(new frmTaxClear);
    auto *from = child<ui::DatePicker>("mskOpDt");
    auto *number = child<QComboBox>("cboRegNo");
    from->setDate(QDate(1999, 6, 1));
    child<ui::DatePicker>("mskOpDt1")->setDate(QDate(1999, 6, 30));
    // The start date is entered before the number is added. Entering it empties the number and the
    // details, so done the other way round it would wipe the item this test needs.
    from->setFocus();
    number->addItem(QStringLiteral("DQ12  0021"));
    number->setCurrentIndex(0);
    // The search, pressed, takes the focus to its button; the start date is given the focus
    // while another window is in front, so it takes it only as the window comes back.
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSearch"));
    ASSERT_EQ(text("txtAmt"), QStringLiteral("500"));

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // While its window is inactive, the picker only becomes the widget that will have the focus.
    // The focus event follows when the window is activated, with the window as its reason, and
    // must not count as entering the date.
    from->setFocus();
    QApplication::setActiveWindow(m_window.get());
    ASSERT_EQ(focused(), from);
    EXPECT_EQ(number->currentText(), QStringLiteral("DQ12  0021"));
    EXPECT_EQ(text("txtAmt"), QStringLiteral("500"));

    // Now the focus leaves and returns within the window. This is a real entry, and it empties
    // both the number and the details found for it.
    number->setFocus();
    from->setFocus();
    EXPECT_EQ(number->currentText(), QString());
    EXPECT_EQ(text("txtAmt"), QString());
}

// Details and number must belong together, because Print uses what the window shows. Each way of
// changing the number is tried: typing in it, setting another one and searching without result.
// Print is disabled whenever no details are shown.
TEST_F(Windows, ClearanceDetailsNeverKeepAnotherVehiclesDetails)
{
    open(new frmTaxClear);
    auto *from = child<ui::DatePicker>("mskOpDt");
    auto *to = child<ui::DatePicker>("mskOpDt1");
    auto *number = child<QComboBox>("cboRegNo");
    auto *print = child<QPushButton>("cmdPrint");
    EXPECT_FALSE(print->isEnabled());
    from->setDate(QDate(1999, 6, 1));
    to->setDate(QDate(1999, 6, 30));
    to->setFocus();
    // Leaving the end date builds the list of numbers with a remark in the range. Here it holds
    // the one vehicle that has any in June 1999.
    QTest::keyClick(to, Qt::Key_Tab);
    ASSERT_EQ(number->count(), 1);
    EXPECT_EQ(number->itemText(0), QStringLiteral("DQ12  0021"));

    // The list is filled, but nothing is chosen from it yet, and Search refuses instead of taking
    // the first number.
    click("cmdSearch");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter date range or select registration no "));
    number->setCurrentIndex(0);
    click("cmdSearch");
    EXPECT_EQ(text("txtRemark"), QStringLiteral("EXEMPTED BY ORDER 12"));
    EXPECT_EQ(text("txtAmt"), QStringLiteral("500"));
    EXPECT_TRUE(print->isEnabled());
    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 1u);
    // Its two clearances of the range: the details printed twice, the same texts each time.
    EXPECT_EQ(column(shown(), "Label4"),
              QStringList({QStringLiteral("DQ12  0021"), QStringLiteral("DQ12  0021")}));
    EXPECT_EQ(column(shown(), "Label14"), QStringList({QStringLiteral("EXEMPTED BY ORDER 12"),
                                                       QStringLiteral("EXEMPTED BY ORDER 12")}));

    // Another number typed after the search: nothing of the vehicle shown stays to be printed
    // under it.
    number->setFocus();
    // End puts the cursor behind the last character and Backspace removes it, turning "DQ12  0021"
    // into "DQ12  002". That single edit is enough to empty the details and to disable Print.
    QTest::keyClick(number, Qt::Key_End);
    QTest::keyClick(number, Qt::Key_Backspace);
    EXPECT_EQ(number->currentText(), QStringLiteral("DQ12  002"));
    EXPECT_EQ(text("txtRemark"), QString());
    EXPECT_EQ(text("txtAmt"), QString());
    EXPECT_FALSE(print->isEnabled());

    // A number without entries in the range leaves nothing of the last vehicle.
    number->setEditText(QStringLiteral("dq12  0001"));
    EXPECT_EQ(number->currentText(), QStringLiteral("DQ12  0001"));
    // The number is complete and exists elsewhere in the tables, but has no clearance entered in
    // June 1999. The empty result must not bring back the earlier details.
    click("cmdSearch");
    EXPECT_EQ(text("txtRemark"), QString());
    EXPECT_EQ(text("txtAmt"), QString());
    EXPECT_FALSE(print->isEnabled());

    // Exit leaves the end date as any other control does: the list is built for it first.
    number->clear();
    // The list was emptied just before, so the one entry found afterwards can only come from the
    // end date's leave check, which ran before Exit did its work.
    to->setFocus();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdExit"));
    EXPECT_EQ(number->count(), 1);
}

TEST_F(Windows, RoadTaxReportRefusesAndFillsTheToDate)
{
    open(new frmRDTax);
    click("cmdRpt");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Input registration no. series."));
    EXPECT_EQ(focused(), child("txtRegSr"));
    // The window opens asking for a registration number, hence the first refusal. This option
    // changes to the dates and disables the frame of the number, whose checks then no longer
    // apply.
    qeb::test::clickThroughWindow(child<QRadioButton>("optSearchOpt(1)"));
    EXPECT_FALSE(child<QWidget>("FrameRegn")->isEnabled());
    struct Case
    {
        QString from;
        QString to;
        const char *message;
        const char *focus;
    };
    // The From date is checked completely before the To date. 3102 is an unfinished date, 0504199
    // lacks the last digit of its year, and 05041999 is a valid day but lies before the 6 April
    // given as From.
    const Case cases[] = {
        {QString(), QString(), "Date From can not be left blank.", "mskFromDate"},
        {QStringLiteral("3102"), QString(), "Invalid date.", "mskFromDate"},
        {digits(today().addDays(1)), QString(), "Future date not accepted.", "mskFromDate"},
        {QStringLiteral("06041999"), QStringLiteral("0504199"), "Invalid date.", "mskToDate"},
        {QStringLiteral("06041999"), QStringLiteral("05041999"), "To date can not be less than from date.", "mskToDate"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        typeDate("mskFromDate", c.from);
        typeDate("mskToDate", c.to);
        click("cmdRpt");
        EXPECT_EQ(m_messages.last().text, QLatin1String(c.message));
        EXPECT_EQ(focused(), child<QWidget>(c.focus));
    }
    EXPECT_TRUE(m_previews.empty());
    typeDate("mskFromDate", QStringLiteral("05041999"));
    // An empty To date is no error: the window fills in today and uses it, as the box and the
    // printed criteria show below. An unfinished To date, by contrast, was refused above.
    typeDate("mskToDate", QString());
    // The blanks around the user id are dropped before the search; the printed criteria show it
    // without them, and the one line of CLERK1 is found.
    child<QComboBox>("cboUser")->setEditText(QStringLiteral(" CLERK1 "));
    click("cmdRpt");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(child<ui::MaskedDateBox>("mskToDate")->date(), today());
    EXPECT_EQ(printed(shown(), "lblRepCriteria"),
              QStringLiteral("REPORT CRITERIA :\r\nDate: From-05/04/1999 To-%1\r\nUserID:-CLERK1")
                  .arg(today().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(printed(shown(), "lblTot"), QStringLiteral("1"));
}

/// One refusal of a statement window's button.
struct Refusal
{
    QString from;
    QString to;
    const char *cashier; ///< nullptr: none chosen
    const char *message;
    const char *title;
    const char *focus;
};

// Shared by the three cashier statements. They all have a To date and a cashier box of the same
// names, while the name of the start date box and of the button differ and are handed to walk().
class StatementChecks : public Windows
{
protected:
    // Runs the refusals in the order given and in one window. The order counts: the box focused by
    // one refusal is where the next press starts, so its leave check may speak first. Each press
    // must bring exactly one message, and none of them a preview.
    void walk(const char *button, const char *fromBox, const std::vector<Refusal> &refusals)
    {
        for (const Refusal &r : refusals) {
            SCOPED_TRACE(r.message);
            // Typed without moving the focus, which stays where the last refusal put it: the
            // press runs the leave check of the box it is in, and then the button's own checks.
            enterDate(fromBox, r.from);
            enterDate("mskToDate", r.to);
            auto *cashier = child<QComboBox>("cboCashier");
            // A null cashier means that no entry is chosen. The index has to be set back to -1
            // explicitly, as the choice of an earlier row would otherwise remain.
            if (r.cashier)
                cashier->setCurrentText(QString::fromLatin1(r.cashier));
            else
                cashier->setCurrentIndex(-1);
            const int before = m_messages.count();
            qeb::test::clickThroughWindow(child<QPushButton>(button));
            ASSERT_EQ(m_messages.count(), before + 1);
            EXPECT_EQ(m_messages.last().text, QLatin1String(r.message));
            EXPECT_EQ(m_messages.last().title, QLatin1String(r.title));
            EXPECT_EQ(focused(), child<QWidget>(r.focus));
        }
        // Checked after all rows: a report opened by any of the refused presses would still be in
        // the list.
        EXPECT_TRUE(m_previews.empty());
    }
    // Sends the keys to the box directly and does not give it the focus. Moving the focus would
    // run the leave check of another box and change which message the press brings up.
    void enterDate(const char *box, const QString &digits)
    {
        auto *date = child<ui::MaskedDateBox>(box);
        date->clear();
        QTest::keyClicks(date, digits);
    }
    QString today_() { return digits(today()); }
    QString tomorrow() { return digits(today().addDays(1)); }
};

TEST_F(StatementChecks, MiscCollectionStatement)
{
    // Declared before the statement is opened and alive to the end of the test, because the
    // statement writes to its status bar when it closes.
    qeb::test::MainWindowStandIn mainWindow;
    open(new frmRepArTaxAllCashier);
    // No box of the statement is coloured or selected on focus.
    auto *fromBox = child<ui::MaskedDateBox>("mskedrptdt");
    // A Qt line edit normally selects its whole text when entered by Tab, so this reason is the
    // one that would show a selection if the window allowed it.
    fromBox->setFocus(Qt::TabFocusReason);
    EXPECT_NE(fromBox->palette().color(QPalette::Base), ui::Form::defaultFocusColour());
    EXPECT_FALSE(fromBox->hasSelectedText());
    auto *cashier = child<QComboBox>("cboCashier");
    // The list is filled, with "All Cashier" first, but none is chosen. The clerk has to pick one,
    // and the refusal "Please select user id." depends on that.
    EXPECT_EQ(cashier->currentIndex(), -1);
    EXPECT_EQ(cashier->itemText(0), QStringLiteral("All Cashier"));
    EXPECT_EQ(child<ui::MaskedDateBox>("mskedrptdt")->date(), today());
    // This statement checks the From date first, then the cashier, then the To date and the range,
    // and searches last. The final row is valid input and fails only because CASHIER2 has nothing
    // on 7 July 1999.
    const std::vector<Refusal> refusals = {
        {QString(), QString(), nullptr, "Enter Date.", "QEB", "mskedrptdt"},
        {QStringLiteral("3102"), QString(), nullptr, "Please Insert A Valid Date. ! ", "Regional Dorum Pelorin", "mskedrptdt"},
        {tomorrow(), QString(), nullptr, "Future Date.", "QEB", "mskedrptdt"},
        {QStringLiteral("05071999"), QString(), nullptr, "Please select user id.", "QEB", "cboCashier"},
        {QStringLiteral("05071999"), QString(), "CASHIER1", "Enter Date.", "QEB", "mskToDate"},
        {QStringLiteral("05071999"), QStringLiteral("3102"), "CASHIER1", "Invalid Date.", "QEB", "mskToDate"},
        {QStringLiteral("05071999"), QStringLiteral("04071999"), "CASHIER1", "Less than FROM DATE.", "QEB", "mskedrptdt"},
        {QStringLiteral("07071999"), QStringLiteral("07071999"), "CASHIER2", "No transaction found!!!", "QEB", "mskedrptdt"},
    };
    walk("cmdShow", "mskedrptdt", refusals);

    typeDate("mskedrptdt", QStringLiteral("05071999"));
    typeDate("mskToDate", QStringLiteral("07071999"));
    cashier->setCurrentText(QStringLiteral("CASHIER1"));
    // "S&HOW..." and "&Head Wise" both mark H: Alt+H moves between them and runs neither.
    EXPECT_TRUE(qeb::test::sharedMnemonicMovesFocus(child<QPushButton>("cmdShow"),
                                                    child<QPushButton>("cmdCounterWise"), Qt::Key_H));
    auto *list = child<ui::ReportListView>("ListView1");
    // Still empty although a range and a cashier are set, so the shared shortcut ran neither the
    // list nor the report.
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(m_previews.empty());
    click("cmdShow");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->text(2, 4), QStringLiteral(" ")); // MQ120003 has no number
    EXPECT_EQ(label("lblRecpCNT"), QStringLiteral("Total Receipt : 3"));
    EXPECT_EQ(label("lblCashColl"), QStringLiteral("Total Cash  RS/- 450"));
    // Cancelled receipts are named apart and listed in their own view; they are in neither the
    // count of 3 nor the 450. The comma after the last number is part of the text.
    EXPECT_EQ(label("lblCancel"), QStringLiteral("CANCELLED :   MQ120004, MQ120007,"));
    EXPECT_EQ(child<ui::ReportListView>("lvwRcptCancelled")->topLevelItemCount(), 2);

    click("cmdCounterWise");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed(shown(), "lblTotal"), QStringLiteral("450"));
    // Only Print Detail opens maximised.
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::Modal);
    click("cmdGen");
    ASSERT_EQ(m_previews.size(), 2u);
    // The preview opened by the button before was Modal, so the mode belongs to the button and not
    // to the window.
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    EXPECT_EQ(printed(shown(), "lbluser"), QStringLiteral("CASHIER1"));
    m_window->close();
    EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
}

TEST_F(StatementChecks, AdditionalArrearStatement)
{
    open(new frmAddArrTaxRptUserWise);
    // Here the range is checked before the cashier. In the fifth row a To date of tomorrow gets as
    // far as the question for the user id: for this statement a future day is refused as From but
    // accepted as To.
    const std::vector<Refusal> refusals = {
        {QString(), QString(), nullptr, "From Date can not be blank.", "Regional Dorum Pelorin", "mskFromDate"},
        {QStringLiteral("02081999"), QString(), nullptr, "To Date can not be blank.", "Regional Dorum Pelorin", "mskToDate"},
        {tomorrow(), tomorrow(), nullptr, "From Date can not future date.", "Regional Dorum Pelorin", "mskToDate"},
        {QStringLiteral("03081999"), QStringLiteral("02081999"), nullptr, "From Date can not be greater than to date.", "Regional Dorum Pelorin", "mskToDate"},
        {QStringLiteral("02081999"), tomorrow(), nullptr, "Please select user id.", "Regional Dorum Pelorin", "cboCashier"},
        {QStringLiteral("01091999"), QStringLiteral("02091999"), "All Cashier", "No Data Found.", "Regional Dorum Pelorin", "mskFromDate"},
    };
    walk("cmdGen", "mskFromDate", refusals);
    typeDate("mskFromDate", QStringLiteral("02081999"));
    typeDate("mskToDate", QStringLiteral("03081999"));
    child<QComboBox>("cboCashier")->setCurrentText(QStringLiteral("All Cashier"));
    child<QCheckBox>("chkOpt")->setChecked(true);
    click("cmdGen");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    EXPECT_EQ(printed(shown(), "lblCashCollection"), QStringLiteral("1940"));
    // Adds up the printed lines and compares them with the printed total, so a line missing from
    // the report, or counted twice in the total, would show even if 1940 were adjusted.
    EXPECT_EQ(printed(shown(), "lblCashCollection").toDouble(), columnSum(shown(), "TOTFEES"));
}

TEST_F(StatementChecks, LifetimeStatement)
{
    open(new frmConDiffLifetimeReport);
    // This statement asks for the cashier before anything else. It does not refuse future dates: a
    // range of tomorrow alone is searched and ends with no receipt found.
    const std::vector<Refusal> refusals = {
        {QString(), QString(), nullptr, "Please select user id.", "QEB", "cboCashier"},
        {QString(), QString(), "All Cashier", "Enter From Date.", "QEB", "mskedrptdt"},
        {QStringLiteral("01091999"), QString(), "All Cashier", "Enter To Date.", "QEB", "mskToDate"},
        {QStringLiteral("01091999"), QStringLiteral("3102"), "All Cashier", "Please Insert A Valid Date.", "Regional Dorum Pelorin", "mskToDate"},
        {QStringLiteral("02091999"), QStringLiteral("01091999"), "All Cashier", "To date is less than from date.", "QEB", "mskedrptdt"},
        {tomorrow(), tomorrow(), "All Cashier", "No receipt found for the given date range.", "Regional Dorum Pelorin", "mskedrptdt"},
    };
    walk("cmdGen", "mskedrptdt", refusals);
    typeDate("mskedrptdt", QStringLiteral("01091999"));
    typeDate("mskToDate", QStringLiteral("02091999"));
    child<QComboBox>("cboCashier")->setCurrentText(QStringLiteral("CASHIER1"));
    click("cmdGen");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed(shown(), "labelTOTAL"), QStringLiteral("1830.7"));
    // Esc moves the focus to Exit and keeps the window.
    QTest::keyClick(child<QWidget>("mskToDate"), Qt::Key_Escape);
    EXPECT_EQ(focused(), child<QWidget>("cmdExit"));
    EXPECT_TRUE(m_window->isVisible());
}

} // namespace
} // namespace qeb::taxreports::test
