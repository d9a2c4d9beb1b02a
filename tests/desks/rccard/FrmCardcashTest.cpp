// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Globals.h"
#include "desks/rccard/frmCardcash.h"
#include "platform/db/Connections.h"
#include "tests/desks/rccard/RcDeskFixture.h"
#include "tests/support/ModalMessages.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QStringList>
#include <QTest>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

using namespace qeb::rccard;
using namespace qeb::rccard::test;
using qeb::ui::MessageKind;

namespace {

// Drives the frmCardcash window as a cashier does and checks the stored rows, the messages and the
// printed slip. A number typed into txtRecptNo is checked: it either fills the fields and enables
// cmdGenerate, or brings a message. Generating writes tpx_cardprint and tpx_cardowner, moves the
// book's number in tpx_carduserreceipt on, and prints after the commit. The tests follow that
// chain through success, refusals, lost connections, a failed print and a book's last number.
// Expected numbers such as CB020042 rest on the demo data's counter, so a second receipt in one
// test takes CB020043.
class CardcashWindow : public qeb::test::WindowFixture
{
protected:
    frmCardcash *openDesk() { return open(new frmCardcash); }
    QPushButton *generateButton() { return child<QPushButton>("cmdGenerate"); }
};

TEST_F(CardcashWindow, OpensWithTheFeeLineAndGenerateDisabled)
{
    openDesk();
    EXPECT_EQ(child("txtFees")->text(), "RC CARD PRINT FEES  :  50  (  Rs. Fifty Only /-)");
    EXPECT_FALSE(generateButton()->isEnabled());
    EXPECT_TRUE(child("txtRegnNo")->isReadOnly());
    EXPECT_EQ(focused(), child("txtRecptNo"));
    // Label6 belongs to the day's total and shows only while cmdShowTotal is held down, which
    // DayTotalButtons checks.
    EXPECT_FALSE(child<QLabel>("Label6")->isVisible());
}

// One receipt the desk must refuse, with the message and the focus it should lead to.
struct DeskRefusal
{
    const char *name;
    // The index handed to demoReceipt, which picks the prepared receipt: 3 is the one whose card
    // waits for printing.
    int state;
    // The beginning of the message is enough, as the test matches it with startsWith.
    const char *message;
    bool tabLeaves; ///< the check lets the box go after its message (Tab and Enter leave)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const DeskRefusal &c, std::ostream *os)
{
    *os << c.name;
}

class CardcashRefusals : public CardcashWindow, public ::testing::WithParamInterface<DeskRefusal>
{
};

TEST_P(CardcashRefusals, ShowTheMessageAndKeepGenerateDisabled)
{
    const DeskRefusal &c = GetParam();
    openDesk();
    // A good receipt first, so a refusal must take back what it filled.
    type("txtRecptNo", demoReceipt(0));
    ASSERT_TRUE(generateButton()->isEnabled());
    m_messages.clear();

    // Counted after the good receipt was only checked, not generated. The same count must come
    // back at the end, after the click on the disabled button.
    const qint64 feesBefore = count("SELECT count(*) FROM tpx_cardowner");
    type("txtRecptNo", demoReceipt(c.state));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.startsWith(QString::fromLatin1(c.message)));
    EXPECT_EQ(m_messages.last().kind, MessageKind::Information);
    EXPECT_FALSE(generateButton()->isEnabled());
    // Receipt 0 had filled these fields, so empty ones show that the refusal cleared them and did
    // not just leave them alone.
    EXPECT_TRUE(child("txtRegnNo")->text().isEmpty());
    EXPECT_TRUE(child("lblMaker")->text().isEmpty());
    if (c.tabLeaves) {
        // A check that lets the box go only told why: Enter moves on as Tab does, past the
        // disabled Generate to Exit.
        EXPECT_EQ(focused(), child<QPushButton>("cmdExit"));
    } else {
        // A check that keeps the focus holds Enter and Tab in the box, the number selected
        // for the next.
        EXPECT_EQ(focused(), child("txtRecptNo"));
        EXPECT_EQ(child("txtRecptNo")->selectedText(), demoReceipt(c.state));
        // Tab runs the check a second time: the same refusal brings message number two, and the
        // focus still does not leave the box.
        QTest::keyClick(child("txtRecptNo"), Qt::Key_Tab);
        EXPECT_EQ(m_messages.count(), 2);
        EXPECT_EQ(focused(), child("txtRecptNo"));
    }
    // A disabled button ignores the click, so no fee row may be added and the window stays open.
    qeb::test::clickThroughWindow(generateButton());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner"), feesBefore);
    EXPECT_TRUE(m_window->isVisible());
}

// The name becomes the last part of the test's name, as in
// BadReceipts/CardcashRefusals.ShowTheMessageAndKeepGenerateDisabled/card_queued. It must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BadReceipts, CardcashRefusals,
    ::testing::Values(
        DeskRefusal{"card_queued", 3, "This RC-Book Is Waiting For Printing.", false},
        DeskRefusal{"card_printed", 4, "This RC-Book Is Already Printed.", false},
        DeskRefusal{"fee_taken", 5, "Fees Against This Govt Rcpt No Have Been Collected", false},
        DeskRefusal{"no_rc_purpose", 7, "This Govt. Receipt No. Is Not For RC Print.", false},
        DeskRefusal{"approval_incomplete", 12, "Flow Is Pending ,Please Contact The Authority",
                    false},
        DeskRefusal{"hsrp_pending", 13, "HSRP fitness pending for this receipt-no.", true},
        DeskRefusal{"tax_not_cleared", 16, "Tax Not Cleared,Clear The Tax First.", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CardcashWindow, ARefusedReceiptLeavesOnlyTheFocusedBoxHighlighted)
{
    frmCardcash *desk = openDesk();
    QLineEdit *receipt = child("txtRecptNo");
    // Lists the line edits whose background is the desk's focus colour at the moment of the call.
    // A box that kept its highlight after losing the focus appears as an extra entry.
    const auto greenBoxes = [desk] {
        QList<QLineEdit *> green;
        for (QLineEdit *box : desk->findChildren<QLineEdit *>()) {
            if (box->palette().color(QPalette::Base) == desk->focusColour())
                green.append(box);
        }
        return green;
    };
    {
        // Each refusal's box takes the activation from the desk, as a real one does.
        qeb::test::ModalMessages modal;
        // A refusal that keeps the focus: the box stays the one coloured.
        type("txtRecptNo", demoReceipt(3));
        // The message took the activation, so the desk must be active again before its focus and
        // colours mean anything.
        ASSERT_TRUE(qeb::test::showActive(desk));
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, "This RC-Book Is Waiting For Printing.");
        EXPECT_EQ(focused(), receipt);
        EXPECT_EQ(greenBoxes(), QList<QLineEdit *>{receipt});
        // Typing replaces the refused number.
        QTest::keyClicks(receipt, QStringLiteral("NOSUCH2"));
        // The refused number was left selected, so the first key replaces it. Were it not
        // selected, the box would hold both numbers.
        EXPECT_EQ(receipt->text(), "NOSUCH2");

        // Tab: the check lets the focus go on while its box is up.
        QTest::keyClick(receipt, Qt::Key_Tab);
        ASSERT_TRUE(qeb::test::showActive(desk));
    }
    // The messages are not cleared in between: the first is for receipt 3, the second for NOSUCH2.
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(focused(), child<QPushButton>("cmdExit"));
    EXPECT_TRUE(greenBoxes().isEmpty());
    EXPECT_EQ(receipt->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(CardcashWindow, GenerateStoresPrintsAndClearsForTheNextReceipt)
{
    openDesk();
    // Typed in lower case on purpose: the box must show the number in capitals, as demoReceipt
    // gives it.
    type("txtRecptNo", demoReceipt(2).toLower());
    EXPECT_EQ(child("txtRecptNo")->text(), demoReceipt(2));
    ASSERT_TRUE(generateButton()->isEnabled());
    EXPECT_EQ(child("txtRegnNo")->text(), demoRegn(2));
    // Must not be empty, or the later comparison with lblFnCr on the slip would pass with both
    // sides blank.
    EXPECT_FALSE(child("lblFncrNm")->text().isEmpty());
    // These values are copied now because the desk clears its fields once the receipt is printed,
    // and the slip is compared with them afterwards.
    const QString financier = child("lblFncrNm")->text();
    const QString vehClass = child("txtVehClass")->text();
    const QString maker = child("lblMaker")->text();
    EXPECT_EQ(focused(), generateButton());

    QTest::keyClick(generateButton(), Qt::Key_Return);

    // The two tables spell the receipt column differently: card_recpt_no in tpx_cardprint,
    // card_rcpt_no in tpx_cardowner.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE rcpt_no = ?"
                    " AND card_recpt_no = 'CB020042'",
                    {demoReceipt(2)}),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE govt_rcpt_no = ?"
                    " AND card_rcpt_no = 'CB020042' AND amt = 50",
                    {demoReceipt(2)}),
              1);
    // current_no holds the next free number, not the last one used. CB020042 was given out, so
    // 0042 has become 0043.
    EXPECT_EQ(scalarText("SELECT current_no FROM tpx_carduserreceipt WHERE slno = 2"), "0043");

