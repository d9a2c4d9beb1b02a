// SPDX-License-Identifier: LicenseRef-QEB
// The case entry from the keyboard: the vehicle look-up with its owner pop-up, the amount
// rules, the save's checks in their order, the summary and the saves themselves.
#include "tests/desks/enforcement/EnfWindowFixture.h"

#include "desks/enforcement/frmEnforcementAct.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <functional>

namespace qeb::enforcement::test {
namespace {

using ui::MessageKind;
// Title expected on some of the window's messages. The others carry kApp, and the tests tell the
// two apart.
const QString kQeb = QStringLiteral("QEB");

// Formats the date that lies fromToday days from the workstation's today as dd/MM/yyyy, the form
// the date boxes take. Counting from today keeps the date rules testable on any day: day(-1) is an
// accepted seizure date, day(1) a refused one.
QString day(int fromToday)
{
    // The C locale keeps the digits and separators the same whatever language the workstation is
    // set to.
    return QLocale::c().toString(QDate::currentDate().addDays(fromToday),
                                 QStringLiteral("dd/MM/yyyy"));
}

// Helpers shared by the tests below. They find the boxes by object name, so openEntry() has to run
// first. A look-up comes before any amount, because the amount boxes stay off until a vehicle is
// accepted. fillOtherOffice() comes on top of fillGoodCase() when the tax paid elsewhere is wanted
// too.
class EntryWindow : public EnfWindowFixture
{
protected:
    // A test may call this again to start over in a fresh window, as the OfficerTypedNotPicked
    // check does.
    frmEnforcementAct *openEntry() { return open(new frmEnforcementAct); }

    /// Types the vehicle and leaves the number box; the owner pop-up of a registered
    /// vehicle is read into m_popup and closed.
    void lookUp(const QString &series, const QString &number)
    {
        // Emptied first, so that an empty m_popup afterwards means this look-up raised no pop-up,
        // not that an earlier one left nothing behind.
        m_popup.clear();
        type("txtReg", series, Qt::Key_Tab);
        QLineEdit *box = child("txtNo");
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, number);
        // Leaving the box looks the vehicle up; a registered one's pop-up is read and closed.
        QTimer closer;
        // The pop-up is modal and holds up the key click that raised it, so the test cannot close
        // it on its next line. A zero timer armed before the key does so from the event loop.
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            // A vehicle with a case waiting raises no pop-up. Nothing is then closed and m_popup
            // stays empty.
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // Joins the pop-up's object name and the registration it shows, as in
                // "frmEnfOwnDtls|DK000 0035", so one comparison checks both which window came up
                // and for which vehicle.
                m_popup = modal->objectName() + QLatin1Char('|')
                          + child<QLabel>(modal, "lblRG")->text();
                modal->close();
            }
        });
        closer.start(0);
        QTest::keyClick(box, Qt::Key_Tab);
        // If no event loop ran during the key click, the timer is still pending. Stopping it keeps
        // it from closing some later modal window.
        closer.stop();
        // Makes the entry window active again after the pop-up, as the focus checks and the next
        // key clicks depend on it.
        activate(m_window.get());
    }
    ui::MaskedDateBox *date(const char *name) { return child<ui::MaskedDateBox>(name); }
    /// Presses the button @p name by its Alt key (the focus staying where it is) or clicks it.
    void pressButton(const char *name, bool byKey)
    {
        if (byKey) {
            // The key comes from the button's own label: "&Clear" would give Alt+C. Only the
            // letter is kept here, because keyClick takes the modifier as a separate argument.
            // Taking it from the label lets the tests follow a changed mnemonic.
            const QKeySequence alt = QKeySequence::mnemonic(child<QPushButton>(name)->text());
            QTest::keyClick(focused(), Qt::Key(alt[0].key() & ~Qt::AltModifier), Qt::AltModifier);
            QTest::qWait(300); // a mnemonic clicks after its short animation
        } else {
            qeb::test::clickThroughWindow(child<QPushButton>(name));
        }
    }

    /// A case that passes every check: a vehicle not on the register, officer R. DAS, every
    /// amount with its period, a seizure list number of yesterday.
    void fillGoodCase(bool officerPicked = true)
    {
        // The vehicle has to be one the register does not hold. A registered one keeps the tax box
        // off, and the checks on the tax period could not be reached.
        lookUp(QStringLiteral("AS02"), QStringLiteral("77"));
        // A picked officer fills the group and a typed one does not. Passing false therefore gives
        // a case that is complete except for its group.
        if (officerPicked)
            pick("cmbSeizBy", QStringLiteral("R. DAS"));
        else
            typeOfficer(QStringLiteral("R. DAS"));
        // The amount is typed and left before its period is set. Leaving an amount box with 0
        // switches its period off, while an amount such as 1200 keeps it on.
        type("txtTaxAmt", QStringLiteral("1200"), Qt::Key_Tab);
        date("DTPtaxAmtFr")->setText(QStringLiteral("01/04/2023"));
        date("DTPtaxAmtTo")->setText(QStringLiteral("31/03/2024"));
        type("txtPenAmt", QStringLiteral("500"), Qt::Key_Tab);
        type("txtFeeAmt", QStringLiteral("300"), Qt::Key_Tab);
        child<QComboBox>("cmbOnAcc")->setEditText(QStringLiteral("Audio Fees"));
        date("DTPfeeAmtFr")->setText(QStringLiteral("01/01/2024"));
        date("DTPfeeAmtTo")->setText(QStringLiteral("31/01/2024"));
        type("txtFine", QStringLiteral("100"), Qt::Key_Tab);
        child("txtSeizureListNo")->setText(QStringLiteral("SLT1"));
        date("DTPSeizureDt")->setText(day(-1));
        // The look-up of an unregistered vehicle has already left a message. Dropping it lets the
        // tests count only what the save or their own steps bring up.
        m_messages.clear();
    }
    void fillOtherOffice()
    {
        // This click toggles the box, so the helper may run only once in a window. A second call
        // would switch the other-office frame off again.
        qeb::test::clickThroughWindow(child<QCheckBox>("chkUtrThnEnfo"));
        auto *office = child<QComboBox>("cboRtoName");
        qeb::test::openAndCloseList(office);
        office->setEditText(QStringLiteral("ARTO DARANG"));
        child("txtTokenNo")->setText(QStringLiteral("TK9"));
        date("mskTokenDT")->setText(day(-10));
        date("mskTaxFrom")->setText(QStringLiteral("01/04/2023"));
        date("mskTaxTo")->setText(QStringLiteral("31/03/2024"));
    }
    // Counts the whole case table. A test takes it before and after a refused save to show that no
    // case was added under any number.
    qint64 cases() { return count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans")); }

    // What the last lookUp() read from the owner pop-up, as object name, a bar and registration.
    // Empty when none came up.
    QString m_popup;
};

