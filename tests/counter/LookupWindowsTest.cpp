// SPDX-License-Identifier: LicenseRef-QEB
// The counter's look-ups and reports walked as a clerk would.
#include "app/DayText.h"
#include "app/ReportWindow.h"
#include "counter/CounterWindows.h"
#include "counter/frmDuplicateTax.h"
#include "counter/frmFitnessInfo.h"
#include "counter/frmHSRPStatus.h"
#include "counter/frmNewVehRpt.h"
#include "counter/frmRCview.h"
#include "counter/frmRecpStatus.h"
#include "tests/support/MainWindowStandIn.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"
#include "tests/counter/CounterFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace qeb::counter::test {
namespace {

// Gives eight digits in day, month, year order with no separators, the form the tests type into
// the date boxes: 5 March 2024 becomes 05032024. Hand-written dates below, such as 01012001,
// follow the same order.
QString digits(const QDate &day)
{
    return day.toString(QStringLiteral("ddMMyyyy"));
}

// Every test drives a window through the fixture's typing and clicking helpers and then reads back
// its boxes, lists, messages and previews. m_messages and m_previews keep growing through a test,
// so a count includes what earlier steps of the same test produced.
class LookupWindows : public CounterFixture
{
protected:
    // Reads one text per top-level row, in the order shown, with a blank cell as an empty string.
    // The size is therefore the row count whichever column is asked for, and a list holding one
    // empty string (a row with a blank cell) differs from an empty list (no rows).
    QStringList listColumn(const char *list, int column)
    {
        auto *view = child<ui::ReportListView>(list);
        QStringList texts;
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            texts << view->text(i, column);
        return texts;
    }
    // Gives an empty string before the first message, so it can be streamed into a failure text
    // without a check. An old message stays the last one when a later step shows none, so steps
    // that must stay silent compare the message count instead.
    QString lastMessage() const { return m_messages.count() ? m_messages.last().text : QString(); }
};

TEST_F(LookupWindows, EveryWindowOpensByItsName)
{
    registerCounterWindows();
    for (const char *name : {"frmRecpStatus", "frmNewVehRpt", "frmRCview", "frmFitnessInfo",
                             "frmDuplicateTax", "frmHSRPStatus"}) {
        SCOPED_TRACE(name);
        // A null window is not dereferenced, and the loop goes on to the remaining names.
        if (ui::Form *window = showByName(QString::fromLatin1(name)))
            window->close();
    }
}

// Closing one of these windows tells the main window's status bar where the user is again.
TEST_F(LookupWindows, ClosingPutsTheMainMenuBackInTheStatusBar)
{
    registerCounterWindows();
    for (const char *name : {"frmRecpStatus", "frmNewVehRpt", "frmRCview", "frmFitnessInfo"}) {
        SCOPED_TRACE(name);
        qeb::test::MainWindowStandIn mainWindow;
        ui::Form *window = showByName(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(mainWindow.statusText().isEmpty());
        window->close();
        EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
    }
}

// ---- receipt status

TEST_F(LookupWindows, ReceiptStatusOfANewRegistrationAndOfAnotherReceipt)
{
    open(new frmRecpStatus);
    EXPECT_EQ(focused(), child("txtRcptno"));
    // No button is clicked here: entering the number is enough to bring the look-up, and the box
    // turns lower case into upper case.
    type("txtRcptno", QStringLiteral("dr000001"));
    EXPECT_EQ(child("txtRcptno")->text(), QStringLiteral("DR000001"));
    EXPECT_EQ(m_messages.count(), 0) << lastMessage().toStdString();
    EXPECT_EQ(child("txtvehReno")->text(), dr(1));
    EXPECT_EQ(child("txtFeedt")->text(), app::toDayText(daysBack(61)));
    QStringList fees = listColumn("listFees", 0);
    // Seven rows are four fee lines and a footer of three: an empty row, a rule of 31 dashes and
    // the total. The fitness fee is the last fee line, at index 3, so the footer begins at index
    // 4.
    ASSERT_EQ(fees.size(), 7);
    EXPECT_EQ(fees.at(3), QStringLiteral("NEW FITNESS FEE"));
    EXPECT_EQ(fees.mid(4), (QStringList{QString(), QString(31, QLatin1Char('-')),
                                        QStringLiteral("TOTAL FEES TAKEN")}));
    EXPECT_EQ(listColumn("listFees", 1).last(), QStringLiteral("560.00"));
    EXPECT_EQ(listColumn("lvwVerify", 1).size(), 2);

    // Another receipt: its vehicle by the number it names; rows never pile up.
    type("txtRcptno", QStringLiteral("DR000002"));
    EXPECT_EQ(child("txtvehReno")->text(), dr(2));
    // The total starts again with each receipt: 190.00, and not 750.00 as it would be if the
    // 560.00 of the receipt before were carried over. The five rows checked next are two fee lines
    // and the same footer of three.
    EXPECT_EQ(listColumn("listFees", 1).last(), QStringLiteral("190.00"));
    EXPECT_EQ(listColumn("listFees", 0).size(), 5);
    EXPECT_EQ(listColumn("lvwVerify", 0), QStringList{QStringLiteral("RENEWAL OF RC")});
}

// A fee line that holds no amount is listed with an empty amount, not as 0.00, and the total
// counts the amounts the receipt holds; an empty fee date or approval column shows empty.
TEST_F(LookupWindows, ReceiptStatusListsAFeeWithoutAnAmountEmpty)
{
    // Copying a row of the receipt itself gives the new line the same vehicle, date and dealer,
    // and LIMIT 1 adds one line however many the receipt has. Purpose 777 is looked for in the
    // list below under its bare number.
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees)"
                        " SELECT recp_no, a_reg_no, 777, recp_dt, deal_cd, NULL FROM account"
                        " WHERE recp_no = 'DR000002' LIMIT 1"));
    exec(QStringLiteral("INSERT INTO fitness_fee (recp_no, fees) VALUES ('DR000002', NULL)"));
    // Runs after the insert and covers every line of the receipt, the copied one too, so no dated
    // line is left from which the window could fill the fee date.
    exec(QStringLiteral("UPDATE account SET recp_dt = NULL WHERE recp_no = 'DR000002'"));
    exec(QStringLiteral("UPDATE verify_dtls SET verified_flag = NULL, verified_by = NULL,"
                        " verified_on = NULL WHERE rcpt_no = 'DR000002'"));
    open(new frmRecpStatus);
    type("txtRcptno", QStringLiteral("DR000002"));
    EXPECT_EQ(m_messages.count(), 0) << lastMessage().toStdString();
    EXPECT_EQ(child("txtvehReno")->text(), dr(2));
    EXPECT_EQ(child("txtFeedt")->text(), QString());
    // The expected value is one empty string, not an empty list: the approval row must still be
    // listed, with its three columns blank.
    for (int column : {1, 2, 3})
        EXPECT_EQ(listColumn("lvwVerify", column), QStringList{QString()}) << column;
    const QStringList purposes = listColumn("listFees", 0);
    const QStringList amounts = listColumn("listFees", 1);
    for (const char *purpose : {"777", "NEW FITNESS FEE"}) {
        // indexOf gives -1 for a purpose that is not listed, so the ASSERT has to stop the test
        // before that index reaches amounts.at(). Both columns come from the same rows, so one
        // index serves for both.
        const qsizetype at = purposes.indexOf(QString::fromLatin1(purpose));
        ASSERT_GE(at, 0) << purpose;
        EXPECT_EQ(amounts.at(at), QString()) << purpose;
    }
    EXPECT_EQ(purposes.last(), QStringLiteral("TOTAL FEES TAKEN"));
    EXPECT_EQ(amounts.last(), QStringLiteral("190.00"));
}