    // The receipt: every label carries its value.
    auto owner = qeb::db::cnnMain().query("SELECT * FROM owner WHERE regn_no = ?",
                                          {demoRegn(2)});
    EXPECT_EQ(printed(lastPrinted(), "lblGRNo"), demoReceipt(2));
    // The labels ending in CP must repeat the value of the label without it, for the Govt. receipt
    // number, the registration number and the card receipt number alike.
    EXPECT_EQ(printed(lastPrinted(), "lblGRNoCP"), demoReceipt(2));
    EXPECT_EQ(printed(lastPrinted(), "lblRegNo"), demoRegn(2));
    EXPECT_EQ(printed(lastPrinted(), "lblRegNoCP"), demoRegn(2));
    EXPECT_EQ(printed(lastPrinted(), "lblRcptNo"), "CB020042");
    EXPECT_EQ(printed(lastPrinted(), "lblRcptNoCP"), "CB020042");
    EXPECT_EQ(printed(lastPrinted(), "lblchesisNo"), owner.text("chasi_no"));
    EXPECT_EQ(printed(lastPrinted(), "lblEngNo"), owner.text("eng_no"));
    EXPECT_EQ(printed(lastPrinted(), "lblVehCl"), vehClass);
    EXPECT_EQ(printed(lastPrinted(), "lblMaker"), maker);
    EXPECT_FALSE(maker.isEmpty());
    // Compared as numbers, so 100 and 100.00 count as equal however each side is formatted.
    EXPECT_EQ(printed(lastPrinted(), "lblCuCap").toDouble(), owner.number("cubic_cap"));
    // Four columns joined by single blanks in this order. An empty column would still bring its
    // blank, so the slip has to be put together in the same way.
    EXPECT_EQ(printed(lastPrinted(), "lblAdd"), QStringList({owner.text("padd1"), owner.text("padd2"),
                                              owner.text("pcity"), owner.text("ppincode")})
                                     .join(' '));
    EXPECT_EQ(printed(lastPrinted(), "lblFnCr"), financier);
    EXPECT_EQ(printed(lastPrinted(), "lblModel"), owner.text("maker_model"));
    EXPECT_EQ(printed(lastPrinted(), "lblNm"), owner.text("o_name"));
    EXPECT_EQ(printed(lastPrinted(), "lblNmr"), owner.text("o_name"));
    EXPECT_EQ(printed(lastPrinted(), "lblFNm"), owner.text("f_name"));
    EXPECT_EQ(printed(lastPrinted(), "lblYrofMfc"), owner.text("manu_yr"));
    EXPECT_EQ(printed(lastPrinted(), "lblDtReg"), owner.date("regn_dt").toString("dd.MM.yyyy"));
    EXPECT_EQ(printed(lastPrinted(), "lblRegVUpto"), owner.date("fit_dt").toString("dd.MM.yyyy"));
    EXPECT_EQ(printed(lastPrinted(), "lblSeatCap"), owner.text("seat_cap"));
    EXPECT_EQ(printed(lastPrinted(), "lblLdWt"), owner.text("ld_wt"));
    EXPECT_EQ(printed(lastPrinted(), "lblUnLdWt"), owner.text("unld_wt"));
    EXPECT_EQ(printed(lastPrinted(), "lblcolour"), owner.text("color"));
    EXPECT_EQ(printed(lastPrinted(), "lblAc"), owner.text("ac_fitted"));
    EXPECT_EQ(printed(lastPrinted(), "lblAudio"), owner.text("audio_fitted"));
    EXPECT_EQ(printed(lastPrinted(), "lblVedio"), owner.text("video_fitted"));
    EXPECT_EQ(printed(lastPrinted(), "lblPurpose"), "RC CARD PRINT FEES  :  50  (  Rs. Fifty Only /-)");
    EXPECT_EQ(printed(lastPrinted(), "lblRTOName"), "REGIONAL TRANSPORT OFFICE, KELMORE");
    EXPECT_FALSE(printed(lastPrinted(), "lblfuel").isEmpty());
    // The slip's own date is written with the month's name, while the registration and validity
    // dates above use dd.MM.yyyy.
    EXPECT_EQ(printed(lastPrinted(), "lblSlipDate"), qeb::db::cnnMain().serverToday().toString("dd-MMM-yyyy"));
    EXPECT_EQ(printed(lastPrinted(), "Label1"), printed(lastPrinted(), "lblSlipDate"));
    EXPECT_EQ(printed(lastPrinted(), "Label2"), printed(lastPrinted(), "lblSlipTime"));
    EXPECT_EQ(lastPrinted().pageCount, 1);
    // One generate leaves exactly one file in the print folder, so the slip was not printed twice.
    EXPECT_EQ(QDir(m_printDir.path()).entryList(QDir::Files).size(), 1);