// Three vehicles go through the same window one after the other: one with a case waiting, one
// registered and free, one not registered. Each look-up therefore also has to undo the state the
// one before it left.
TEST_F(EntryWindow, LookUpTellsAFreeVehicleFromOneWithACaseWaiting)
{
    openEntry();
    // Before any look-up there is no vehicle to book a case for, so Save and the amounts are off,
    // while the service fee is already filled in.
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_EQ(child("txtServFee")->text(), QStringLiteral("40"));
    EXPECT_FALSE(child("txtPenAmt")->isEnabled());
    // A freshly opened window offers four officers. After Clear the list holds three, which the
    // last test checks.
    EXPECT_EQ(child<QComboBox>("cmbSeizBy")->count(), 4) << "every named officer";

    // SL101 waits for approval and its receipt.
    lookUp(QStringLiteral("dk000"), QStringLiteral("31"));
    // The key is the series in capitals, padded with blanks to six characters, and the number
    // padded with zeros to four digits: "dk000" and "31" give "DK000 " + "0031".
    EXPECT_EQ(child<QLabel>("lblRRRR")->text(), QStringLiteral("DK000 0031"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{MessageKind::Information, kQeb,
                              QStringLiteral("Collection is pending for the same Vehicle.")}));
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_FALSE(child("txtPenAmt")->isEnabled());
    // The refused vehicle sends the focus back to the series, ready for another one. No owner
    // pop-up is shown for it.
    EXPECT_EQ(focusName(), QStringLiteral("txtReg"));
    EXPECT_TRUE(m_popup.isEmpty());

    // SL104 is paid: the vehicle is free; it is on the register, so no tax is typed.
    m_messages.clear();
    lookUp(QStringLiteral("DK000"), QStringLiteral("35"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(m_popup, QStringLiteral("frmEnfOwnDtls|DK000 0035"));
    EXPECT_FALSE(child<QLabel>("lblOName")->text().isEmpty());
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_TRUE(child("txtPenAmt")->isEnabled());
    // A registered vehicle opens the penalty but not the tax, so the two boxes cannot share one
    // switch.
    EXPECT_FALSE(child("txtTaxAmt")->isEnabled());
    EXPECT_EQ(focusName(), QStringLiteral("cmbSeizBy"));

    // A vehicle the register does not hold: the pop-up says so, the tax can be typed.
    lookUp(QStringLiteral("K"), QStringLiteral("42"));
    // The padding shows best with a one-letter series: "K" takes five blanks before "0042".
    EXPECT_EQ(child<QLabel>("lblRRRR")->text(), QStringLiteral("K     0042"));
    EXPECT_EQ(lastMessage().text, QStringLiteral("Vehicle No. does not registered with this RA."));
    EXPECT_EQ(lastMessage().title, kQeb);
    // The owner found for DK000 0035 must go. Otherwise the unregistered vehicle would appear
    // under that name.
    EXPECT_TRUE(child<QLabel>("lblOName")->text().isEmpty());
    EXPECT_TRUE(child("txtTaxAmt")->isEnabled());
    EXPECT_TRUE(date("DTPtaxAmtFr")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
}

// Clear and Exit leaving the number box look the vehicle up first and then act, whatever the
// look-up found: an empty number, a vehicle with a case waiting.
TEST_F(EntryWindow, ClearAndExitLookTheVehicleUpThenAct)
{
    openEntry();
    QLineEdit *number = child("txtNo");
    // The two ways differ in the focus. A click goes to the button itself, while the Alt key is
    // sent to the box that has the focus, so the look-up has to be shown to run in both.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "by its key" : "clicked");
        const auto press = [&](const char *name) { pressButton(name, byKey); };
        // The number still empty: Clear acts.
        type("txtReg", QStringLiteral("AS02"), Qt::Key_Tab);
        // The focus is put into the empty number box, so that pressing the button is what leaves
        // it.
        number->setFocus();
        press("cmdClear");
        EXPECT_TRUE(child("txtReg")->text().isEmpty());
        EXPECT_EQ(focusName(), QStringLiteral("txtReg"));

        // SL101 waits for its receipt: the look-up says so, then Clear empties the boxes.
        type("txtReg", QStringLiteral("DK000"), Qt::Key_Tab);
        // Key_unknown ends the typing without a key that leaves the box. The look-up is then
        // started by the button and not by the typing.
        type("txtNo", QStringLiteral("31"), Qt::Key_unknown);
        m_messages.clear();
        press("cmdClear");
        // Comparing the whole list also shows that the look-up ran once. A second run would repeat
        // the message.
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Collection is pending for the same Vehicle.")});
        // Clear empties the boxes but not this label. The key in it proves that the look-up ran
        // while the boxes still held DK000 and 31, before Clear emptied them.
        EXPECT_EQ(child<QLabel>("lblRRRR")->text(), QStringLiteral("DK000 0031"));
        EXPECT_TRUE(child("txtReg")->text().isEmpty());
        EXPECT_TRUE(number->text().isEmpty());
    }
    // Exit is tried last because it closes the window the loop above works in.
    type("txtReg", QStringLiteral("DK000"), Qt::Key_Tab);
    type("txtNo", QStringLiteral("31"), Qt::Key_unknown);
    m_messages.clear();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdExit"));
    EXPECT_EQ(m_messages.count(), 1);
    // The pending case is reported, yet it does not hold the window open.
    EXPECT_FALSE(m_window->isVisible());
}

// Editing either registration box after a look-up drops the vehicle found: Save stays off
// until the vehicle on the screen is looked up, so no case is booked for the one before.
TEST_F(EntryWindow, EditingARegistrationBoxDropsTheVehicleLookedUp)
{
    openEntry();
    // The vehicle is looked up afresh for each box, since the edit in the first round has already
    // dropped it.
    for (const char *box : {"txtReg", "txtNo"}) {
        SCOPED_TRACE(box);
        lookUp(QStringLiteral("DK000"), QStringLiteral("35"));
        // Save must be on and an owner shown before the edit. Otherwise finding them off and empty
        // afterwards would prove nothing.
        ASSERT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
        ASSERT_FALSE(child<QLabel>("lblOName")->text().isEmpty());
        QLineEdit *edited = child(box);
        edited->setFocus();
        // Puts the cursor at the end without selecting, so Backspace takes one character only: the
        // series DK000 becomes DK007.
        edited->end(false);
        QTest::keyClick(edited, Qt::Key_Backspace);
        QTest::keyClicks(edited, QStringLiteral("7"));
        EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
        EXPECT_TRUE(child<QLabel>("lblRRRR")->text().isEmpty());
        EXPECT_TRUE(child<QLabel>("lblOName")->text().isEmpty());
        // The window's own key has to go as well as the label, or the dropped vehicle would live
        // on behind an empty display.
        EXPECT_TRUE(qobject_cast<frmEnforcementAct *>(m_window.get())->regnKey().isEmpty());
    }
    // Looked up again: the vehicle on the screen.
    lookUp(QStringLiteral("AS02"), QStringLiteral("77"));
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_EQ(child<QLabel>("lblRRRR")->text(), QStringLiteral("AS02  0077"));
}

// The tax can only be typed for the unregistered vehicle, so that one comes first. If the 900
// stayed when the registered vehicle switches the box off, the clerk would have an amount on the
// screen that cannot be corrected.
TEST_F(EntryWindow, TaxTypedForAnEarlierVehicleDoesNotFollowToARegisteredOne)
{
    openEntry();
    lookUp(QStringLiteral("AS02"), QStringLiteral("77"));
    type("txtTaxAmt", QStringLiteral("900"), Qt::Key_Tab);
    lookUp(QStringLiteral("DK000"), QStringLiteral("35"));
    EXPECT_TRUE(child("txtTaxAmt")->text().isEmpty());
    EXPECT_FALSE(child("txtTaxAmt")->isEnabled());
}

// A pick fills the group, by the mouse or the arrow keys; a name typed and left does not.
TEST_F(EntryWindow, OnlyAnOfficerPickedFromTheListFillsTheGroup)
{
    openEntry();
    lookUp(QStringLiteral("AS02"), QStringLiteral("77"));
    m_messages.clear();
    // The name stays in the box as typed, but no group is filled and no message comes. It is the
    // save that refuses such a case later.
    typeOfficer(QStringLiteral("P. BORA"));
    EXPECT_EQ(child<QComboBox>("cmbSeizBy")->currentText(), QStringLiteral("P. BORA"));
    EXPECT_TRUE(child("txtGroup")->text().isEmpty());
    EXPECT_EQ(m_messages.count(), 0);

    auto *officers = child<QComboBox>("cmbSeizBy");
    officers->setFocus();
    // Down lands on the first entry, not on the one after P. BORA: a name that was only typed did
    // not become the list's current item.
    QTest::keyClick(officers, Qt::Key_Down);
    EXPECT_EQ(officers->currentText(), officers->itemText(0));
    EXPECT_EQ(child("txtGroup")->text(), QStringLiteral("MVI")) << "R. DAS picked";

    // A name typed after a pick keeps the picked officer's group.
    typeOfficer(QStringLiteral("K. NATH"));
    // The box now shows K. NATH beside the group of R. DAS. Only the pick below brings the two
    // together again, with NG.
    EXPECT_EQ(child("txtGroup")->text(), QStringLiteral("MVI"));
    pick("cmbSeizBy", QStringLiteral("K. NATH"));
    EXPECT_EQ(child("txtGroup")->text(), QStringLiteral("NG"));
}

// A look-up that stops at an empty series or number still forms its key from the boxes as they
// stand, and leaves no vehicle to save a case for: Save is off.
TEST_F(EntryWindow, AHalfTypedVehicleFormsItsKeyAndTurnsSaveOff)
{
    openEntry();
    lookUp(QStringLiteral("AS02"), QStringLiteral("77"));
    ASSERT_EQ(child<QLabel>("lblRRRR")->text(), QStringLiteral("AS02  0077"));
    ASSERT_TRUE(child<QPushButton>("cmdSave")->isEnabled());

    // The series emptied, Tab through the number: back to the series.
    type("txtReg", QString(), Qt::Key_Tab);
    // An empty series does not hold the focus. It is leaving the number box that finds the gap and
    // sends the focus back.
    ASSERT_EQ(focusName(), QStringLiteral("txtNo"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("txtReg"));
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    // An empty series adds no padding. The key is just "0077", not six blanks and the number.
    EXPECT_EQ(child<QLabel>("lblRRRR")->text(), QStringLiteral("0077"));
    EXPECT_EQ(qobject_cast<frmEnforcementAct *>(m_window.get())->regnKey(), QStringLiteral("0077"));

    // The number emptied: the focus stays in it.
    lookUp(QStringLiteral("AS02"), QStringLiteral("77"));
    ASSERT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
    child("txtNo")->setFocus();
    child("txtNo")->clear();
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("txtNo"));
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    // The other half missing: the series keeps its two padding blanks, but an empty number is not
    // filled up to "0000".
    EXPECT_EQ(child<QLabel>("lblRRRR")->text(), QStringLiteral("AS02  "));
}

// Enter in the number box moves on only with both parts typed; else it does nothing at all.
TEST_F(EntryWindow, EnterInTheNumberWaitsForTheSeriesAndTheNumber)
{
    openEntry();
    struct Case
    {
        const char *series;
        const char *number;
    };
    // One case for each way a part can be missing. A series holding only a blank counts as empty.
    for (const Case &c : {Case{"", "7"}, Case{" ", "7"}, Case{"AS02", ""}}) {
        // The quotes make the blank series visible in the trace of a failed case.
        SCOPED_TRACE(std::string("'") + c.series + "' '" + c.number + "'");
        child("txtReg")->setText(QString::fromLatin1(c.series));
        QLineEdit *number = child("txtNo");
        number->setFocus();
        number->setText(QString::fromLatin1(c.number));
        m_messages.clear();
        QTest::keyClick(number, Qt::Key_Return);
        EXPECT_EQ(focusName(), QStringLiteral("txtNo"));
        EXPECT_EQ(m_messages.count(), 0);
        // The label can only tell this while no look-up has succeeded in this window, so the
        // refused cases run before the good one.
        EXPECT_TRUE(child<QLabel>("lblRRRR")->text().isEmpty()) << "no look-up ran";
    }

    // Both typed: Enter looks the vehicle up and moves on to the officer.
    child("txtReg")->setText(QStringLiteral("DK000"));
    QLineEdit *number = child("txtNo");
    number->setFocus();
    number->setText(QStringLiteral("35"));
    // lookUp() cannot be used here because it leaves the box by Tab. This repeats its timer for
    // the pop-up that Return raises.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(0);
    QTest::keyClick(number, Qt::Key_Return);
    activate(m_window.get());
    EXPECT_EQ(child<QLabel>("lblRRRR")->text(), QStringLiteral("DK000 0035"));
    EXPECT_EQ(focusName(), QStringLiteral("cmbSeizBy"));
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
}

TEST_F(EntryWindow, AmountRulesOnLeavingTheBoxes)
{
    openEntry();
    lookUp(QStringLiteral("AS02"), QStringLiteral("77"));
    child("txtTaxAmt")->setFocus();
    // Leaving the empty box writes 0 into it, and 0 switches the tax period off. Tab therefore
    // passes over the two dates and reaches the penalty.
    type("txtTaxAmt", QString(), Qt::Key_Tab);
    EXPECT_EQ(child("txtTaxAmt")->text(), QStringLiteral("0"));
    EXPECT_FALSE(date("DTPtaxAmtFr")->isEnabled());
    EXPECT_EQ(focusName(), QStringLiteral("txtPenAmt"));

    type("txtPenAmt", QString(), Qt::Key_Tab);
    EXPECT_EQ(child("txtPenAmt")->text(), QStringLiteral("0"));

    // A typed 0 acts like an empty box. The head and the period go off, the dates are emptied and
    // the focus moves on to the fine.
    type("txtFeeAmt", QStringLiteral("0"), Qt::Key_Tab);
    EXPECT_EQ(child("txtFeeAmt")->text(), QStringLiteral("0"));
    EXPECT_FALSE(date("DTPfeeAmtFr")->isEnabled());
    EXPECT_FALSE(child<QComboBox>("cmbOnAcc")->isEnabled());
    EXPECT_EQ(date("DTPfeeAmtTo")->maskedText(), QStringLiteral("__/__/____"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFine"));

    // The switch works both ways: an amount typed after the 0 brings the head and the period back.
    type("txtFeeAmt", QStringLiteral("150"), Qt::Key_Tab);
    EXPECT_TRUE(date("DTPfeeAmtFr")->isEnabled());
    EXPECT_TRUE(child<QComboBox>("cmbOnAcc")->isEnabled());
    // Letters are dropped from an amount box.
    type("txtFine", QStringLiteral("1a2"), Qt::Key_Tab);
    EXPECT_EQ(child("txtFine")->text(), QStringLiteral("12"));

    // The other-office grid: row totals and the grand total.
    qeb::test::clickThroughWindow(child<QCheckBox>("chkUtrThnEnfo"));
    EXPECT_TRUE(child<QGroupBox>("frameOtherRTO")->isEnabled());
    // Row 0 adds up to 1200 + 300 = 1500. Row 4 holds only a tax of 50, so the grand total is 1500
    // + 50 = 1550. Each box is left by Tab before the totals are read.
    type("txtAmt0", QStringLiteral("1200"), Qt::Key_Tab);
    type("txtPenalty0", QStringLiteral("300"), Qt::Key_Tab);
    type("txtAmt4", QStringLiteral("50"), Qt::Key_Tab);
    EXPECT_EQ(child("txtTotal0")->text(), QStringLiteral("1500"));
    EXPECT_EQ(child("txtGsTotal")->text(), QStringLiteral("1550"));
    qeb::test::clickThroughWindow(child<QCheckBox>("chkUtrThnEnfo"));
    EXPECT_FALSE(child<QGroupBox>("frameOtherRTO")->isEnabled());
    // Unticking the box switches the frame off but keeps its figures, so a tick made by mistake
    // costs no typing.
    EXPECT_EQ(child("txtAmt0")->text(), QStringLiteral("1200"));
}

// One refusal of the save: the change that spoils a good case, then the message, title and focus
// expected from it.
struct SaveCheck
{
    const char *name;
    // Takes the base EntryWindow because EntryChecks is declared further down and itself needs
    // this struct as its parameter type. The lambdas cast back to EntryChecks.
    std::function<void(EntryWindow &)> change;
    const char *message;
    // True expects the title kQeb, false kApp.
    bool qebTitle;
    // Object name of the box that should get the focus. An empty string skips the focus check; a
    // null pointer is not allowed, as the test reads its first character.
    const char *focus;
};

// GoogleTest finds this by its name and prints the check's name in a failure, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const SaveCheck &c, std::ostream *os)
{
    *os << c.name;
}

// The using lines make the inherited helpers public, because the lambdas in the value list call
// them from outside the class. The casts from EntryWindow are valid since TEST_P runs each check
// in an object derived from EntryChecks.
class EntryChecks : public EntryWindow, public ::testing::WithParamInterface<SaveCheck>
{
public:
    using EntryWindow::child;
    using EntryWindow::date;
    using EntryWindow::fillOtherOffice;
    using EntryWindow::fillGoodCase;
    using EntryWindow::openEntry;
};

// Each check starts from a case that would pass and spoils it in one respect, so the message can
// only come from that change.
TEST_P(EntryChecks, RefuseWithTheirMessageAndFocusAndWriteNothing)
{
    const SaveCheck &c = GetParam();
    openEntry();
    fillGoodCase();
    c.change(*this);
    // Counted after the change, right before the click, so the comparison covers the save alone.
    const qint64 before = cases();
    click("cmdSave");
    // Exactly one message means that the save stopped at its first failing check and did not go on
    // to the summary question.
    ASSERT_EQ(m_messages.count(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lastMessage().text, QString::fromLatin1(c.message));
    EXPECT_EQ(lastMessage().title, c.qebTitle ? kQeb : kApp);
    EXPECT_EQ(lastMessage().kind, MessageKind::Information);
    if (*c.focus) {
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
    }
    EXPECT_EQ(cases(), before);
}

// Shared by two checks: a name left blank, and a listed name that was typed but never picked. A
// name not on the list has a message of its own.
const char *const kNoOfficer =
    "Select a name by whom the vehicle become seized or data become entered.";

// The last argument turns the name of each check into part of the test's name. GoogleTest accepts
// only letters, digits and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(
    InTheirOrder, EntryChecks,
    ::testing::Values(
        SaveCheck{"SeizureDateNoDate", [](EntryWindow &w) {
                      // Well formed, but February has no 31st, so it counts as no date at all.
                      static_cast<EntryChecks &>(w).date("DTPSeizureDt")->setText("31/02/2024");
                  }, "Invalid date. Enter date as dd/mm/yyyy.", true, "DTPSeizureDt"},
        SaveCheck{"SeizureDateYear", [](EntryWindow &w) {
                      // This date also lies in the future, yet the year message is the one
                      // expected. The year is checked before the comparison with today.
                      static_cast<EntryChecks &>(w).date("DTPSeizureDt")->setText("05/01/2105");
                  }, "Enter Year In This Format Like Example : 1950/2001/2010 .", false,
                  "DTPSeizureDt"},
        SaveCheck{"SeizureDateTomorrow", [](EntryWindow &w) {
                      // One day past the limit. The good case uses yesterday.
                      static_cast<EntryChecks &>(w).date("DTPSeizureDt")->setText(day(1));
                  }, "Seizure Test Date Must Not Be Greater Than Current  Date", false,
                  "DTPSeizureDt"},
        SaveCheck{"FeeToNoDate", [](EntryWindow &w) {
                      // Month 13. The form of a date is checked in the period boxes as well as in
                      // the seizure date.
                      static_cast<EntryChecks &>(w).date("DTPfeeAmtTo")->setText("31/13/2024");
                  }, "Invalid date. Enter date as dd/mm/yyyy.", true, "DTPfeeAmtTo"},
        SaveCheck{"TaxFromYear", [](EntryWindow &w) {
                      // A real date before the accepted years, as 2105 above is one after them.
                      static_cast<EntryChecks &>(w).date("DTPtaxAmtFr")->setText("01/04/1899");
                  }, "Enter Year In This Format Like Example : 1950/2001/2010 .", false,
                  "DTPtaxAmtFr"},
        SaveCheck{"OtherTaxFromPartial", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      c.fillOtherOffice();
                      // A date begun but not finished is an invalid date. The message asking for
                      // the date is kept for an empty box, in OtherTaxFromEmpty below.
                      c.date("mskTaxFrom")->setText("01/04");
                  }, "Invalid date. Enter date as dd/mm/yyyy.", true, "mskTaxFrom"},
        SaveCheck{"OfficeEmpty", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      c.fillOtherOffice();
                      // Blanks alone count as no office, which has a different message from a name
                      // not on the list.
                      c.child<QComboBox>("cboRtoName")->setEditText("  ");
                  }, "Select a RTO/ARTO from list.", false, "cboRtoName"},
        SaveCheck{"OfficeNotListed", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      c.fillOtherOffice();
                      c.child<QComboBox>("cboRtoName")->setEditText("NOWHERE");
                  }, "Invalid RTO/ARTO name.", false, "cboRtoName"},
        SaveCheck{"TokenEmpty", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      c.fillOtherOffice();
                      c.child("txtTokenNo")->setText(" ");
                  }, "Receipt no. is mandatory field and can not be blank.", false, "txtTokenNo"},
        SaveCheck{"TokenDateEmpty", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      c.fillOtherOffice();
                      c.date("mskTokenDT")->clear();
                  }, "Enter receipt date.", false, "mskTokenDT"},
        SaveCheck{"TokenDateTomorrow", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      c.fillOtherOffice();
                      c.date("mskTokenDT")->setText(day(1));
                  }, "Furure date can not be accepted.", false, "mskTokenDT"},
        SaveCheck{"OtherTaxFromEmpty", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      c.fillOtherOffice();
                      c.date("mskTaxFrom")->clear();
                  }, "Enter tax from date.", false, "mskTaxFrom"},
        SaveCheck{"OtherTaxToEmpty", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      c.fillOtherOffice();
                      c.date("mskTaxTo")->clear();
                  }, "Enter tax to date.", false, "mskTaxTo"},
        SaveCheck{"OtherTaxPeriodBackwards", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      c.fillOtherOffice();
                      // One day before the from date of 01/04/2023. The focus goes to the to date
                      // here, while the window's own two periods send it to their from date.
                      c.date("mskTaxTo")->setText("31/03/2023");
                  }, "Tax to date can not be earlier than tax from date.", false, "mskTaxTo"},
        SaveCheck{"OfficerEmpty", [](EntryWindow &w) {
                      static_cast<EntryChecks &>(w).child<QComboBox>("cmbSeizBy")->setEditText(" ");
                  }, kNoOfficer, true, "cmbSeizBy"},
        SaveCheck{"OfficerNotListed", [](EntryWindow &w) {
                      // R. DAS is on the list, but the comparison heeds capitals, so the same name
                      // in small letters is refused.
                      static_cast<EntryChecks &>(w).child<QComboBox>("cmbSeizBy")->setEditText(
                          "r. das");
                  }, "Not a valid name.", true, "cmbSeizBy"},
        SaveCheck{"OfficerTypedNotPicked", [](EntryWindow &w) {
                      // In a window just opened a listed name typed in full fills no group.
                      auto &c = static_cast<EntryChecks &>(w);
                      // A fresh window is needed because the test has already picked R. DAS in the
                      // first one, and a name typed after a pick keeps the group.
                      c.openEntry();
                      c.fillGoodCase(false);
                  }, kNoOfficer, true, "cmbSeizBy"},
        SaveCheck{"TaxFromEmpty", [](EntryWindow &w) {
                      // The amount of 1200 is still there, and an amount needs both dates of its
                      // period.
                      static_cast<EntryChecks &>(w).date("DTPtaxAmtFr")->clear();
                  }, "Please enter 'Tax Amount from date'....", true, "DTPtaxAmtFr"},
        SaveCheck{"TaxToEmpty", [](EntryWindow &w) {
                      static_cast<EntryChecks &>(w).date("DTPtaxAmtTo")->clear();
                  }, "Please enter 'Tax Amount to date'....", true, "DTPtaxAmtTo"},
        SaveCheck{"HeadEmpty", [](EntryWindow &w) {
                      static_cast<EntryChecks &>(w).child<QComboBox>("cmbOnAcc")->setEditText({});
                  }, "Please select 'On Account' field....", true, "cmbOnAcc"},
        SaveCheck{"FeeFromEmpty", [](EntryWindow &w) {
                      static_cast<EntryChecks &>(w).date("DTPfeeAmtFr")->clear();
                  }, "Please enter 'On Account from date'....", true, "DTPfeeAmtFr"},
        SaveCheck{"FeeToEmpty", [](EntryWindow &w) {
                      static_cast<EntryChecks &>(w).date("DTPfeeAmtTo")->clear();
                  }, "Please enter 'On Account to date'....", true, "DTPfeeAmtTo"},
        SaveCheck{"AllAmountsEmpty", [](EntryWindow &w) {
                      auto &c = static_cast<EntryChecks &>(w);
                      // The boxes are cleared without being left, so they hold nothing rather than
                      // the 0 that leaving would write.
                      for (const char *box : {"txtTaxAmt", "txtPenAmt", "txtFeeAmt", "txtFine"})
                          c.child(box)->clear();
                  }, "All Amount Fields are initialised to '0'", true, "txtTaxAmt"},
        SaveCheck{"SeizureDateMissing", [](EntryWindow &w) {
                      // The case still has its number SLT1, and a typed list number needs its
                      // date. A case with neither is offered as a suo-moto case instead.
                      static_cast<EntryChecks &>(w).date("DTPSeizureDt")->clear();
                  }, "Plz. Enter Seizure List Date.....", true, "DTPSeizureDt"},
        SaveCheck{"FeePeriodBackwards", [](EntryWindow &w) {
                      // The fee period starts on 01/01/2024, so this to date is one day too early.
                      static_cast<EntryChecks &>(w).date("DTPfeeAmtTo")->setText("31/12/2023");
                  }, "FEE_TO DATE cann't be less than FEE_FROM DATE...!!!", true, "DTPfeeAmtFr"},
        SaveCheck{"TaxPeriodBackwards", [](EntryWindow &w) {
                      // One day before the tax period's start on 01/04/2023.
                      static_cast<EntryChecks &>(w).date("DTPtaxAmtTo")->setText("31/03/2023");
                  }, "TAX_AMT_TO DATE cann't be less than TAX_AMT_FROM DATE...!!!", true,
                  "DTPtaxAmtFr"},
        SaveCheck{"HeadInSmallLetters", [](EntryWindow &w) {
                      // The head is refused in small letters, as the officer's name is.
                      static_cast<EntryChecks &>(w).child<QComboBox>("cmbOnAcc")->setEditText(
                          "video fees");
                  }, "Please Select ON ACCOUNT from the List....", true, "cmbOnAcc"}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the penalty is typed, so the summary must leave out the lines for tax, fee and fine. The