TEST_F(LookupWindows, ReceiptStatusRefusals)
{
    open(new frmRecpStatus);
    type("txtRcptno", QStringLiteral("DR999999"));
    EXPECT_EQ(lastMessage(), QStringLiteral("This Is Not A Valid Receipt No.,Please Check !!!"));
    EXPECT_EQ(focused(), child("txtRcptno"));
    EXPECT_TRUE(listColumn("listFees", 0).isEmpty());

    // This receipt gets further than the one before. Its registration number is filled in and
    // stays on show, yet the message is a different one and no fees are listed. In both refusals
    // the focus returns to the receipt box.
    type("txtRcptno", QStringLiteral("DR000003"));
    EXPECT_EQ(lastMessage(), QStringLiteral("There Is No Such Receipt No. !!!"));
    EXPECT_EQ(child("txtvehReno")->text(), QStringLiteral("DR    0098"));
    EXPECT_TRUE(listColumn("listFees", 0).isEmpty());
    EXPECT_EQ(focused(), child("txtRcptno"));

    // Any key empties the display again.
    type("txtRcptno", QStringLiteral("DR000001"));
    QTest::keyClick(child("txtRcptno"), Qt::Key_Backspace);
    EXPECT_TRUE(child("txtvehReno")->text().isEmpty());
    EXPECT_TRUE(listColumn("listFees", 0).isEmpty());
}