    // Ready for the next receipt.
    EXPECT_TRUE(child("txtRecptNo")->text().isEmpty());
    EXPECT_TRUE(child("txtRegnNo")->text().isEmpty());
    // The fee line outlives the clearing, since it is not tied to one receipt.
    EXPECT_FALSE(child("txtFees")->text().isEmpty());
    EXPECT_FALSE(generateButton()->isEnabled());
    EXPECT_EQ(focused(), child("txtRecptNo"));
    EXPECT_TRUE(m_window->isVisible());
    // The global holds the full number, CB020043, where the table keeps only the four digits 0043.
    EXPECT_EQ(qeb::app::globals().strCurrentRcptNo, "CB020043");
}

// The slip carries the server's date and time as they are once the receipt is stored. Here
// the server's clock moves on by a day and two hours while the fee row is written (the
// session's zone changes, from 12 hours behind to 14 ahead): the slip reads the later clock.
TEST_F(CardcashWindow, TheSlipTakesTheServersDateAndTimeAfterTheCommit)
{
    // The signs of the Etc zones are reversed: Etc/GMT+12 is 12 hours behind UTC and Etc/GMT-14 is
    // 14 ahead. At 10:00 UTC on the 5th the session reads 22:00 on the 4th before the change and
    // 00:00 on the 6th after it. The jump of 26 hours always changes the date.
    exec(QStringLiteral("SET TIME ZONE 'Etc/GMT+12'"));
    // The last argument, false, sets the zone for the session and not just for the transaction, so
    // it still holds after the commit, when the slip reads the clock.
    exec(QStringLiteral("CREATE FUNCTION clock_moves_on() RETURNS trigger LANGUAGE plpgsql AS"
                        " $$BEGIN PERFORM set_config('TimeZone', 'Etc/GMT-14', false);"
                        " RETURN NEW; END$$"));
    // Fires after the fee row is inserted, so the row itself still carries the date of the earlier
    // zone.
    exec(QStringLiteral("CREATE TRIGGER clock_moves_on AFTER INSERT ON tpx_cardowner"
                        " FOR EACH ROW EXECUTE FUNCTION clock_moves_on()"));
    openDesk();
    type("txtRecptNo", demoReceipt(2));
    ASSERT_TRUE(generateButton()->isEnabled());
    click("cmdGenerate");
    ASSERT_FALSE(m_printed.empty()) << messageTexts().join('|').toStdString();
    // Read before RESET TIME ZONE, while the session is still in the later zone the slip was
    // printed under.
    const QDateTime after = qeb::db::cnnMain().serverNow();
    exec(QStringLiteral("RESET TIME ZONE"));
    const QDate stored = scalar("SELECT card_fees_dt FROM tpx_cardowner WHERE govt_rcpt_no = ?",
                                {demoReceipt(2)})
                             .toDate();
    // Proves that the clock did move between storing and printing. With equal dates the checks on
    // the slip would tell nothing.
    ASSERT_NE(stored, after.date());
    EXPECT_EQ(printed(lastPrinted(), "lblSlipDate"), after.date().toString("dd-MMM-yyyy"));
    EXPECT_EQ(printed(lastPrinted(), "Label1"), printed(lastPrinted(), "lblSlipDate"));
    // The slip shows no seconds, so up to 59 of them are lost when its time is read back.
    const QTime slip = QTime::fromString(printed(lastPrinted(), "lblSlipTime"), "hh:mm AP");
    ASSERT_TRUE(slip.isValid()) << printed(lastPrinted(), "lblSlipTime").toStdString();
    // Within two minutes of the clock read after the print, across midnight too.
    const int apart = std::abs(slip.secsTo(after.time()));
    EXPECT_LE(std::min(apart, 86400 - apart), 120) << printed(lastPrinted(), "lblSlipTime").toStdString();
}