// service fee is listed although nobody entered it.
TEST_F(EntryWindow, SummaryListsWhatWasEnteredAndNoWritesNothing)
{
    openEntry();
    lookUp(QStringLiteral("DK000"), QStringLiteral("50"));
    pick("cmbSeizBy", QStringLiteral("P. BORA"));
    type("txtPenAmt", QStringLiteral("500"), Qt::Key_Tab);
    m_messages.clear();
    // The answer is queued before the click because the save asks its question while the click is
    // still running. False stands for No.
    m_messages.answer(false);
    click("cmdSave");
    // One message shows that No ends the save at once. The question about a suo-moto case, which
    // this entry without a list number would meet next, is not asked.
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(lastMessage().kind, MessageKind::YesNo) << "Yes and No without an icon";
    EXPECT_EQ(lastMessage().title, kApp);
    // The width of -30 pads the label on its right to 30 characters so that the colons line up:
    // "SEIZED BY" has 9 characters and gets 21 blanks.
    const QString pad30 = QStringLiteral("%1 : %2");
    EXPECT_EQ(lastMessage().text,
              QStringLiteral("You have entered :\r\n")
                  + pad30.arg(QStringLiteral("REGN. NO."), -30).arg(QStringLiteral("DK000 0050"))
                  + QStringLiteral("\r\n")
                  + pad30.arg(QStringLiteral("SEIZED BY"), -30).arg(QStringLiteral("P. BORA"))
                  + QStringLiteral("\r\n")
                  + pad30.arg(QStringLiteral("PENALTY AMOUNT"), -30).arg(QStringLiteral("500"))
                  + QStringLiteral("\r\n")
                  + pad30.arg(QStringLiteral("SERVICE FEES"), -30).arg(QStringLiteral("40"))
                  + QStringLiteral("\r\nDo you want to save it?"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"
                                   " WHERE regn_no = 'DK000 0050'")),
              0);
}