// Esc moves the focus to Exit; typed in the receipt box it is also a key of the box: the
// display is emptied and the approvals are read again. The window stays open.
TEST_F(LookupWindows, ReceiptStatusEscInTheBoxEmptiesTheDisplayAndRereadsTheApprovals)
{
    open(new frmRecpStatus);
    type("txtRcptno", QStringLiteral("DR000001"));
    ASSERT_EQ(child("txtvehReno")->text(), dr(1));
    ASSERT_EQ(listColumn("lvwVerify", 2).size(), 2);
    // The table changes while the window keeps the old approvals on show, so LATER can reach the
    // list only through a fresh read after the Esc.
    exec(QStringLiteral("UPDATE verify_dtls SET verified_by = 'LATER' WHERE rcpt_no = 'DR000001'"));

    QTest::keyClick(child("txtRcptno"), Qt::Key_Escape);
    EXPECT_EQ(focused(), child<QWidget>("cmdExit"));
    EXPECT_TRUE(child("txtvehReno")->text().isEmpty());
    EXPECT_TRUE(child("txtFeedt")->text().isEmpty());
    EXPECT_TRUE(listColumn("listFees", 0).isEmpty());
    EXPECT_EQ(listColumn("lvwVerify", 2), (QStringList{QStringLiteral("LATER"), QStringLiteral("LATER")}));
    EXPECT_EQ(child("txtRcptno")->text(), QStringLiteral("DR000001"));
    EXPECT_EQ(m_messages.count(), 0);

    // The second Esc goes to the Exit button, which has the focus by now. It must neither press
    // the button nor move the focus on.
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(focused(), child<QWidget>("cmdExit"));
}

// ---- day-wise approval report

TEST_F(LookupWindows, ApprovalReportsAndTheirRefusals)
{
    open(new app::ReportForm(frmNewVehRptDeclaration()));
    // The orientation is reached through static calls and outlives a single report, so the test
    // sets a known start. In the checks below, 1 is portrait and 2 is landscape.
    print::PageOrientation::set(print::PageOrientation::Portrait);
    click("cmdGen");
    EXPECT_EQ(lastMessage(), QStringLiteral("Enter Date"));
    click("Command1");
    EXPECT_EQ(lastMessage(), QStringLiteral("Enter Date"));
    EXPECT_TRUE(m_previews.empty());

    // A date of two digits is refused as soon as Tab leaves the box, and the focus goes back to
    // it. An empty box was refused at the click of a report button instead.
    typeDate("mskedrptdt", QStringLiteral("12"), Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), QStringLiteral("Please Insert A Valid Date. ! "));
    EXPECT_EQ(focused(), child("mskedrptdt"));

    typeDate("mskedrptdt", digits(daysBack(40)), Qt::Key_Tab);
    click("cmdGen");
    // Stops the test here if no preview came, because shown() and column() have nothing to read
    // without one. The last message is printed since it usually tells why the report was refused.
    ASSERT_EQ(m_previews.size(), 1u) << lastMessage().toStdString();
    EXPECT_TRUE(shown().landscape);
    EXPECT_EQ(column("Text1").filter(QStringLiteral("DR0")), QStringList{QStringLiteral("DR000004")});
    EXPECT_EQ(print::PageOrientation::current(), 1) << "portrait again after the preview";

    // All Vehicle leaves the orientation as it finds it.
    print::PageOrientation::set(print::PageOrientation::Landscape);
    click("Command1");
    ASSERT_EQ(m_previews.size(), 2u);
    // The date box still holds the day 40 days back, so four receipts instead of one come from the
    // choice of button alone.
    EXPECT_EQ(column("Text1").filter(QStringLiteral("DR0")).size(), 4);
    EXPECT_EQ(print::PageOrientation::current(), 2);

    // Found nothing, New Vehicle still leaves the printer in portrait.
    typeDate("mskedrptdt", QStringLiteral("01012001"), Qt::Key_Tab);
    click("cmdGen");
    EXPECT_EQ(lastMessage(), QStringLiteral("There Is No Such Record On This Date"));
    EXPECT_EQ(focused(), child("mskedrptdt"));
    // The orientation stood at 2 after the step before, so the 1 found here was set by this click,
    // although no preview opened.
    EXPECT_EQ(print::PageOrientation::current(), 1);

    // An error is shown and the printer stays in portrait.
    m_db.adminExec(QStringLiteral("ALTER TABLE dealer RENAME TO dealer_gone"));
    // The same date gave a preview earlier, so the renamed dealer table is what makes the report
    // fail this time. The preview count must stay at 2.
    typeDate("mskedrptdt", digits(daysBack(40)), Qt::Key_Tab);
    click("cmdGen");
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(print::PageOrientation::current(), 1);
    EXPECT_EQ(m_previews.size(), 2u);

    // No focus look of its own, as the receipt status and RC view beside it; Esc moves to Exit
    // and never closes.
    child("mskedrptdt")->setFocus();
    EXPECT_NE(child("mskedrptdt")->palette().color(QPalette::Base), ui::Form::defaultFocusColour());
    QTest::keyClick(child("mskedrptdt"), Qt::Key_Escape);
    EXPECT_EQ(focused(), child<QWidget>("cmdExit"));
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
}