TEST_F(CardcashWindow, ADroppedConnectionBetweenTwoReceiptsIsOpenedAgain)
{
    openDesk();
    type("txtRecptNo", demoReceipt(0));
    qeb::test::clickThroughWindow(generateButton());
    ASSERT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE card_rcpt_no = 'CB020042'"), 1);

    // The server ends the desk's session (restart, idle kill) while the cashier waits.
    const qint64 pid = count("SELECT pg_backend_pid()");
    // Sent over the administrator's connection, as the desk's own is the one to end. The second
    // argument makes the server wait up to 5000 ms for the session to be gone, so the desk does
    // not meet it half alive.
    m_db.adminExec(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));
    m_messages.clear();

    type("txtRecptNo", demoReceipt(2));
    ASSERT_TRUE(generateButton()->isEnabled());
    qeb::test::clickThroughWindow(generateButton());
    // Other kinds of message are let through; only a critical one would mean that the cashier
    // noticed the lost session.
    for (const auto &message : m_messages.messages())
        EXPECT_NE(message.kind, MessageKind::Critical) << message.text.toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE govt_rcpt_no = ?"
                    " AND card_rcpt_no = 'CB020043'",
                    {demoReceipt(2)}),
              1);
    // A different process id shows that a new session was opened.
    EXPECT_NE(count("SELECT pg_backend_pid()"), pid);
}