// Follows one complete case from the boxes into both tables, then checks what the window keeps and
// what it empties for the next vehicle.
TEST_F(EntryWindow, TypedCaseIsSavedWithItsOtherOfficeTaxAndTheWindowEmptied)
{
    openEntry();
    fillGoodCase();
    // The blanks around the number are typed on purpose. The message and the stored row below must
    // both carry SLW1 without them.
    child("txtSeizureListNo")->setText(QStringLiteral(" SLW1 "));
    fillOtherOffice();
    // Two rows of the grid are filled, 0 and 4. The other-office table is expected to get one
    // record for each of them and none for the empty rows.
    type("txtAmt0", QStringLiteral("1200"), Qt::Key_Tab);
    type("txtPenalty0", QStringLiteral("300"), Qt::Key_Tab);
    type("txtAmt4", QStringLiteral("50"), Qt::Key_Tab);
    m_messages.clear();
    m_messages.answer(true);
    click("cmdSave");
    // The summary question and the report of success. With a list number typed, no suo-moto
    // question comes between them.
    ASSERT_EQ(m_messages.count(), 2) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, kQeb,
                                 QStringLiteral("Successfully saved.\r\nSezure List No. :  SLW1")}));

    const db::Recordset c =
        query(QStringLiteral("SELECT * FROM tpx_enforcement_trans WHERE enf_no = 'SLW1'"));
    ASSERT_EQ(c.recordCount(), 1);
    // The registration is stored with its padding, two blanks after AS02, in the same form the
    // look-up shows.
    EXPECT_EQ(c.text(QStringLiteral("regn_no")), QStringLiteral("AS02  0077"));
    EXPECT_EQ(c.number(QStringLiteral("tax_amnt")), 1200);
    EXPECT_EQ(c.date(QStringLiteral("tax_fr")), QDate(2023, 4, 1));
    EXPECT_EQ(c.number(QStringLiteral("fee_amnt")), 300);
    EXPECT_EQ(c.text(QStringLiteral("fees_head")), QStringLiteral("Audio Fees"));
    EXPECT_EQ(c.number(QStringLiteral("fine")), 100);
    EXPECT_EQ(c.number(QStringLiteral("service_fee")), 40);
    EXPECT_EQ(c.date(QStringLiteral("sl_date")), QDate::currentDate().addDays(-1));
    // The category is the group that picking R. DAS filled in.
    EXPECT_EQ(c.text(QStringLiteral("enf_category")), QStringLiteral("MVI"));
    EXPECT_EQ(c.text(QStringLiteral("user_cd")), QStringLiteral("CASHIER1"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enf_oth_rto_tax"
                                   " WHERE sizr_lst_no = 'SLW1' AND rtoname = 'ARTO DARANG'"
                                   " AND token_no = 'TK9'")),
              2);

    EXPECT_TRUE(child("txtReg")->text().isEmpty());
    EXPECT_TRUE(child("txtSeizureListNo")->text().isEmpty());
    EXPECT_EQ(date("DTPSeizureDt")->maskedText(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(child("txtAmt0")->text().isEmpty());
    // A save keeps the group for the next case, whereas Clear empties it.
    EXPECT_EQ(child("txtGroup")->text(), QStringLiteral("MVI"));
    EXPECT_EQ(child("txtServFee")->text(), QStringLiteral("40"));
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled()) << "until the next vehicle";
    EXPECT_EQ(focusName(), QStringLiteral("txtReg"));

    // The vehicle now has a case waiting.
    lookUp(QStringLiteral("AS02"), QStringLiteral("77"));
    EXPECT_EQ(lastMessage().text, QStringLiteral("Collection is pending for the same Vehicle."));
}