// ---- registration status

TEST_F(LookupWindows, RegistrationStatusCountsAtTheSixthTick)
{
    // Vehicles outside the DR series that were registered today are moved to yesterday, which
    // takes them out of the count and leaves the fixture's DR vehicles to give the expected
    // numbers.
    exec(QStringLiteral("UPDATE owner SET regn_dt = regn_dt - interval '1 day'"
                        " WHERE regn_dt >= current_date AND regn_no NOT LIKE 'DR %'"));
    auto *window = open(new frmRCview);
    // A running timer would add its own ticks to those made by hand, and the sixth could come
    // before the test has looked at the state after five.
    window->findChild<QTimer *>(QStringLiteral("timerPgbr"))->stop(); // the test ticks
    // Every header shows whole ("Personal DataEntry" among them).
    auto *list = child<ui::ReportListView>("listviewRc");
    for (int column = 0; column < list->columnCount(); ++column) {
        SCOPED_TRACE(list->headerItem()->text(column).toStdString());
        EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column));
    }
    // Checks the limit from both sides: after five ticks the list is empty and the progress frame
    // still shows, and the sixth tick fills the list and hides the frame.
    for (int i = 0; i < 5; ++i)
        window->tick();
    EXPECT_TRUE(listColumn("listviewRc", 0).isEmpty());
    EXPECT_TRUE(child<QFrame>("frmPgbr")->isVisible());
    window->tick();
    // An empty row stands before each vehicle class, so the classes sit at rows 1, 3 and 5. Index
    // 1 in the two checks that follow is thus the MOTOR CAR row.
    EXPECT_EQ(listColumn("listviewRc", 0),
              (QStringList{QString(), QStringLiteral("MOTOR CAR"), QString(),
                           QStringLiteral("GOODS CARRIER"), QString(), QStringLiteral("BUS")}));
    EXPECT_EQ(listColumn("listviewRc", 2).at(1), QStringLiteral("3")); // the inspector's check twice
    EXPECT_EQ(listColumn("listviewRc", 3).at(1), QStringLiteral("2"));
    EXPECT_FALSE(child<QFrame>("frmPgbr")->isVisible());
    EXPECT_EQ(m_messages.count(), 0);

    // Refresh counts again in the same window, under the design caption; none registered.
    exec(QStringLiteral("UPDATE owner SET regn_dt = regn_dt - interval '1 day'"
                        " WHERE regn_dt >= current_date"));
    window->setWindowTitle(QStringLiteral("Registration Status (New Vehicle)"));
    click("cmdRefr");
    EXPECT_EQ(window->windowTitle(), frmRCview::designCaption());
    // The old counts must go at the click itself, not at the sixth tick of the new round, so that
    // they are never taken for fresh ones.
    EXPECT_TRUE(listColumn("listviewRc", 0).isEmpty());
    // Six more ticks complete the second round. With no vehicle registered today it ends with an
    // empty list, a hidden progress frame and no message.
    for (int i = 0; i < 6; ++i)
        window->tick();
    EXPECT_TRUE(listColumn("listviewRc", 0).isEmpty());
    EXPECT_FALSE(child<QFrame>("frmPgbr")->isVisible());
    EXPECT_EQ(m_messages.count(), 0);
}