// The sequence makes the trigger strike once. nextval is not undone by a rollback, so the first
// insert draws 1 and ends its own session, and the retry draws 2 and goes through. A flag kept in
// a table would be rolled back with the transaction, and each retry would fail again. The grant
// lets the desk's role use a sequence that the administrator created.
TEST_F(CardcashWindow, AConnectionLostWhileStoringStoresNothingAndTheNextTryWorks)
{
    // The session ends in the middle of the first generation's transaction.
    m_db.adminExec(QStringLiteral(
        "CREATE SEQUENCE drop_once; GRANT USAGE ON SEQUENCE drop_once TO PUBLIC;"
        "CREATE FUNCTION drop_session() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN"
        " IF nextval('drop_once') = 1 THEN PERFORM pg_terminate_backend(pg_backend_pid());"
        " END IF; RETURN NEW; END$$;"
        "CREATE TRIGGER drop_session BEFORE INSERT ON tpx_cardowner"
        " FOR EACH ROW EXECUTE FUNCTION drop_session()"));
    openDesk();
    type("txtRecptNo", demoReceipt(2));
    ASSERT_TRUE(generateButton()->isEnabled());
    m_messages.clear();
    qeb::test::clickThroughWindow(generateButton());
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    EXPECT_TRUE(m_messages.last().text.contains("Nothing of this work was stored"))
        << m_messages.last().text.toStdString();
    EXPECT_TRUE(m_printed.empty());
    // The fee insert broke the transaction, and the card's print row must not survive it either.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE rcpt_no = ?", {demoReceipt(2)}), 0);
    // The number is part of the same transaction: 0042 stays free and the retry below takes it.
    EXPECT_EQ(scalarText("SELECT current_no FROM tpx_carduserreceipt WHERE slno = 2"), "0042");

    // The cashier tries again: the same number, stored once.
    type("txtRecptNo", demoReceipt(2));
    ASSERT_TRUE(generateButton()->isEnabled());
    qeb::test::clickThroughWindow(generateButton());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE govt_rcpt_no = ?"
                    " AND card_rcpt_no = 'CB020042'",
                    {demoReceipt(2)}),
              1);
    EXPECT_EQ(scalarText("SELECT current_no FROM tpx_carduserreceipt WHERE slno = 2"), "0043");
}