// Three limits are tried in turn: what a box lets the clerk type, what the save refuses by naming
// the box, and what only the database refuses.
TEST_F(EntryWindow, AmountBoxesHoldWhatTheirColumnsStoreAndTheRestIsRefusedByName)
{
    openEntry();
    fillGoodCase();
    const qint64 before = cases();
    // numeric(10,2) holds 8 digits before the point; the token number takes its 11
    // characters, and the texts any length.
    type("txtPenAmt", QStringLiteral("9999999999999999"), Qt::Key_Tab);
    EXPECT_EQ(child("txtPenAmt")->text(), QStringLiteral("99999999"));
    // A plain QLineEdit supplies Qt's default length, so a box reporting the same has had no limit
    // set on it.
    const int unlimited = QLineEdit().maxLength();
    const struct
    {
        const char *name;
        int length;
    } limits[] = {{"txtTaxAmt", 8}, {"txtPenAmt", 8}, {"txtFeeAmt", 8}, {"txtFine", 8},
                  {"txtSeizureListNo", unlimited}, {"txtTokenNo", 11}};
    for (const auto &l : limits)
        EXPECT_EQ(child(l.name)->maxLength(), l.length) << l.name;
    // The text of an editable list sits in its inner line edit, so the limit is read there.
    for (const char *combo : {"cmbSeizBy", "cmbOnAcc", "cboRtoName"})
        EXPECT_EQ(child<QComboBox>(combo)->lineEdit()->maxLength(), unlimited) << combo;

    // The grid takes its 12 characters; an amount its table cannot hold is refused by its box.
    fillOtherOffice();
    type("txtAmt0", QStringLiteral("1200"), Qt::Key_Tab);
    // The grid box accepts the 12 digits although only 8 before the point can be stored. The
    // excess is found by the save, which also puts the focus on this box.
    type("txtPenalty2", QStringLiteral("123456789012"), Qt::Key_Tab);
    expectSaveRefused({MessageKind::Information, QStringLiteral("Wrong Entry"),
                       QStringLiteral("Special Tax +Penalty is too large: at most 8 digits before"
                                      " the point.")},
                      "txtPenalty2");
    EXPECT_EQ(cases(), before) << "nothing written";

    // The other-office rows repeat the case number in a narrower column: the database refuses
    // a longer one, the save is reported as failed and writes nothing.
    child("txtPenalty2")->setText(QStringLiteral("12"));
    // Eleven characters. The case table would take them, so the refusal comes while the
    // other-office rows are being written.
    child("txtSeizureListNo")->setText(QStringLiteral("SL123456789"));
    m_messages.clear();
    m_messages.answer(true);
    click("cmdSave");
    // The summary question, answered Yes, and then the error. This failure comes only after the
    // clerk has confirmed.
    ASSERT_EQ(m_messages.count(), 2) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lastMessage().kind, MessageKind::Critical);
    EXPECT_EQ(lastMessage().title, QStringLiteral("QEB"));
    // Only the beginning is compared, since the rest is the database's own text.
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("ERROR : "))) << lastMessage().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans"
                                   " WHERE enf_no = 'SL123456789'")),
              0);
    // The case and its other-office rows are saved together or not at all: the rows were refused,
    // so no case may remain without them.
    EXPECT_EQ(cases(), before);
}