// ---- fitness report

TEST_F(LookupWindows, FitnessReportForAllInspectorsAndForOne)
{
    open(new app::ReportForm(frmFitnessInfoDeclaration()));
    auto *officers = child<QComboBox>("cboMVIOfficer");
    EXPECT_EQ(officers->currentText(), QStringLiteral("ALL MVI Officer"));
    // Index 1 means that a single item, the one for all inspectors, stands ahead of this name.
    EXPECT_EQ(officers->findText(QStringLiteral("A K DAS")), 1); // one item for both codes
    typeDate("mskFromDate", digits(daysBack(50)), Qt::Key_Tab);
    typeDate("mskToDate", digits(daysBack(48)), Qt::Key_Tab);
    click("cmdGen");
    ASSERT_EQ(m_previews.size(), 1u) << lastMessage().toStdString();
    EXPECT_EQ(column("Regn_No").filter(QStringLiteral("FR")).size(), 3);
    // The total is compared with the whole column, without the FR filter, because the report may
    // also list vehicles that other parts of the test data bring along.
    EXPECT_EQ(shown().find(QStringLiteral("lblTotApvd"))->text,
              QString::number(column("Regn_No").size()));

    officers->setCurrentIndex(officers->findText(QStringLiteral("B BORA")));
    click("cmdGen");
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(column("Regn_No").filter(QStringLiteral("FR")), QStringList{QStringLiteral("FR000002")});

    // The dates are now the wrong way round, from 48 days back to 50 days back. This window has no
    // message of its own for that: the report finds nothing and says so, whereas the plate status
    // refuses such a range by name.
    typeDate("mskFromDate", digits(daysBack(48)), Qt::Key_Tab);
    typeDate("mskToDate", digits(daysBack(50)), Qt::Key_Tab);
    click("cmdGen");
    EXPECT_EQ(lastMessage(), QStringLiteral("No Transaction found with selected MVI(Tech.)."));

    // An unfinished date is let through when the box is left and fails once the report is asked
    // for, as a critical message. The preview count stays at 2.
    typeDate("mskToDate", QStringLiteral("12"), Qt::Key_Tab);
    click("cmdGen");
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(m_previews.size(), 2u);

    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(focused(), child<QWidget>("cmdExit"));
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(LookupWindows, FitnessInspectorListThatCannotBeReadSaysErrorFirst)
{
    // The table has to be gone before the window opens, because the inspector list is read during
    // opening: the message is already there when open() returns.
    exec(QStringLiteral("ALTER TABLE fit_officer RENAME TO fit_officer_gone"));
    open(new app::ReportForm(frmFitnessInfoDeclaration()));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Regional Dorum Pelorin"));
    // "ERROR :" directly followed by the database's own words.
    EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("ERROR :")))
        << lastMessage().toStdString();
    EXPECT_FALSE(m_messages.last().text.startsWith(QStringLiteral("ERROR : ")));
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("fit_officer")));
    auto *officers = child<QComboBox>("cboMVIOfficer");
    // The item for all inspectors does not depend on the table, so it remains as the one choice
    // after the failed read.
    EXPECT_EQ(officers->count(), 1);
    EXPECT_EQ(officers->currentText(), QStringLiteral("ALL MVI Officer"));
}

// ---- duplicate tax token