TEST_F(CardcashWindow, StopLeavesNothingAndGenerateDisabled)
{
    openDesk();
    type("txtRecptNo", demoReceipt(22)); // the body type is missing
    // The check accepts this receipt. The missing body type comes to light only on generating, so
    // this covers a stop after Generate was enabled.
    ASSERT_TRUE(generateButton()->isEnabled());
    m_messages.clear();
    qeb::test::clickThroughWindow(generateButton());
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, "Invalid body type.");
    EXPECT_FALSE(generateButton()->isEnabled());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE govt_rcpt_no = ?",
                    {demoReceipt(22)}),
              0);
    // A stopped generation uses up no number of the book.
    EXPECT_EQ(scalarText("SELECT current_no FROM tpx_carduserreceipt WHERE slno = 2"), "0042");
}

TEST_F(CardcashWindow, LastNumberOfTheBookClosesTheWindow)
{
    // Set before the desk opens, so that it works from this user's book, the row with slno 4. That
    // book has one number left, CB030050.
    qeb::app::globals().strCurrentUser = QStringLiteral("CASHIER2");
    openDesk();
    type("txtRecptNo", demoReceipt(0));
    m_messages.clear();
    qeb::test::clickThroughWindow(generateButton());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE card_rcpt_no = 'CB030050'"), 1);
    // Using the last number marks the book C instead of leaving it open with nothing to give.
    EXPECT_EQ(scalarText("SELECT status FROM tpx_carduserreceipt WHERE slno = 4"), "C");
    // At least one: other messages may come before, but the call for a new book must be the last.
    ASSERT_GE(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, "Please Contact The Authority,For New Receipt Number !!!");
    EXPECT_FALSE(m_window->isVisible());
}

// Runs the same test for the left, right and middle button, as the total must not depend on which
// one is pressed.
class DayTotalButtons : public CardcashWindow, public ::testing::WithParamInterface<Qt::MouseButton>
{
};