// The good case is filled in first because an empty box can have no selected text. A false reading
// would then say nothing about the rule.
TEST_F(EntryWindow, FocusedBoxesAreLightYellowAndOnlyAmountsAndListsSelectTheirText)
{
    openEntry();
    fillGoodCase();
    const QColor yellow(0xFF, 0xFF, 0xC0);
    const struct
    {
        const char *name;
        // What is expected of the box while it has the focus: whether its background turns yellow
        // and whether its text is selected.
        bool yellow, selected;
    } boxes[] = {{"txtReg", true, false},      {"txtTaxAmt", true, true},
                 {"txtPenAmt", true, true},    {"txtSeizureListNo", true, false},
                 {"DTPSeizureDt", false, true}};
    for (const auto &b : boxes) {
        QLineEdit *box = child(b.name);
        // A box that is off cannot take the focus, and the checks below would then read the wrong
        // state.
        ASSERT_TRUE(box->isEnabled()) << b.name;
        // Read before the focus arrives, so that the date box can be shown to keep its colour.
        const QColor plain = box->palette().color(QPalette::Base);
        // A QLineEdit entered by Tab selects its text by default. With this reason the test shows
        // that the registration and list number boxes depart from that.
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box->palette().color(QPalette::Base) == yellow, b.yellow) << b.name;
        if (!b.yellow) {
            EXPECT_EQ(box->palette().color(QPalette::Base), plain) << b.name;
        }
        EXPECT_EQ(box->hasSelectedText(), b.selected) << b.name;
    }
}