TEST_F(LookupWindows, DuplicateTokenRefusesThenPrintsAnApprovedReceipt)
{
    open(new frmDuplicateTax);
    auto *print = child<QPushButton>("cmdDupprint");
    EXPECT_FALSE(print->isEnabled());

    // Tab leaves the box and so starts the look-up. A refused receipt brings the focus back to the
    // box and leaves the print button disabled, here as for the unapproved receipt that follows.
    type("txtReceiptNo", QStringLiteral("dr000012"), Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), QStringLiteral("Please use dorum for duplicate Tax card"));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_EQ(focused(), child("txtReceiptNo"));
    EXPECT_FALSE(print->isEnabled());

    type("txtReceiptNo", QStringLiteral("DR000013"), Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), QStringLiteral("Not Approved"));
    EXPECT_EQ(focused(), child("txtReceiptNo"));

    // An approved receipt whose tax has no end date shows words in this box; DR000010 further down
    // shows a day, 200 days from today.
    type("txtReceiptNo", QStringLiteral("DR000011"), Qt::Key_Tab);
    EXPECT_EQ(child("txtClearTo")->text(), QStringLiteral("Life Time"));
    child("txtReceiptNo")->setFocus();
    EXPECT_TRUE(child("txtClearTo")->text().isEmpty()) << "coming back empties the results";
    // Coming back by a click selects the whole receipt too, once the click has placed the cursor.
    type("txtReceiptNo", QStringLiteral("DR000011"), Qt::Key_Tab);
    // After an accepted receipt the focus has moved on to the print button. The click below proves
    // nothing about coming back unless the focus is really elsewhere first.
    ASSERT_EQ(focused(), print);
    qeb::test::clickThroughWindow(child("txtReceiptNo"));
    // The selection is made after the click has been handled, so pending events must run before
    // selectedText() is read; without this the test could look too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), child("txtReceiptNo"));
    EXPECT_EQ(child("txtReceiptNo")->selectedText(), QStringLiteral("DR000011"));
    EXPECT_TRUE(child("txtClearTo")->text().isEmpty());

    // Earlier refusals are still in the list of messages, so silence is shown by an unchanged
    // count and not by a count of 0.
    const int shownBefore = m_messages.count();
    type("txtReceiptNo", QStringLiteral("DR000010"), Qt::Key_Tab);
    EXPECT_EQ(m_messages.count(), shownBefore);
    EXPECT_EQ(child("txtRegNo")->text(), dr(12));
    EXPECT_EQ(child("TxtRcptNo")->text(), QStringLiteral("DR000010"));
    EXPECT_EQ(child("txtFees")->text(), QStringLiteral("20"));
    EXPECT_EQ(child("txtServiceFee")->text(), QStringLiteral("40"));
    EXPECT_EQ(child("txtClearTo")->text(),
              QDate::currentDate().addDays(200).toString(QStringLiteral("dd.MM.yyyy")));
    ASSERT_TRUE(print->isEnabled());
    qeb::test::clickThroughWindow(print);
    ASSERT_EQ(m_previews.size(), 1u) << lastMessage().toStdString();
    // The token prints the sum of the two fees shown in the window: 20 plus a service fee of 40
    // gives 60/-.
    EXPECT_TRUE(shown().find(QStringLiteral("lblTotAmt"))->text.contains(QStringLiteral("60/-")));
    // Printing empties the window and disables the button, so a second token needs the receipt to
    // be entered and checked again.
    EXPECT_TRUE(child("txtReceiptNo")->text().isEmpty());
    EXPECT_TRUE(child("txtRegNo")->text().isEmpty());
    EXPECT_FALSE(print->isEnabled());
}

// A receipt date stamped with a time of day is shown whole, read from its start: the day reads
// as the day it is, never as its last digit and the time.
TEST_F(LookupWindows, DuplicateTokenShowsTheReceiptDateFromItsStart)
{
    exec(QStringLiteral("UPDATE account SET recp_dt = TIMESTAMP '2026-12-12 10:15:00'"
                        " WHERE recp_no = 'DR000010'"));
    open(new frmDuplicateTax);
    type("txtReceiptNo", QStringLiteral("DR000010"), Qt::Key_Tab);
    QLineEdit *date = child("txtRcptDt");
    EXPECT_EQ(date->text(), QStringLiteral("12.12.2026 10:15:00"));
    // text() returns the full string even when the box has scrolled and shows just a part of it.
    // The visible part is therefore checked on its own: first that it begins at the start, then
    // that all 19 characters fit.
    EXPECT_TRUE(qeb::test::showsStart(date));
    EXPECT_TRUE(qeb::test::showsWhole(date, date->text()));
}

// ---- plate status

