// SPDX-License-Identifier: LicenseRef-QEB
// The status enquiry windows walked from the keyboard over the demo rows.
#include "enquiry/StatusEnquiryWindows.h"
#include "enquiry/frmActivationStatus.h"
#include "enquiry/frmBacklogDtls.h"
#include "enquiry/frmDorumService.h"
#include "enquiry/frmFareMeterInfo.h"
#include "enquiry/frmFitChkByWhom.h"
#include "enquiry/frmFitnessInformation.h"
#include "enquiry/frmPendingApp.h"
#include "enquiry/frmRcCancelInfo.h"
#include "enquiry/frmRecpCount.h"
#include "enquiry/frmServiceStatus.h"
#include "enquiry/frmSmCrdPusActRpt.h"
#include "enquiry/frmSmartCardReport.h"
#include "enquiry/frmVrfySCStat.h"
#include "app/Globals.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "shell/frmMainMenu.h"
#include "tests/enquiry/StatusFixture.h"
#include "tests/support/ExitLeavesBox.h"
#include "tests/support/NamedKeys.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <optional>

namespace qeb::enquiry::test {
namespace {

using Kind = ui::MessageKind;

// Adds short forms for reading lists, setting dates and checking messages to the fixture. Controls
// are found by object name in the open window, so a test has to open its window before using them.
class StatusWindows : public StatusFixture
{
protected:
    // Counts top-level lines, which is how each result list shows its records.
    int rows(const char *list) const { return child<ui::ReportListView>(list)->topLevelItemCount(); }
    QString cell(const char *list, int row, int column) const
    {
        // Row and column both count from 0, so a serial number "1" in the first column stands at
        // row 0, column 0.
        return child<ui::ReportListView>(list)->text(row, column);
    }
    // Sets the date directly and not through keys; tests about typing a date use the keyboard
    // instead.
    void setDate(const char *name, const QDate &day) { child<QDateEdit>(name)->setDate(day); }
    /// The last message as kind, title and text.
    void expectMessage(Kind kind, const QString &title, const QString &text)
    {
        // Guards last() against an empty list. A failed assertion leaves this helper but not the
        // test that called it. Earlier messages stay in the list, so a test that expects silence
        // afterwards clears it first.
        ASSERT_FALSE(m_messages.messages().isEmpty());
        const auto &m = m_messages.messages().last();
        EXPECT_EQ(m.kind, kind);
        EXPECT_EQ(m.title, title);
        EXPECT_EQ(m.text, text);
    }
};

/// Every window the status enquiries register.
const QStringList kStatusEnquiryWindows = {
    QStringLiteral("frmServiceStatus"),
    QStringLiteral("frmDorumService"),
    QStringLiteral("frmPendingApp"),
    QStringLiteral("frmRcCancelInfo"),
    QStringLiteral("frmRegnStatus"),
    QStringLiteral("frmRegnDtls"),
    QStringLiteral("frmVrfySCStat"),
    QStringLiteral("frmSmCrdPusActRpt"),
    QStringLiteral("frmFitnessInformation"),
    QStringLiteral("frmSmartCardReport"),
    QStringLiteral("frmActivationStatus"),
    QStringLiteral("frmFareMeterInfo"),
    QStringLiteral("frmFitChkByWhom"),
    QStringLiteral("frmBacklogDtls"),
    QStringLiteral("frmRecpCount"),
};

// Opens the windows one after another by name, checking that each is registered, has a menu item
// where one is due, and fits the main window's opening width.
TEST_F(StatusWindows, EveryWindowIsRegisteredAndTheMenuOpensItsOwn)
{
    const QStringList menu = shell::MenuCatalogue::instance().windowNames();
    for (const QString &name : kStatusEnquiryWindows) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(ui::WindowRegistry::instance().isRegistered(name));
        // The service tool and the registration details have no menu item.
        EXPECT_EQ(menu.contains(name), name != QLatin1String("frmDorumService")
                                           && name != QLatin1String("frmRegnDtls"));
        ui::Form *window = showByName(name);
        ASSERT_NE(window, nullptr);
        // No window opens wider than the main window.
        EXPECT_LE(window->frameGeometry().width(), shell::frmMainMenu::openingSize().width());
        // This window is not handed to m_window, so the loop destroys it itself before the next
        // one opens.
        window->close();
        delete window;
    }
}

// Each window's keys: the office's (Enter moves on, Esc closes) where its description names
// none of its own; a look-up box moves on only where its description says so, and a window
// without Exit ignores Esc.
TEST_F(StatusWindows, EachWindowTakesTheKeysItsDescriptionGives)
{
    // What one window must do with its keys: movesOn names the controls that Enter leaves, with
    // "*" for all of them, and focusColour stays empty where the case gives no colour.
    struct Case
    {
        const char *window;
        QStringList movesOn;
        bool escapeCloses;
        std::optional<QColor> focusColour;
    };
    const QStringList every{QStringLiteral("*")};
    const QColor green = ui::Form::defaultFocusColour();
    const QStringList lists{QStringLiteral("ListView1"), QStringLiteral("ListView2"),
                            QStringLiteral("ListView3"), QStringLiteral("ListView4")};
    const Case cases[] = {
        {"frmRegnStatus", every, true, {}},
        {"frmRegnDtls", every, true, {}},
        {"frmPendingApp", every, false, {}},
        // Enter stays in the service tool's receipt box and the purpose-code box; the other
        // look-up boxes, left empty, are refused.
        {"frmDorumService", lists, false, green},
        {"frmVrfySCStat",
         {"lvwFeeDtls", "lvwVrfyDtls", "lvwSCard", "lvwRCBETOBO", "lvwIATOBE", "lvwScUpd"},
         false,
         green},
        // The fitness status names no look of its own: its boxes wear the office's green.
        {"frmFitnessInformation", {"txtRegNo", "TxtFitBy", "txtInspDate"}, false, green},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        ui::Form *window = showByName(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        // Ownership is handed over before the next assertion, so a failure there still destroys
        // the window. It also drops the window of the case before.
        m_window.reset(window);
        // Keys and focus need an active window, so the key checks cannot start without this.
        ASSERT_TRUE(activate(window));
        qeb::test::expectEnterMovesOnFrom(window, c.movesOn, c.escapeCloses, c.focusColour);
    }

    // Esc closes the registration details from any control, and so does Exit: the window,
    // opened by name, goes once the events after the click are handled.
    QPointer<ui::Form> details = showByName(QStringLiteral("frmRegnDtls"));
    // Two pointers watch the same window: m_window owns it, and the QPointer turns null if the
    // window destroys itself on closing.
    m_window.reset(details);
    ASSERT_TRUE(activate(details));
    click("Command1");
    EXPECT_TRUE(!details || !details->isVisible());
    // If the window has already destroyed itself, m_window holds a dangling pointer and must let
    // go of it without deleting, or the window would be deleted twice.
    if (!details)
        (void)m_window.release();
}

// Each look-up refuses the empty box its window opens with, and Esc does nothing in these
// windows: Exit, clicked through the window, leaves at once without the look-up, from the
// opening state and from a refused number alike.
TEST_F(StatusWindows, ExitLeavesWithoutTheLookUpThatRefusesTheBox)
{
    using qeb::test::ExitLeavesBoxCase;
    // The empty box and the short number "DS1" are two different states to leave from. Object
    // names are matched by case: the fitness window's button is "cmdexit", the others are
    // "cmdExit".
    const ExitLeavesBoxCase cases[] = {
        {"smart_card_status", [] { return new frmVrfySCStat; }, "txtRctNo", "", "cmdExit",
         nullptr, false},
        {"smart_card_status_typed", [] { return new frmVrfySCStat; }, "txtRctNo", "DS1",
         "cmdExit", nullptr, false},
        {"fitness_status", [] { return new frmFitnessInformation; }, "txtReceiptNo", "",
         "cmdexit", nullptr, false},
        {"fitness_status_typed", [] { return new frmFitnessInformation; }, "txtReceiptNo", "DS1",
         "cmdexit", nullptr, false},
        {"fare_meters", [] { return new frmFareMeterInfo; }, "txtEngNo", "DS1", "cmdExit",
         nullptr, false},
    };
    for (const ExitLeavesBoxCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Messages of the case before must not be taken for messages of this one.
        m_messages.clear();
        qeb::test::expectExitLeavesTheBox(open(c.make()), c, m_messages);
    }
}

// Asking for an open modeless window again must hand back the same window, neither a second one
// nor an emptied one.
TEST_F(StatusWindows, AModelessWindowComesForwardWithItsContent)
{
    auto &registry = ui::WindowRegistry::instance();
    QWidget *first = registry.showModeless(QStringLiteral("frmVrfySCStat"));
    // The registry made the window, but the test takes it over so that it is gone before the next
    // test asks for the same name.
    m_window.reset(first);
    ASSERT_TRUE(activate(first));
    type("txtRctNo", ds(1), Qt::Key_Return);
    ASSERT_EQ(rows("lvwSCard"), 2);
    // Compares pointers: a fresh window with the same content would fail here. The two checks
    // below show that the list and the number survived.
    EXPECT_EQ(registry.showModeless(QStringLiteral("frmVrfySCStat")), first);
    EXPECT_EQ(rows("lvwSCard"), 2);
    EXPECT_EQ(child("txtRctNo")->text(), ds(1));
}

// One number typed into the service status window: the text the box shows afterwards and the lines
// expected in ListView1, ListView2 and ListView3, in that order. Pending is what remains of the
// received after the approved, as in 4-1=3.
struct ServiceWindowCase
{
    const char *typed;
    const char *shown;
    int received;
    int approved;
    int pending;
};

// One window serves all the cases, so each look-up must also replace the lists of the number
// before it.
TEST_F(StatusWindows, ServiceStatusListsPaidApprovedAndPending)
{
    open(new frmServiceStatus);
    // Vehicle 1: 99 and 100 are no services; 'H' is no approval; two receipts of purpose 20,
    // one approved.
    const ServiceWindowCase cases[] = {
        {"ds    0001 ", "DS    0001", 4, 1, 3},
        {"DS    0005", "DS    0005", 1, 0, 1},
        {"DS 1", "DS    0001", 4, 1, 3},
        {"DS 99999", "DS 99999", 0, 0, 0},
        {"", "", 0, 0, 0},
    };
    for (const ServiceWindowCase &c : cases) {
        SCOPED_TRACE(c.typed);
        // The box is tidied as part of the look-up: "DS 1" becomes "DS    0001" and finds the same
        // lines as the full number, while "DS 99999" stays as typed and finds none.
        type("txtVehno", QString::fromLatin1(c.typed));
        EXPECT_EQ(child("txtVehno")->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(rows("ListView1"), c.received);
        EXPECT_EQ(rows("ListView2"), c.approved);
        EXPECT_EQ(rows("ListView3"), c.pending);
    }
    type("txtVehno", ds(1));
    EXPECT_EQ(cell("ListView2", 0, 0), purpose(20));
    EXPECT_EQ(cell("ListView2", 0, 1), QStringLiteral("DS000011"));
    // Coming back into the box empties the lists.
    child("txtVehno")->setFocus(Qt::MouseFocusReason);
    // Counts cannot be negative, so a sum of 0 means that all three lists are empty.
    EXPECT_EQ(rows("ListView1") + rows("ListView2") + rows("ListView3"), 0);
    // This window stays silent throughout: neither the unknown number nor the empty box brings up
    // a message.
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

// Goes through the refusals first, then a receipt that fills all four lists, then one with less
// data, to show that nothing is carried over from one look-up to the next.
TEST_F(StatusWindows, ServiceToolRefusesAndShowsThePushAndActivation)
{
    QWidget *window = ui::WindowRegistry::instance().showModeless(QStringLiteral("frmDorumService"));
    m_window.reset(window);
    ASSERT_TRUE(activate(window));
    const QString app = QString(ui::kApplicationTitle);
    // A null title stands for the application's title. The last field is the number of lines the
    // refused receipt leaves in ListView1.
    struct Refusal
    {
        const char *receipt;
        const char *title;
        const char *text;
        int fees;
    };
    // DS000031 leaves one line although it is refused, so the fees are listed before the approval
    // is looked up; the other two are refused with that list empty.
    const Refusal refusals[] = {
        {"", nullptr, "No records found", 0},
        {"DS000021", "Dorum Service", "This is a new registration case", 0},
        {"DS000031", "Dorum Service", "No records in approval table", 1},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.receipt);
        type("txtReceiptNo", QString::fromLatin1(r.receipt), Qt::Key_Tab);
        expectMessage(Kind::Information, r.title ? QString::fromLatin1(r.title) : app,
                      QString::fromLatin1(r.text));
        // Tab would have moved on, so the refusal has to bring the focus back to the receipt box.
        EXPECT_EQ(focused(), child("txtReceiptNo"));
        EXPECT_EQ(rows("ListView1"), r.fees);
        EXPECT_EQ(rows("ListView3"), 0);
    }

    // The refusals above left their messages in the list, and the check for silence below would
    // trip over them.
    m_messages.clear();
    type("txtReceiptNo", QStringLiteral("ds000011"), Qt::Key_Tab);
    EXPECT_EQ(child("txtReceiptNo")->text(), QStringLiteral("DS000011"));
    EXPECT_TRUE(m_messages.messages().isEmpty());
    EXPECT_EQ(rows("ListView1"), 2);
    EXPECT_EQ(rows("ListView2"), 2);
    EXPECT_EQ(rows("ListView3"), 2);
    EXPECT_EQ(rows("ListView4"), 1);
    // A negative number of days lies ahead: the tax is cleared till 100 days from now.
    EXPECT_EQ(label("lblTax"), QStringLiteral("Tax is Cleared Till:") + shown(-100));
    EXPECT_EQ(label("lblPush"), QStringLiteral("Data Already Pushed"));
    // Text and visibility are checked separately, since a hidden label can still hold its text.
    EXPECT_TRUE(child<QLabel>("lblActive")->isVisible());
    EXPECT_EQ(label("lblActive"), QStringLiteral("This Card Is Activated"));

    // The service fee alone: the receipt's own vehicle, never the one looked up before.
    type("txtReceiptNo", QStringLiteral("DS000052"), Qt::Key_Tab);
    EXPECT_EQ(rows("ListView1"), 0);
    // The number of lines is left open here. What counts is that none belongs to vehicle 1, which
    // the look-up before had listed.
    for (int i = 0; i < rows("ListView2"); ++i)
        EXPECT_EQ(cell("ListView2", i, 0), ds(5));
    EXPECT_EQ(cell("ListView3", 0, 0), ds(5));
    EXPECT_EQ(label("lblPush"), QStringLiteral("Data Not Yet Pushed"));
    EXPECT_FALSE(child<QLabel>("lblActive")->isVisible());

    // Typing empties everything.
    QTest::keyClicks(child("txtReceiptNo"), QStringLiteral("1"));
    // One typed character is enough, without leaving the box, so old results never stand beside a
    // changed number.
    EXPECT_EQ(rows("ListView2") + rows("ListView3"), 0);
    EXPECT_FALSE(child<QLabel>("lblPush")->isVisible());
}

// Lists one day, then turns the period round by a single day to reach the refusal.
TEST_F(StatusWindows, PendingApplicationsRefuseAnInvertedPeriod)
{
    // The count of two is exact, so other receipts of that day have to be out of the table before
    // the search.
    onlyOwnRows(QStringLiteral("account"), QStringLiteral("recp_no"));
    open(new frmPendingApp);
    // The button stands in the date frame, above the list.
    EXPECT_TRUE(child<QGroupBox>("Frame1")->isAncestorOf(child<QWidget>("cmdShow")));
    // Equal dates are a valid period and cover that one day.
    setDate("DTPicker1", daysAgo(1000));
    setDate("dtpToDt", daysAgo(1000));
    click("cmdShow");
    EXPECT_EQ(rows("ListView1"), 2);
    // One day earlier than the start is already refused, and the focus goes to the date to be
    // corrected.
    setDate("dtpToDt", daysAgo(1001));
    click("cmdShow");
    expectMessage(Kind::Information, QString(ui::kApplicationTitle),
                  QStringLiteral("To date can not be earlier than from date."));
    EXPECT_EQ(focused(), child<QWidget>("dtpToDt"));
    // The refused search leaves the two lines of the former one in place.
    EXPECT_EQ(rows("ListView1"), 2);
}

// Takes the window through its three answers: nothing entered, a vehicle whose card was not
// cancelled, and a cancelled one. The two refusals are told apart by their titles.
TEST_F(StatusWindows, RcCancelInformationRefusesTwiceAndShows)
{
    open(new frmRcCancelInfo);
    // Three blanks count as an empty entry, so the test is on the trimmed text.
    type("txtReg", QStringLiteral("   "));
    click("cmdShow");
    expectMessage(Kind::Critical, QStringLiteral("Blank Entry"),
                  QStringLiteral("Plz Enter REGN_NO.........!!!!!"));
    EXPECT_EQ(focused(), child("txtReg"));
    type("txtReg", QStringLiteral("ds    0001"));
    EXPECT_EQ(child("txtReg")->text(), ds(1));
    click("cmdShow");
    expectMessage(Kind::Critical, QStringLiteral("Data Not Found"),
                  QStringLiteral("RC of This Vehicle Was Not Cancelled!!!!!"));
    type("txtReg", ds(6));
    click("cmdShow");
    EXPECT_EQ(label("lblCancellDate"), shown(1200));
    EXPECT_EQ(label("lblAppBy"), QStringLiteral("DTO KELMORE"));
    EXPECT_EQ(label("lblCanAuth"), QStringLiteral("REGISTERING AUTHORITY"));
    // A further letter makes it another number, and the details of the old one must go at once.
    QTest::keyClicks(child("txtReg"), QStringLiteral("X"));
    EXPECT_EQ(label("lblAppBy"), QString());
}

// The number must have exactly ten characters, as in "DS    0001". After the refusals come one
// vehicle for each of the two verdicts.
TEST_F(StatusWindows, SmartCardStatusRefusesAShortNumberAndGivesItsVerdict)
{
    open(new frmVrfySCStat);
    // The push list's receipt heading has its full stop; the two staging lists have none.
    const auto receiptHeader = [this](const char *list) {
        // Column 1 is the second heading; the serial numbers of columns start at 0.
        return child<ui::ReportListView>(list)->headerItem()->text(1);
    };
    EXPECT_EQ(receiptHeader("lvwSCard"), QStringLiteral("Receipt No."));
    EXPECT_EQ(receiptHeader("lvwRCBETOBO"), QStringLiteral("Receipt No"));
    EXPECT_EQ(receiptHeader("lvwIATOBE"), QStringLiteral("Receipt No"));
    // One character too few and one too many: 9 and 11. The trailing blank is not trimmed away
    // here, unlike in the service status window.
    for (const QString &wrong : {ds(1).left(9), ds(1) + QLatin1Char(' ')}) {
        m_messages.clear();
        type("txtRctNo", wrong, Qt::Key_Return);
        expectMessage(Kind::Critical, QStringLiteral("Wrong Input"),
                      QStringLiteral("Invalid Regn. No."));
        EXPECT_EQ(focused(), child("txtRctNo"));
    }
    type("txtRctNo", ds(1), Qt::Key_Return);
    EXPECT_EQ(label("lblStatus"), QStringLiteral("Smart Card has been Issued Once"));
    // The service status window counts four services for this same vehicle and this list has six
    // lines, so the two do not choose their rows alike.
    EXPECT_EQ(rows("lvwFeeDtls"), 6);
    EXPECT_EQ(rows("lvwIATOBE"), 1);
    // A table without a row for the vehicle is reported in the label itself, by the table's name,
    // and not in a message box.
    EXPECT_EQ(label("lblInsVal"), QStringLiteral("No Data Found in.....'VEHINS' - Table"));
    type("txtRctNo", ds(2), Qt::Key_Return);
    EXPECT_EQ(label("lblStatus"), QStringLiteral("Smart Card Will be Issued"));
    EXPECT_EQ(label("lblTaxVal"), QStringLiteral("No Data Found in.....'TAX_CLEAR' - Table"));
}

// The number box has the window's one key handler: typed small letters become capitals and
// Enter moves on. Pasted text keeps its case and is looked up as it stands; Enter in the
// purpose-code box means nothing, leaving it reads the code's text.
TEST_F(StatusWindows, SmartCardStatusKeys)
{
    open(new frmVrfySCStat);
    // The number is typed in small letters and must still find the card, which it can do only
    // after becoming capitals.
    type("txtRctNo", ds(1).toLower(), Qt::Key_Return);
    EXPECT_EQ(child("txtRctNo")->text(), ds(1));
    EXPECT_EQ(focused(), child("txtPurCD"));
    EXPECT_EQ(label("lblStatus"), QStringLiteral("Smart Card has been Issued Once"));

    QApplication::clipboard()->setText(ds(1).toLower());
    child("txtRctNo")->setFocus();
    // The box is emptied first, so the pasted text is all it holds.
    child("txtRctNo")->clear();
    // Ctrl+V as the keyboard sends it: the key with a control character for its text.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    // Sent straight to the box and handled before the call returns. A key handler that capitalises
    // has to let this control character through, or nothing would be pasted.
    QApplication::sendEvent(child("txtRctNo"), &paste);
    EXPECT_EQ(child("txtRctNo")->text(), ds(1).toLower());
    QTest::keyClick(child("txtRctNo"), Qt::Key_Return);
    EXPECT_EQ(focused(), child("txtPurCD"));
    // The pasted number has ten characters and so passes the length check, but in small letters it
    // matches no row: no fee lines, and the verdict of a vehicle without a card.
    EXPECT_EQ(label("lblStatus"), QStringLiteral("Smart Card Will be Issued"));
    EXPECT_EQ(rows("lvwFeeDtls"), 0);

    type("txtPurCD", QStringLiteral("39"), Qt::Key_Return);
    // Enter leaves both focus and label as they were; the Tab that follows leaves the box and
    // brings the text.
    EXPECT_EQ(focused(), child("txtPurCD"));
    EXPECT_EQ(label("Label4"), QString());
    QTest::keyClick(child("txtPurCD"), Qt::Key_Tab);
    EXPECT_EQ(label("Label4"), purpose(39));
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

// The purpose code is read as the number it writes, as the code column holds numbers: leading
// zeros and blanks around it find the purpose, a text that is no number finds nothing.
TEST_F(StatusWindows, SmartCardStatusReadsThePurposeCodeAsANumber)
{
    open(new frmVrfySCStat);
    // Blanks at the ends and a zero fraction still write the number 39. A blank inside splits it,
    // a letter spoils it, and 9e999 is beyond the range of a double; these find nothing and raise
    // no message.
    const struct
    {
        QString typed;
        QString shown;
    } cases[] = {
        {QStringLiteral("039"), purpose(39)},    {QStringLiteral(" 39"), purpose(39)},
        {QStringLiteral("39 "), purpose(39)},    {QStringLiteral("39.0"), purpose(39)},
        {QStringLiteral("3 9"), QString()},      {QStringLiteral("39A"), QString()},
        {QStringLiteral("X"), QString()},        {QStringLiteral("9e999"), QString()},
    };
    // With an empty purpose text, a code that is found and one that is not would look the same,
    // and the cases would prove nothing.
    ASSERT_FALSE(purpose(39).isEmpty());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The box is used again and again, so "3 9" after "39.0" also shows that a code without a
        // match clears the text before it.
        type("txtPurCD", c.typed, Qt::Key_Tab);
        EXPECT_EQ(label("Label4"), c.shown);
    }
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

// Enter on the button that runs the report presses it, and the Tab the window sends for Enter
// then moves the focus on to Exit.
TEST_F(StatusWindows, EnterOnTheReportButtonRunsItAndMovesOn)
{
    // Each case brings its window, the button to press and a way to fill in the dates, as one
    // window takes dates directly and the other through its masked boxes.
    const struct
    {
        const char *button;
        std::function<ui::Form *()> make;
        std::function<void()> fill;
    } cases[] = {
        {"cmdReport", [] { return new frmSmartCardReport; },
         [this] {
             setDate("DTPicker1", daysAgo(1400));
             setDate("DTPicker2", daysAgo(1400));
         }},
        {"cmdGenr", [] { return new frmActivationStatus; },
         [this] {
             for (const char *box : {"mskedFormDt", "mskedToDt"}) {
                 // A masked box is emptied first and then given the eight digits alone, day, month
                 // and year, without separators.
                 child(box)->setFocus();
                 child(box)->clear();
                 QTest::keyClicks(child(box), daysAgo(1400).toString(QStringLiteral("ddMMyyyy")));
             }
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        open(c.make());
        c.fill();
        // The previews of the case before are dropped, so the count of one belongs to this press
        // of Enter.
        m_previews.clear();
        child<QPushButton>(c.button)->setFocus(Qt::TabFocusReason);
        // Goes to whatever has the focus, as the keyboard would, and not to the button by name.
        QTest::keyClick(focused(), Qt::Key_Return);
        EXPECT_EQ(m_previews.size(), 1u);
        EXPECT_TRUE(m_messages.messages().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(focused(), child<QPushButton>("cmdExit"));
        // And Enter on Exit leaves.
        QTest::keyClick(focused(), Qt::Key_Return);
        // Leaving may destroy the window or merely hide it, and either will do.
        EXPECT_FALSE(m_window && m_window->isVisible());
    }
}

// The service tool's one key handler makes typed small letters capitals; pasted text keeps its
// case, as in the smart-card status window.
TEST_F(StatusWindows, ServiceToolCapitalisesTypedLettersOnly)
{
    open(new frmDorumService);
    // Typed without leaving the box, so no look-up runs and no refusal can get in the way.
    QTest::keyClicks(child("txtReceiptNo"), QStringLiteral("ds01"));
    EXPECT_EQ(child("txtReceiptNo")->text(), QStringLiteral("DS01"));
    // Emptied so that the pasted letters are not added to the typed ones.
    child("txtReceiptNo")->clear();
    QApplication::clipboard()->setText(QStringLiteral("ds01"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(child("txtReceiptNo"), &paste);
    EXPECT_EQ(child("txtReceiptNo")->text(), QStringLiteral("ds01"));
}

// Three receipts without a result, each with its own message, then one with a check, then one
// without a check that stays silent.
TEST_F(StatusWindows, FitnessStatusTellsCancelledMissingAndTransportReceipts)
{
    open(new frmFitnessInformation);
    const QString app = QString(ui::kApplicationTitle);
    // A cancelled receipt and an unknown one both return the focus to the box but must be told
    // apart by their texts.
    type("txtReceiptNo", QStringLiteral("DS000091"));
    expectMessage(Kind::Information, app, QStringLiteral("Receipt Number has been canceled."));
    EXPECT_EQ(focused(), child("txtReceiptNo"));
    type("txtReceiptNo", QStringLiteral("DS009999"));
    expectMessage(Kind::Information, app, QStringLiteral("Receipt Number does not exists."));
    EXPECT_EQ(focused(), child("txtReceiptNo"));
    type("txtReceiptNo", QStringLiteral("DS000092"));
    expectMessage(Kind::Information, app, QStringLiteral("No Data found."));

    m_messages.clear();
    // Blanks around the number are cut off and its letters become capitals before the look-up.
    type("txtReceiptNo", QStringLiteral(" ds000093 "));
    EXPECT_EQ(child("txtReceiptNo")->text(), QStringLiteral("DS000093"));
    EXPECT_EQ(child("txtRegNo")->text(), ds(9));
    EXPECT_EQ(child("TxtFitBy")->text(), QStringLiteral("MVI1"));
    EXPECT_EQ(child("txtInspDate")->text(), shown(1197, QTime(11, 15)));
    // The same transport vehicle with a receipt of no check: an empty frame, no message.
    type("txtReceiptNo", QStringLiteral("DS000094"));
    // The result of DS000093 must not remain beside the new receipt.
    EXPECT_EQ(child("txtRegNo")->text(), QString());
    EXPECT_TRUE(m_messages.messages().isEmpty());
    // Cancel empties the receipt box as well and puts the focus into the first result box, not
    // back into the receipt box.
    click("cmdcancel");
    EXPECT_EQ(child("txtReceiptNo")->text(), QString());
    EXPECT_EQ(focused(), child("txtRegNo"));
    // Enter in a result box moves on as the office's Enter does; the focused box is green.
    EXPECT_EQ(child("txtRegNo")->palette().color(QPalette::Base), ui::Form::defaultFocusColour());
    QTest::keyClick(child("txtRegNo"), Qt::Key_Return);
    EXPECT_EQ(focused(), child("TxtFitBy"));
    // The receipt box selects its whole text as it takes the focus.
    child("txtReceiptNo")->setText(QStringLiteral("DS000093"));
    // The selection is checked after pending events have run, since it may be made later than the
    // focus change itself.
    child("txtReceiptNo")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(child("txtReceiptNo")->selectedText(), QStringLiteral("DS000093"));
}

// Vehicle 9 has no meter, vehicle 11 has an earlier one alone, and vehicle 10 has both; the
// certificate can be printed for the last of them.
TEST_F(StatusWindows, FareMeterListsAndRefusesACertificateWithoutBothChecks)
{
    open(new frmFareMeterInfo);
    type("txtEngNo", QStringLiteral("ds    0009"));
    expectMessage(Kind::Exclamation, QStringLiteral("Info"),
                  QStringLiteral("No Meter exists against given Registration no..."));
    EXPECT_EQ(focused(), child("txtEngNo"));
    // A single earlier meter is enough for the list but not for the certificate, which names an
    // old and a new one.
    type("txtEngNo", ds(11));
    EXPECT_EQ(rows("ListView1"), 1);
    EXPECT_EQ(cell("ListView1", 0, 0), QStringLiteral("FM-PAST-0011"));
    // Enter moves on from the number box only.
    EXPECT_EQ(focused(), child<ui::ReportListView>("ListView1"));
    // Enter on the list must leave the focus where it is.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), child<ui::ReportListView>("ListView1"));
    click("cmdPrint");
    expectMessage(Kind::Information, QString(ui::kApplicationTitle),
                  QStringLiteral("Not Enough Value"));
    // The refusal comes instead of the preview, not in addition to it.
    EXPECT_TRUE(m_previews.empty());
    // The number in any usual form; the focused box wears the office's green, as its
    // description names no look of its own.
    type("txtEngNo", QStringLiteral("ds 10"));
    // "ds 10" is read as the vehicle whose full number has its digits filled up to 0010, and lists
    // its three meters.
    EXPECT_EQ(rows("ListView1"), 3);
    child("txtEngNo")->setFocus();
    EXPECT_EQ(child("txtEngNo")->palette().color(QPalette::Base), ui::Form::defaultFocusColour());
    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
}

// Shows who made the check for a receipt. This window has a look of its own, yellow where the
// others use the office's green, and keeps quiet when it finds nothing.
TEST_F(StatusWindows, FitnessCheckedByShowsTheUserInAYellowBox)
{
    open(new frmFitChkByWhom);
    QLineEdit *box = child("txtRcptNo");
    box->setText(QStringLiteral("DS000093"));
    box->setFocus();
    // Lets queued events run, so that a late selection of the text would have happened before it
    // is checked.
    QTest::qWait(0);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 0));
    // Its text is not selected.
    EXPECT_FALSE(box->hasSelectedText());
    type("txtRcptNo", QStringLiteral("ds000093"));
    EXPECT_EQ(label("lblFitChkBy"), QStringLiteral("PRATIM GOGOI"));
    // The time is 11:20 here and 11:15 in the fitness status window for the same receipt, so the
    // two windows show different times and should not be made to agree.
    EXPECT_EQ(label("lblFitDt"), shown(1197, QTime(11, 20)));
    QTest::keyClicks(box, QStringLiteral("9"));
    EXPECT_EQ(label("lblFitChkBy"), QString());
    // A receipt that yields no name leaves the label empty and gives no message.
    type("txtRcptNo", QStringLiteral("DS000096"));
    EXPECT_EQ(label("lblFitChkBy"), QString());
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

// The look-ups put each text into its box or label as stored, blanks around it included.
TEST_F(StatusWindows, LookUpsShowTextsAsStored)
{
    // Each part of this test changes a stored text first, then opens the window that shows it, so
    // a trim anywhere between table and label would be seen.
    exec(QStringLiteral("UPDATE users SET comments = ' PRATIM GOGOI ' WHERE comments = 'PRATIM GOGOI'"));
    open(new frmFitChkByWhom);
    type("txtRcptNo", QStringLiteral("DS000093"));
    EXPECT_EQ(label("lblFitChkBy"), QStringLiteral(" PRATIM GOGOI "));

    // One blank goes on either side of the stored user code, making "MVI1" into " MVI1 ".
    exec(QStringLiteral("UPDATE fitness_info SET deal_cd = ' ' || deal_cd || ' '"
                        " WHERE fee_rcpt_no = 'DS000093'"));
    open(new frmFitnessInformation);
    type("txtReceiptNo", QStringLiteral("DS000093"));
    EXPECT_EQ(child("TxtFitBy")->text(), QStringLiteral(" MVI1 "));

    // One column gets a blank on both sides, the other two blanks at its end alone, so trimming on
    // one side is caught as well.
    exec(QStringLiteral("UPDATE rc_cancel SET approved_by = ' ' || approved_by || ' ',"
                        " cancel_authority = cancel_authority || '  ' WHERE regn_no = ?"),
         {ds(6)});
    open(new frmRcCancelInfo);
    type("txtReg", ds(6));
    click("cmdShow");
    EXPECT_EQ(label("lblAppBy"), QStringLiteral(" DTO KELMORE "));
    EXPECT_EQ(label("lblCanAuth"), QStringLiteral("REGISTERING AUTHORITY  "));

    // Taken before the update, so the expected text can be built from it by adding the blanks.
    const QString purposeText = purpose(39);
    exec(QStringLiteral("UPDATE action SET a_desc = ' ' || a_desc || ' ' WHERE a_code = 39"));
    open(new frmVrfySCStat);
    type("txtPurCD", QStringLiteral("39"), Qt::Key_Tab);
    EXPECT_EQ(label("Label4"), QLatin1Char(' ') + purposeText + QLatin1Char(' '));
}

// Adds the set-up of the window's three searches, which share one form: by number, approved cases
// of a period and entered cases of a period.
class Backlog : public StatusWindows
{
protected:
    /// Sets the window up as the menu item of @p mode does.
    void openIn(int mode)
    {
        // The form is opened first and then arranged from outside, since frames and buttons are
        // shown or hidden by whoever opens it and not by the form.
        auto *window = open(new frmBacklogDtls);
        window->findChild<QWidget *>(QStringLiteral("Frame4"))->setVisible(mode == 1);
        window->findChild<QWidget *>(QStringLiteral("Frame1"))->setVisible(mode != 1);
        // Leaves exactly one search button in sight: in mode 2 that is cmdSrc2, with cmdSrc1 and
        // cmdSrc3 hidden.
        for (int i = 1; i <= 3; ++i)
            window->findChild<QWidget *>(QStringLiteral("cmdSrc%1").arg(i))->setVisible(i == mode);
    }
    QString header(const char *list, int column) const
    {
        return child<ui::ReportListView>(list)->headerItem()->text(column);
    }
};

// The result list opens in sight, empty and without a column; a search gives it its columns.
TEST_F(Backlog, OpensWithAnEmptyListWithoutColumns)
{
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        openIn(mode);
        auto *list = child<ui::ReportListView>("ListView1");
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->columnCount(), 0);
        EXPECT_EQ(list->header()->count(), 0);
        EXPECT_EQ(rows("ListView1"), 0);
    }
    // Drops the window of the last mode, so the search below starts from a fresh one.
    m_window.reset();
    openIn(1);
    type("txtRegn", ds(12), Qt::Key_unknown);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSrc1"));
    EXPECT_EQ(header("ListView1", 0), QStringLiteral("Sl.No."));
}

// The heading of the third column depends on the data: vehicle 12 was entered and vehicle 13
// approved. Both are searched in one window, so the heading has to change back and forth with
// them.
TEST_F(Backlog, ByNumberCaptionsFollowTheFirstRow)
{
    openIn(1);
    EXPECT_FALSE(child<QWidget>("lvwTech")->isVisible());
    type("txtRegn", QStringLiteral("ds    0012"));
    EXPECT_EQ(child("txtRegn")->text(), ds(12));
    click("cmdSrc1");
    EXPECT_EQ(header("ListView1", 2), QStringLiteral("Entered By"));
    EXPECT_EQ(cell("ListView1", 0, 2), QStringLiteral("CLERK1"));
    EXPECT_EQ(rows("lvwTech"), 2);
    EXPECT_EQ(rows("lvwNTech"), 2);
    EXPECT_EQ(cell("lvwNTech", 1, 0), QStringLiteral("2"));
    EXPECT_EQ(header("lvwNTech", 2), QStringLiteral("Non Tech Data  By"));

    // Put in directly, without keys and without leaving the box, so the text must already be in
    // its stored form.
    child("txtRegn")->setText(ds(13));
    click("cmdSrc1");
    EXPECT_EQ(header("ListView1", 2), QStringLiteral("Approved By"));
    EXPECT_EQ(cell("ListView1", 0, 2), QStringLiteral("ADMIN"));
    // Vehicle 13 has no checkers, so the columns that vehicle 12 had brought must be gone, not
    // just the lines.
    EXPECT_EQ(child<ui::ReportListView>("lvwTech")->columnCount(), 0);

    // An empty number is searched like any other and answered as not found, under the fixed title
    // "QEB".
    child("txtRegn")->setText(QString());
    click("cmdSrc1");
    expectMessage(Kind::Information, QStringLiteral("QEB"), QStringLiteral("No record found."));
}

// TechData adds its columns and rows to whatever the list holds; a number without checkers
// changes nothing.
TEST_F(Backlog, TechDataAddsTheCheckersOfTheTypedNumber)
{
    auto *window = open(new frmBacklogDtls);
    auto *tech = child<ui::ReportListView>("lvwTech");
    // The later checks count from this figure, so they hold whatever columns the list opens with.
    const int before = tech->columnCount();
    child("txtRegn")->setText(ds(13));
    // Called directly and not through the search button, because a search would also reset the
    // lists.
    window->TechData();
    EXPECT_EQ(tech->columnCount(), before);
    EXPECT_EQ(rows("lvwTech"), 0);

    child("txtRegn")->setText(ds(12));
    window->TechData();
    // The headings below are read at positions counted from here, so all three new columns must
    // exist.
    ASSERT_EQ(tech->columnCount(), before + 3);
    EXPECT_EQ(header("lvwTech", before), QStringLiteral("Sl.No."));
    EXPECT_EQ(header("lvwTech", before + 2), QStringLiteral("Verified By"));
    EXPECT_EQ(rows("lvwTech"), 2);
    EXPECT_EQ(cell("lvwTech", 1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell("lvwTech", 1, 1), ds(12));
    EXPECT_EQ(cell("lvwTech", 1, 2), QStringLiteral("CLERK1"));

    // A second call adds and does not replace: 3+3=6 columns and 2+2=4 lines.
    window->TechData();
    EXPECT_EQ(tech->columnCount(), before + 6);
    EXPECT_EQ(rows("lvwTech"), 4);
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

// Runs the two searches by period in one test. They fill the same list and differ in the caption
// of its third column.
TEST_F(Backlog, ApprovedAndEnteredCasesOfAPeriod)
{
    openIn(2);
    setDate("DTPicker1", daysAgo(1100));
    setDate("DTPicker2", daysAgo(1100));
    click("cmdSrc2");
    EXPECT_EQ(rows("ListView1"), 2);
    EXPECT_EQ(header("ListView1", 2), QStringLiteral("Verified By"));
    // The window of mode 2 goes before the same form is set up for mode 3.
    m_window.reset();

    openIn(3);
    // Two days, both included; the second line is vehicle 15.
    setDate("DTPicker1", daysAgo(1100));
    setDate("DTPicker2", daysAgo(1099));
    click("cmdSrc3");
    EXPECT_EQ(rows("ListView1"), 2);
    EXPECT_EQ(header("ListView1", 2), QStringLiteral("Entered By"));
    EXPECT_EQ(cell("ListView1", 1, 1), ds(15));
    // The start now lies a day after the end. This window answers with "No record found." and does
    // not name the inverted period, unlike the pending applications window.
    setDate("DTPicker1", daysAgo(1098));
    click("cmdSrc3");
    expectMessage(Kind::Information, QStringLiteral("QEB"), QStringLiteral("No record found."));
}

// The search needs a choice between new and all applications. The test goes from no choice to all
// and then to new, and ends with the printout.
TEST_F(StatusWindows, NewRegistrationReceiptsNeedAnOption)
{
    // The counts of 10 and 7 below are exact, so other receipts must be out of the table first.
    onlyOwnRows(QStringLiteral("account"), QStringLiteral("recp_no"));
    open(new frmRecpCount);
    // Each date in its frame, side by side, under one caption.
    auto *first = child<QGroupBox>("Frame1");
    auto *second = child<QGroupBox>("Frame2");
    EXPECT_EQ(first->title(), QStringLiteral("Enter Date of Registration :"));
    EXPECT_EQ(second->title(), first->title());
    EXPECT_TRUE(first->isAncestorOf(child<QWidget>("MaskEdBox1")));
    EXPECT_TRUE(second->isAncestorOf(child<QWidget>("MaskEdBox2")));
    EXPECT_GT(second->x(), first->x());
    setDate("MaskEdBox1", daysAgo(1300));
    setDate("MaskEdBox2", daysAgo(1300));
    // Neither option is set when the window opens, so the first click is refused and the list
    // stays empty.
    click("cmdRpt");
    expectMessage(Kind::Information, QString(ui::kApplicationTitle),
                  QStringLiteral("Select New Or All Appliacation Option"));
    EXPECT_EQ(rows("ListView2"), 0);
    child<QRadioButton>("optAll")->setChecked(true);
    click("cmdRpt");
    EXPECT_EQ(rows("ListView2"), 10);
    EXPECT_EQ(cell("ListView2", 9, 0), QStringLiteral("10"));
    // A cashier's code stands in for the name when no user row matches, so the receipt is not lost
    // from the list.
    EXPECT_EQ(cell("ListView2", 9, 5), QStringLiteral("GHOST")) << "a cashier without a user row";
    child<QRadioButton>("optNew")->setChecked(true);
    // Choosing one option must release the other, or the next search would have two answers to go
    // by.
    EXPECT_FALSE(child<QRadioButton>("optAll")->isChecked());
    click("cmdRpt");
    // Seven receipts, one line each. The printed list of the same day has eight lines because
    // DS001405 prints there under two owners.
    EXPECT_EQ(rows("ListView2"), 7);
    EXPECT_EQ(cell("ListView2", 0, 0), QStringLiteral("1"));
    click("cmdPrintNRcpt");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::Modal);
}

// The schema for licence cards is read at each click and not when the window opens: the test
// changes it twice while the same window stays open.
TEST_F(StatusWindows, SmartCardReportRefusesLicenceCardsWithoutASchema)
{
    auto *window = open(new frmSmartCardReport);
    setDate("DTPicker1", daysAgo(1400));
    setDate("DTPicker2", daysAgo(1400));
    // The brackets belong to the object name and do not index anything.
    window->findChild<QRadioButton *>(QStringLiteral("optRC_DL(1)"))->setChecked(true);
    // Two blanks count as no schema, and the report is refused before a preview is made.
    app::globals().strDlSchema = QStringLiteral("  ");
    click("cmdReport");
    expectMessage(Kind::Information, QStringLiteral("QEB"),
                  QStringLiteral("There is no oracle user for DL. Contact system administrator."));
    EXPECT_TRUE(m_previews.empty());
    // Puts the global back for the rest of this test and for whatever runs after it.
    app::globals().strDlSchema = m_db.dlSchema();
    click("cmdReport");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModelessMaximized);
    setDate("DTPicker1", daysAgo(1399));
    setDate("DTPicker2", daysAgo(1400));
    // The title is set here because the message for an empty result takes its title from the
    // window, while the refusal above used a fixed one.
    window->setWindowTitle(QStringLiteral("Activation of Smart Cards"));
    click("cmdReport");
    expectMessage(Kind::Information, QStringLiteral("Activation of Smart Cards"),
                  QStringLiteral("No Record Found"));
}


// Shows pushed and activated cards of a period side by side, five and three of them. The third
// list stays empty even though the period has data.
TEST_F(StatusWindows, PushedAndActivatedListsNumberFromOneAndLeaveTheDayListEmpty)
{
    // Each of the two lists has its own table, and both counts are exact, so both tables are cut
    // down.
    onlyOwnRows(QStringLiteral("smart_card"), QStringLiteral("rcpt_no"));
    onlyOwnRows(QStringLiteral("rc_ia_to_be"), QStringLiteral("rcpt_no"));
    open(new frmSmCrdPusActRpt);
    setDate("DTPicker1", daysAgo(1500));
    setDate("DTPicker2", daysAgo(1499));
    click("cmdShow");
    EXPECT_EQ(rows("ListView1"), 5);
    // Must hold before the cell of the third line is read.
    ASSERT_EQ(rows("ListView2"), 3);
    EXPECT_EQ(cell("ListView2", 0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell("ListView2", 2, 0), QStringLiteral("3"));
    EXPECT_EQ(rows("ListView3"), 0);
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

// Fills the dates in one at a time, so each click reaches the next check: start missing, end
// missing, nothing found, preview.
TEST_F(StatusWindows, ActivationStatusAsksForBothDatesAndPreviewsTheCount)
{
    open(new frmActivationStatus);
    const QString app = QString(ui::kApplicationTitle);
    click("cmdGenr");
    expectMessage(Kind::Information, app, QStringLiteral("Enter From Date."));
    // Typed as a user would, eight digits into an emptied box, so that the masked box's own
    // reading of keys is covered.
    const auto typeDate = [this](const char *box, const QDate &day) {
        auto *date = child<ui::MaskedDateBox>(box);
        date->setFocus();
        date->clear();
        QTest::keyClicks(date, day.toString(QStringLiteral("ddMMyyyy")));
    };
    typeDate("mskedFormDt", daysAgo(1399));
    click("cmdGenr");
    expectMessage(Kind::Information, app, QStringLiteral("Enter To Date."));
    // This makes the period run backwards, which is answered like a period without records, and
    // the focus goes back to the start date.
    typeDate("mskedToDt", daysAgo(1400));
    click("cmdGenr");
    expectMessage(Kind::Information, app,
                  QStringLiteral("There Is No Such Record On This Date Or User"));
    EXPECT_EQ(focused(), child<QWidget>("mskedFormDt"));
    // Correcting the start date alone is enough: start and end are now the same day, which has
    // activations.
    typeDate("mskedFormDt", daysAgo(1400));
    click("cmdGenr");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
}

} // namespace
} // namespace qeb::enquiry::test