TEST_F(EntryWindow, OpensWithinTheMainWindowAndShowsEveryDateWhole)
{
    QWidget *window = openEntry();
    // The main window opens 1000 pixels wide: no desk asks to open wider.
    EXPECT_LE(window->sizeHint().width(), 1000);
    // Both fillings switch on the boxes measured below, including those for the other office.
    fillGoodCase();
    fillOtherOffice();
    for (const char *name : {"DTPtaxAmtFr", "DTPtaxAmtTo", "DTPfeeAmtFr", "DTPfeeAmtTo",
                             "DTPSeizureDt", "mskTokenDT", "mskTaxFrom", "mskTaxTo"}) {
        // Both the digits and the empty mask are measured, because underscores and digits differ
        // in width in many fonts.
        EXPECT_TRUE(qeb::test::showsWhole(date(name), QStringLiteral("28/08/2024"))) << name;
        EXPECT_TRUE(qeb::test::showsWhole(date(name), QStringLiteral("__/__/____"))) << name;
    }
    // Eight digits are the most this box accepts, so this is the longest amount it has to show.
    type("txtPenAmt", QStringLiteral("88888888"), Qt::Key_Tab);
    EXPECT_TRUE(qeb::test::showsWhole(child("txtPenAmt"), QStringLiteral("88888888")));
}