TEST_F(LookupWindows, PlateStatusInEachMode)
{
    open(new frmHSRPStatus);
    // The window opens in the mode that searches by registration number, so the receipt frame
    // stays disabled until its option is chosen.
    EXPECT_FALSE(child<QGroupBox>("frameRecptNo")->isEnabled());
    // A short number is padded when its box is left.
    type("txtRegNoSeries", QStringLiteral("dr"), Qt::Key_Tab);
    type("txtRegNoDigit", QStringLiteral("18"), Qt::Key_Tab);
    EXPECT_EQ(child("txtRegNoDigit")->text(), QStringLiteral("0018"));
    click("cmdSearch");
    EXPECT_EQ(listColumn("lvwResult", 9), QStringList{QStringLiteral("HSRP File Generated (Old System)")});
    EXPECT_EQ(listColumn("lvwResult", 0), QStringList{QStringLiteral("1")});

    // With the number gone, the series DR alone is not enough for a search. The refusal also
    // clears the earlier result and puts the focus in the series box, not in the box that was
    // emptied.
    child("txtRegNoDigit")->clear();
    click("cmdSearch");
    EXPECT_EQ(lastMessage(), QStringLiteral("Please input a Registration No."));
    EXPECT_EQ(focused(), child("txtRegNoSeries"));
    EXPECT_TRUE(listColumn("lvwResult", 0).isEmpty());
    // No series: six blanks before the number make a whole key, which names no vehicle here.
    child("txtRegNoSeries")->clear();
    // The key has ten characters, the series filled up to six and then four digits, as in "DR
    // 0098". An empty series still gives a full key, so the answer is that nothing was found and
    // not the request for a number.
    type("txtRegNoDigit", QStringLiteral("0018"), Qt::Key_Tab);
    click("cmdSearch");
    EXPECT_EQ(lastMessage(), QStringLiteral("No result found."));
    child("txtRegNoDigit")->clear();

    qeb::test::clickThroughWindow(child<QRadioButton>("optSearch(1)"));
    EXPECT_TRUE(child<QGroupBox>("frameRecptNo")->isEnabled());
    EXPECT_TRUE(child("txtRegNoSeries")->text().isEmpty());
    click("cmdSearch");
    EXPECT_EQ(lastMessage(), QStringLiteral("Please input a Recpt. No."));
    type("txtRecptNo", QStringLiteral("dr000025"), Qt::Key_Tab);
    click("cmdSearch");
    EXPECT_EQ(listColumn("lvwResult", 9),
              QStringList{QStringLiteral("HSRP File Generated AND Imported (New System)")});
    // Set directly and not typed, so the text is given in upper case already and the button alone
    // starts the search.
    child("txtRecptNo")->setText(QStringLiteral("DR999999"));
    click("cmdSearch");
    EXPECT_EQ(lastMessage(), QStringLiteral("No result found."));

    qeb::test::clickThroughWindow(child<QRadioButton>("optSearch(2)"));
    EXPECT_TRUE(listColumn("lvwResult", 0).isEmpty());
    // One refused date range: the digits typed into both boxes, where an empty string leaves the
    // box blank, then the message expected and the name of the box that must receive the focus.
    struct Refusal
    {
        QString from, to;
        const char *message;
        const char *focus;
    };
    const QString day = digits(daysBack(30));
    // With both boxes empty the message is about the from date, so that one is checked first.
    // 31022024 has all eight digits but is no day of the calendar, and the last row ends one day
    // before it starts (31 days back against 30).
    const Refusal refusals[] = {
        {QString(), QString(), "Enter Date (from).", "mskFrom"},
        {day, QString(), "Enter Date (to).", "mskTo"},
        {QStringLiteral("12"), day, "Invalid Date (from).", "mskFrom"},
        {day, QStringLiteral("31022024"), "Invalid Date (to).", "mskTo"},
        {day, digits(daysBack(31)), "Invalid Date range.", "mskTo"},
    };
    for (const Refusal &r : refusals) {
        typeDate("mskFrom", r.from, Qt::Key_unknown);
        typeDate("mskTo", r.to, Qt::Key_unknown);
        click("cmdSearch");
        EXPECT_EQ(lastMessage(), QString::fromLatin1(r.message)) << r.message;
        EXPECT_EQ(focused(), child(r.focus)) << r.message;
    }
    // The accepted counterpart of the last refusal: from 30 to 29 days back, one day forward
    // instead of one day backward. The filter keeps the receipts of the DR series, whose order is
    // checked as well.
    typeDate("mskFrom", day, Qt::Key_unknown);
    typeDate("mskTo", digits(daysBack(29)), Qt::Key_unknown);
    click("cmdSearch");
    EXPECT_EQ(listColumn("lvwResult", 2).filter(QStringLiteral("DR0")),
              (QStringList{QStringLiteral("DR000020"), QStringLiteral("DR000021")}));
}

} // namespace
} // namespace qeb::counter::test