TEST_P(DayTotalButtons, ShowTheTotalWhileAnyMouseButtonIsHeld)
{
    openDesk();
    auto *button = child<QPushButton>("cmdShowTotal");
    auto *rs = child<QLabel>("Label6");
    auto *amount = child<QLabel>("lblAmount");
    // Press and release are sent apart, because the total is visible only between them and a full
    // click would be over before it could be read.
    qeb::test::pressThroughWindow(button, GetParam());
    EXPECT_TRUE(rs->isVisible());
    const QString before = amount->text();
    EXPECT_FALSE(before.isEmpty());
    qeb::test::releaseThroughWindow(button, GetParam());
    EXPECT_FALSE(rs->isVisible());
    EXPECT_TRUE(amount->text().isEmpty());

    // Read afresh at every press.
    qeb::db::cnnMain().exec("INSERT INTO tpx_cardowner (card_rcpt_no, usr, amt, card_fees_dt)"
                            " VALUES ('CB029999', 'CASHIER1', 50, localtimestamp(0))");
    qeb::test::pressThroughWindow(button, GetParam());
    // The row just inserted carries 50 for CASHIER1 at the server's present time, so it belongs to
    // today's total. A shown 100 must become 150; an amount remembered from the first press would
    // stay at 100.
    EXPECT_EQ(amount->text().toDouble(), before.toDouble() + 50);
    qeb::test::releaseThroughWindow(button, GetParam());
    EXPECT_TRUE(amount->text().isEmpty());
    EXPECT_EQ(m_messages.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DayTotalButtons,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton),
                         [](const auto &info) {
                             // Whatever is neither left nor right is named middle, so a further
                             // button in the list needs its own branch here, or two tests would
                             // share a name.
                             return info.param == Qt::LeftButton    ? std::string("left")
                                    : info.param == Qt::RightButton ? std::string("right")
                                                                    : std::string("middle");
                         });

TEST_F(CardcashWindow, BlankReceiptBoxDoesNothing)
{
    openDesk();
    // Three blanks count as an empty box: leaving it with Tab brings no message, unlike a number
    // that is refused.
    type("txtRecptNo", QStringLiteral("   "), Qt::Key_Tab);
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_FALSE(generateButton()->isEnabled());
}

} // namespace

namespace {

TEST_F(CardcashWindow, PrintFailureKeepsTheReceiptAndShowsTheErrorAsItIs)
{
    openDesk();
    type("txtRecptNo", demoReceipt(0));
    ASSERT_TRUE(generateButton()->isEnabled());
    // Set only after the check has passed, so nothing but the print can fail. No folder can be
    // made under /proc, not even by root, so the test does not depend on the account it runs
    // under.
    qputenv("QEB_PRINT_DIR", "/proc/qeb-no-print-folder");
    m_messages.clear();
    qeb::test::clickThroughWindow(generateButton());
    // Storing is finished before printing starts, so the failed print takes back neither the fee
    // row nor the print row.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE govt_rcpt_no = ?",
                    {demoReceipt(0)}),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardprint WHERE rcpt_no = ?", {demoReceipt(0)}), 1);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    // The printer's error alone: no sentence of the desk's own is added to it.
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("The folder /proc/qeb-no-print-folder cannot be created."));
    EXPECT_EQ(m_messages.last().title, QString(qeb::ui::kApplicationTitle));
    // The fields stay filled, unlike after a good print, so the cashier sees which receipt it was.
    // Generate is closed, which keeps the same receipt from being stored a second time.
    EXPECT_EQ(child("txtRegnNo")->text(), demoRegn(0));
    EXPECT_FALSE(generateButton()->isEnabled());
}

} // namespace