// The entry has no seizure list number, which is what makes the save offer a suo-moto case. The
// test declines once and then accepts, in the same window.
TEST_F(EntryWindow, SuoMotoCaseTakesTheNextNumberOnlyWhenConfirmed)
{
    // Sets the counter to a known value, so the next number can be named: 41 + 1 gives E42.
    exec(QStringLiteral("UPDATE tpx_enf_slno SET slno = 41"));
    openEntry();
    lookUp(QStringLiteral("DK000"), QStringLiteral("50"));
    pick("cmbSeizBy", QStringLiteral("K. NATH"));
    type("txtPenAmt", QStringLiteral("700"), Qt::Key_Tab);
    m_messages.clear();
    // Answers are used up in the order they are queued: Yes to the summary, then No to the
    // suo-moto question.
    m_messages.answer(true);
    m_messages.answer(false);
    click("cmdSave");
    EXPECT_EQ(lastMessage().text,
              QStringLiteral("This case is being created as suo-moto case. Do you want to create"
                             " it?"));
    EXPECT_EQ(lastMessage().kind, MessageKind::YesNo);
    EXPECT_EQ(lastMessage().title, kApp);
    EXPECT_EQ(focusName(), QStringLiteral("txtSeizureListNo"));
    // Declining must not use up a number, or the series of suo-moto cases would have gaps.
    EXPECT_EQ(count(QStringLiteral("SELECT slno FROM tpx_enf_slno")), 41);

    // Nothing is typed again. The entry survived the refusal, and the save asks both questions
    // once more.
    m_messages.answer(true);
    m_messages.answer(true);
    click("cmdSave");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Successfully saved.\r\nSezure List No. :  E42"));
    EXPECT_EQ(count(QStringLiteral("SELECT slno FROM tpx_enf_slno")), 42);
    EXPECT_EQ(caseColumn(QStringLiteral("E42"), "enf_category"), QStringLiteral("NG"));
    // No date was typed. The case takes today from the database server and not from the
    // workstation's clock.
    EXPECT_EQ(caseColumn(QStringLiteral("E42"), "sl_date::date"),
              db::cnnMain().serverToday().toString(Qt::ISODate));
}

// The number is checked twice, on leaving the box and again in the save. The second check covers a
// number taken in between.
TEST_F(EntryWindow, SeizureListNumbersAlreadyTakenAreRefused)
{
    openEntry();
    fillGoodCase();
    // Typed in small letters, it still matches the stored SL101, because the box turns it into
    // capitals first.
    type("txtSeizureListNo", QStringLiteral("sl101"), Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), (ui::MessageRecorder::Message{
                                 MessageKind::Information, QStringLiteral("Duplicate Entry"),
                                 QStringLiteral("Seizure List No. Already Exists....")}));
    EXPECT_EQ(focusName(), QStringLiteral("txtSeizureListNo"));
    // The refused number is selected as a whole, so typing a new one replaces it.
    EXPECT_EQ(child("txtSeizureListNo")->selectedText(), QStringLiteral("SL101"));

    // Saved by another workstation after the box was left.
    child("txtSeizureListNo")->setText(QStringLiteral("SLX9"));
    // The number was set without leaving the box, and the record is written directly to the table.
    // Only the save's own check can find it.
    exec(QStringLiteral("INSERT INTO tpx_enforcement_trans (enf_no, regn_no, payment_stat)"
                        " VALUES ('SLX9', 'DK000 0001', 'N')"));
    m_messages.clear();
    m_messages.answer(true);
    click("cmdSave");
    EXPECT_EQ(lastMessage().title, QStringLiteral("Duplicate Entry"));
    EXPECT_EQ(lastMessage().text, QStringLiteral("Seizure List No. Already Exists...."));
    // The record still holds the other vehicle, so the refused save has not overwritten it.
    EXPECT_EQ(caseColumn(QStringLiteral("SLX9"), "regn_no"), QStringLiteral("DK000 0001"));
}

// Clear and Exit leave every other box as any control does: a seizure list number already
// taken is refused on the way and keeps the focus, clicked or by the button's Alt key.
TEST_F(EntryWindow, ClearAndExitLeaveATakenSeizureListNumberOnlyAfterItsCheck)
{
    openEntry();
    fillGoodCase();
    // The same window serves all four rounds. That works only because the refused number stops
    // Exit as well as Clear.
    for (const char *name : {"cmdClear", "cmdExit"}) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(name) + (byKey ? " by its key" : " clicked"));
            // The number is typed again in each round without leaving the box, so the button press
            // is what sets off the check.
            type("txtSeizureListNo", QStringLiteral("SL101"), Qt::Key_unknown);
            m_messages.clear();
            pressButton(name, byKey);
            EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Seizure List No. Already Exists....")});
            EXPECT_TRUE(m_window->isVisible());
            EXPECT_EQ(focusName(), QStringLiteral("txtSeizureListNo"));
            EXPECT_EQ(child("txtSeizureListNo")->text(), QStringLiteral("SL101"));
            // The series is still there, which shows that Clear did not act after the refusal.
            EXPECT_EQ(child("txtReg")->text(), QStringLiteral("AS02"));
        }
    }
    // A number of its own lets Exit act.
    type("txtSeizureListNo", QStringLiteral("SLNEW1"), Qt::Key_unknown);
    m_messages.clear();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdExit"));
    EXPECT_EQ(m_messages.count(), 0) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(m_window->isVisible());
}

// Clear does more than empty the boxes: it refills the officer list with fewer names and takes
// away the vehicle that Save would book for.
TEST_F(EntryWindow, ClearOffersOnlyOfficersInServiceAndSavesNothingForTheClearedVehicle)
{
    openEntry();
    fillGoodCase();
    click("cmdClear");
    // One fewer than when the window opened. H. GOGOI is the name left out.
    EXPECT_EQ(child<QComboBox>("cmbSeizBy")->count(), 3);
    EXPECT_EQ(child<QComboBox>("cmbSeizBy")->findText(QStringLiteral("H. GOGOI")), -1);
    EXPECT_TRUE(child("txtGroup")->text().isEmpty());
    EXPECT_TRUE(child("txtReg")->text().isEmpty());
    // The label still shows the cleared vehicle, so it does not tell whether a case can be saved.
    // The Save button being off does.
    EXPECT_EQ(child<QLabel>("lblRRRR")->text(), QStringLiteral("AS02  0077"));
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_EQ(focusName(), QStringLiteral("txtReg"));
}

} // namespace
} // namespace qeb::enforcement::test