namespace {

TEST_F(CardcashWindow, FailedCheckShowsTheErrorAndClosesGenerate)
{
    openDesk();
    type("txtRecptNo", demoReceipt(0));
    ASSERT_TRUE(generateButton()->isEnabled());
    // Takes away the vehicle's row behind receipt 21, so the check runs into an error instead of
    // reaching a refusal. That is why the message is critical here and informational in
    // CardcashRefusals.
    qeb::db::cnnMain().exec("DELETE FROM owner WHERE regn_no = ?", {demoRegn(21)});
    m_messages.clear();
    type("txtRecptNo", demoReceipt(21));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
    // Receipt 0 had enabled the button, and a check that breaks off must not leave it open for the
    // number now in the box.
    EXPECT_FALSE(generateButton()->isEnabled());
}

TEST_F(CardcashWindow, LongestMakerAndClassOfTheCatalogueShowWhole)
{
    openDesk();
    // Lengths are taken after btrim, so a name padded with blanks does not pass for the longest.
    const QString maker =
        scalarText("SELECT btrim(m_name) FROM maker ORDER BY length(btrim(m_name)) DESC LIMIT 1");
    const QString vehClass = scalarText(
        "SELECT btrim(cl_desc) FROM vhclass_cd ORDER BY length(btrim(cl_desc)) DESC LIMIT 1");
    // The minimum lengths keep the test meaningful: with a catalogue of short names only, both
    // fields would show them whole at almost any width.
    ASSERT_GE(maker.size(), 19);
    ASSERT_GE(vehClass.size(), 25);
    // The texts are set directly, since only the width of the fields is tested and no receipt with
    // these values is needed.
    child("lblMaker")->setText(maker);
    child("txtVehClass")->setText(vehClass);
    EXPECT_TRUE(qeb::test::showsWhole(child("lblMaker"), maker)) << maker.toStdString();
    EXPECT_TRUE(qeb::test::showsWhole(child("txtVehClass"), vehClass)) << vehClass.toStdString();
}

} // namespace

namespace {

/// How the active fee row is lost between the desk's opening and a receipt's check.
struct LostFeeRow
{
    const char *name;
    // Run once the desk is open and shows its fee line, so the check of the receipt has to notice
    // the change.
    const char *statement;
    // A passive row is simply no longer found and brings no message. A renamed table makes the
    // reading fail, which brings one.
    int messages; ///< the messages the check shows
};

void PrintTo(const LostFeeRow &c, std::ostream *os)
{
    *os << c.name;
}

class CardcashLostFee : public CardcashWindow, public ::testing::WithParamInterface<LostFeeRow>
{
};

// The slip prints the fee line the desk shows: a fee the receipt is not stored with must not
// stand on it, nor in the box the cashier reads the fee from.
TEST_P(CardcashLostFee, LeavesNoFeeLineTheReceiptDoesNotTake)
{
    const LostFeeRow &c = GetParam();
    openDesk();
    // The fee line must be there at first, or finding it empty after the check would prove
    // nothing.
    ASSERT_FALSE(child("txtFees")->text().isEmpty());
    qeb::db::cnnMain().exec(QString::fromLatin1(c.statement));
    m_messages.clear();

    type("txtRecptNo", demoReceipt(2));
    ASSERT_EQ(m_messages.count(), c.messages);
    EXPECT_TRUE(child("txtFees")->text().isEmpty());
    // A lost fee does not refuse the receipt: it can still be generated, with an amount of 0.
    ASSERT_TRUE(generateButton()->isEnabled());
    qeb::test::clickThroughWindow(generateButton());

    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardowner WHERE govt_rcpt_no = ? AND amt = 0",
                    {demoReceipt(2)}),
              1);
    // A null QString equals an empty one, so this asks for a blank purpose line on the slip, in
    // keeping with the stored amount of 0.
    EXPECT_EQ(printed(lastPrinted(), "lblPurpose"), QString());
}

INSTANTIATE_TEST_SUITE_P(
    FeeRows, CardcashLostFee,
    ::testing::Values(
        LostFeeRow{"made_passive",
                   "UPDATE tpx_cardfeesmaster SET status = 'PASSIVE' WHERE slno = 1", 0},
        LostFeeRow{"unreadable", "ALTER TABLE tpx_cardfeesmaster RENAME TO tpx_fees_gone", 1}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
