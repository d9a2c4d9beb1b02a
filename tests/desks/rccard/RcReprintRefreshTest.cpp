// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Globals.h"
#include "desks/rccard/RcCardRefreshGateway.h"
#include "desks/rccard/RcRevokeForReprintGateway.h"
#include "desks/rccard/frmCardcashReprint.h"
#include "desks/rccard/frmRCedit.h"
#include "platform/db/Connections.h"
#include "tests/desks/rccard/RcDeskFixture.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QStringList>
#include <QTest>
#include <QApplication>
#include <QPushButton>

using namespace qeb::rccard;
using namespace qeb::rccard::test;

namespace {

// Walks two desk windows as their operator would: one reprints a queued card row, the other
// rewrites that row from the vehicle record. Several tests first alter the demo rows by SQL, then
// open the window, leave the receipt box with a key so that its look-up runs, and press a button.
// Results are read from the recorded print job, the message recorder, the boxes and the tables.
// Order matters: rows must be changed before the look-up reads them, and the look-up must succeed
// before the action button can be used.
class ReprintWindow : public qeb::test::WindowFixture
{
protected:
    qint64 snapshot()
    {
        // Packs two row counts and the receipt books' running numbers into one value: 12 owners, 5
        // queued cards and a number sum of 42 give 12005042. Compare it for equality and don't
        // split it back, since a sum above 999 runs into the card count. It tracks counts and book
        // numbers, not column contents.
        return count("SELECT (SELECT count(*) FROM tpx_cardowner) * 1000000"
                     " + (SELECT count(*) FROM tpx_cardprint) * 1000"
                     " + (SELECT sum(current_no::int) FROM tpx_carduserreceipt)");
    }
};

TEST_F(ReprintWindow, PrintsTheQueuedRowAsReprintedAndWritesNothing)
{
    const QString rcpt = demoReceipt(3); // a card waiting for print
    // These NULLs set up the substitutes checked below: the colour prints as NA, the
    // air-conditioning as N, and the second address line drops out.
    qeb::db::cnnMain().exec("UPDATE tpx_cardprint SET color = NULL, ac_fitted = NULL,"
                            " add2 = NULL WHERE rcpt_no = ?",
                            {rcpt});
    const qint64 before = snapshot();
    open(new frmCardcashReprint);
    EXPECT_FALSE(child("txtFees")->text().isEmpty());
    // Lower case and outer blanks are typed on purpose. The look-up has to find the receipt
    // despite them, while the box itself ends up in upper case with its blanks kept, as checked
    // near the end.
    type("txtrecptNo", " " + rcpt.toLower() + " ", Qt::Key_Tab);
    EXPECT_EQ(child("txtRegnNo")->text(), demoRegn(3));
    auto *generate = child<QPushButton>("cmdGenerate");
    ASSERT_TRUE(generate->isEnabled());

    qeb::test::clickThroughWindow(generate);
    auto card = qeb::db::cnnMain().query("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt});
    EXPECT_EQ(printed(lastPrinted(), "lblRcptNo"), card.text("card_recpt_no") + " (Reprinted)");
    EXPECT_EQ(printed(lastPrinted(), "lblRcptNoCP"), printed(lastPrinted(), "lblRcptNo"));
    EXPECT_EQ(printed(lastPrinted(), "lblGRNo"), rcpt);
    EXPECT_EQ(printed(lastPrinted(), "lblRegNo"), demoRegn(3));
    EXPECT_EQ(printed(lastPrinted(), "lblRegVUpto"), card.date("fit_dt").toString("dd-MMM-yyyy"));
    EXPECT_EQ(printed(lastPrinted(), "lblDtReg"), card.date("regn_dt").toString("dd.MM.yyyy"));
    EXPECT_EQ(printed(lastPrinted(), "lblcolour"), "NA");
    EXPECT_EQ(printed(lastPrinted(), "lblAc"), "N");
    // With add2 NULL the parts are joined by single blanks, so a missing line must not leave a
    // double blank in the address.
    EXPECT_EQ(printed(lastPrinted(), "lblAdd"),
              card.text("add1") + " " + card.text("city") + " " + card.text("pincode"));
    EXPECT_EQ(printed(lastPrinted(), "lblPurpose"), child("txtFees")->text());
    EXPECT_EQ(printed(lastPrinted(), "lblRTOName"), "REGIONAL TRANSPORT OFFICE, KELMORE");
    // After printing, the vehicle details are emptied, but the receipt number and the enabled
    // button stay.
    EXPECT_TRUE(child("txtRegnNo")->text().isEmpty());
    EXPECT_EQ(child("txtrecptNo")->text(), " " + rcpt + " ");
    EXPECT_TRUE(generate->isEnabled());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ReprintWindow, OnlyAMissingValueTakesTheSubstitute)
{
    const QString rcpt = demoReceipt(3);
    // Blank text and NULL are set side by side: the blank colour and ac_fitted must print as
    // blanks, and just the NULL audio_fitted turns into N.
    qeb::db::cnnMain().exec("UPDATE tpx_cardprint SET ac_fitted = '  ', audio_fitted = NULL,"
                            " color = ' ' WHERE rcpt_no = ?",
                            {rcpt});
    open(new frmCardcashReprint);
    type("txtrecptNo", rcpt, Qt::Key_Tab);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGenerate"));
    // Trimming makes the check independent of how many blanks are printed; a substituted N would
    // still fail it.
    EXPECT_EQ(printed(lastPrinted(), "lblAc").trimmed(), "");
    EXPECT_EQ(printed(lastPrinted(), "lblAudio"), "N");
    EXPECT_EQ(printed(lastPrinted(), "lblcolour").trimmed(), "");
}

// The reprint prints the queued card row's texts as stored, blanks around them included.
TEST_F(ReprintWindow, PrintsTheQueuedTextsAsStored)
{
    const QString rcpt = demoReceipt(3);
    qeb::db::cnnMain().exec("UPDATE tpx_cardprint SET o_name = ' ' || o_name || ' ',"
                            " chasi_no = chasi_no || '  ', add1 = ' ' || add1"
                            " WHERE rcpt_no = ?",
                            {rcpt});
    // Read after the UPDATE, so the expected texts carry the added blanks.
    const auto card = qeb::db::cnnMain().query("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt});
    open(new frmCardcashReprint);
    type("txtrecptNo", rcpt, Qt::Key_Tab);
    click("cmdGenerate");
    EXPECT_EQ(printed(lastPrinted(), "lblNm"), card.text("o_name"));
    EXPECT_EQ(printed(lastPrinted(), "lblNmr"), card.text("o_name"));
    EXPECT_EQ(printed(lastPrinted(), "lblchesisNo"), card.text("chasi_no"));
    EXPECT_TRUE(printed(lastPrinted(), "lblAdd").startsWith(card.text("add1") + " "));
}

TEST_F(ReprintWindow, UnknownReceiptKeepsTheFocusAndExitWaitsForTheCheck)
{
    open(new frmCardcashReprint);
    type("txtrecptNo", demoReceipt(4), Qt::Key_Tab); // printed and collected
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, "Invalid Govt. Reciept No.");
    EXPECT_EQ(focused(), child("txtrecptNo"));
    EXPECT_FALSE(child<QPushButton>("cmdGenerate")->isEnabled());

    child("txtrecptNo")->clear();
    // Pressing Exit takes the focus out of the emptied box, whose check raises the second message
    // and keeps the window open.
    qeb::test::clickThroughWindow(child<QPushButton>("cmdexit"));
    EXPECT_EQ(m_messages.count(), 2);
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(ReprintWindow, EnterInTheReceiptBoxMovesOnTwice)
{
    open(new frmCardcashReprint);
    type("txtrecptNo", demoReceipt(3), Qt::Key_Return);
    // Lets posted focus changes take effect before the focus is read.
    QCoreApplication::processEvents();
    // Enter ends one control further than Tab does: on cmdexit, where Tab stops at cmdGenerate.
    EXPECT_EQ(focused(), child<QPushButton>("cmdexit"));
    type("txtrecptNo", demoReceipt(3), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), child<QPushButton>("cmdGenerate"));
}

TEST_F(ReprintWindow, RevokedCardPrintsItsReprintNumber)
{
    // Revoking makes receipt 4 reprintable; without this step the same receipt is refused as
    // invalid, as an earlier test shows.
    ASSERT_TRUE(RcRevokeForReprintGateway(qeb::db::cnnMain()).revoke("D0000005"));
    open(new frmCardcashReprint);
    type("txtrecptNo", demoReceipt(4), Qt::Key_Tab);
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGenerate"));
    // The doubled backslash is a C++ escape, so the printed number is D0000005\R followed by the
    // reprint mark.
    EXPECT_EQ(printed(lastPrinted(), "lblRcptNo"), "D0000005\\R (Reprinted)");
}

using RefreshWindow = qeb::test::WindowFixture;

TEST_F(ReprintWindow, WearsItsOwnColours)
{
    auto *window = open(new frmCardcashReprint);
    const QColor back(0x6A, 0xA6, 0x9A);
    EXPECT_EQ(window->palette().color(QPalette::Window), back);
    EXPECT_TRUE(window->autoFillBackground());
    const struct
    {
        const char *name;
        // The role differs by entry because a caption draws its text with WindowText and an edit
        // box with Text.
        QPalette::ColorRole role;
        QColor colour;
    } cases[] = {
        {"Label1", QPalette::WindowText, Qt::yellow}, {"Label2", QPalette::WindowText, Qt::yellow},
        {"Label3", QPalette::WindowText, Qt::yellow}, {"Label4", QPalette::WindowText, Qt::yellow},
        {"Label5", QPalette::WindowText, Qt::yellow}, {"txtRegnNo", QPalette::Text, Qt::blue},
        {"txtVehClass", QPalette::Text, Qt::blue},    {"lblMaker", QPalette::Text, Qt::blue},
        {"lblFncrNm", QPalette::Text, Qt::blue},      {"txtFees", QPalette::Text, Qt::darkRed},
        {"Label6", QPalette::WindowText, Qt::white},  {"lblAmount", QPalette::WindowText, Qt::white},
    };
    for (const auto &c : cases)
        EXPECT_EQ(child<QWidget>(c.name)->palette().color(c.role), c.colour) << c.name;
    // The fee line stands out: bold and larger than the other boxes.
    const QFont fee = child("txtFees")->font();
    EXPECT_TRUE(fee.bold());
    // pointSizeF gives -1 for a font sized in pixels, so this comparison relies on the fee font
    // being set in points.
    EXPECT_GT(fee.pointSizeF(), child("txtRegnNo")->font().pointSizeF());
    EXPECT_FALSE(child("txtRegnNo")->font().bold());
}

TEST_F(RefreshWindow, UpdateRewritesTheQueuedRowFromTheVehicleRecord)
{
    const QString rcpt = demoReceipt(3);
    auto &cnn = qeb::db::cnnMain();
    // Each kind of value tests one rule of the rewrite: the lower-case name is stored in capitals,
    // NULLs stay NULL instead of becoming empty text or zero, and the garage address loses its
    // outer blanks.
    cnn.exec("UPDATE owner SET o_name = 'new owner', padd2 = NULL, seat_cap = NULL,"
             " color = 'MAROON', body_tp = 'CAB', garage_add = '  SHED 4  ' WHERE regn_no = ?",
             {demoRegn(3)});
    // Taken before the update, to show that rewriting the row keeps the card number already given.
    const QString cardNo =
        scalarText("SELECT card_recpt_no FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt});
    open(new frmRCedit);
    type("txtAppno", rcpt);
    EXPECT_EQ(child("txtName")->text(), "NEW OWNER");
    // A receipt that was found locks its number box, so the number can't change under the values
    // shown; saving unlocks it again.
    EXPECT_FALSE(child("txtAppno")->isEnabled());
    auto *update = child<QPushButton>("cmdSave");
    ASSERT_TRUE(update->isEnabled());
    qeb::test::clickThroughWindow(update);
    ASSERT_GE(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, "The Record Has Been Updated");

    auto card = cnn.query("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?", {rcpt});
    EXPECT_EQ(card.text("o_name"), "NEW OWNER");
    EXPECT_TRUE(card.isNull("padd2"));
    EXPECT_TRUE(card.isNull("seat_cap"));
    EXPECT_EQ(card.text("color"), "MAROON");
    EXPECT_EQ(card.text("body_tp"), "CAB");
    EXPECT_EQ(card.text("garage_add"), "SHED 4");
    EXPECT_EQ(card.text("card_recpt_no"), cardNo);
    EXPECT_FALSE(update->isEnabled());
    EXPECT_TRUE(child("txtAppno")->isEnabled());
    EXPECT_TRUE(child("txtName")->text().isEmpty());
}

TEST_F(RefreshWindow, ShowsEveryLookedUpValueWhole)
{
    open(new frmRCedit);
    // A long maker and colour name, and a financier's name.
    for (const int vehicle : {28, 2}) {
        // The previous vehicle's look-up left the number box disabled, so it must be cleared
        // before the next receipt can be typed.
        qeb::test::clickThroughWindow(child<QPushButton>("cmdClear"));
        type("txtAppno", demoReceipt(vehicle));
        // Proves the look-up succeeded; otherwise the boxes could be empty and would pass the
        // width check trivially.
        ASSERT_FALSE(child("txtAppno")->isEnabled()) << vehicle;
        // Taking the list from the gateway means a box added there is checked here too.
        for (const RcRefreshBox &box : RcCardRefreshGateway::boxes()) {
            QLineEdit *edit = child(box.name);
            EXPECT_TRUE(qeb::test::showsWhole(edit, edit->text()))
                << vehicle << " " << box.name << ": " << edit->text().toStdString();
        }
    }
}

TEST_F(RefreshWindow, RefusesReceiptsWithoutRcPurposeOrQueuedCard)
{
    open(new frmRCedit);
    type("txtAppno", demoReceipt(7));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, "There is No Such Record Regarding This Aplication No.!!!");
    EXPECT_EQ(focused(), child("txtAppno"));

    type("txtAppno", demoReceipt(0)); // paid for nothing yet: no card waits
    // The look-up accepts this receipt; the refusal comes when Update finds no queued card, and it
    // empties the boxes as well.
    EXPECT_EQ(child("txtRegNo")->text(), demoRegn(0));
    m_messages.clear();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, "There Is No Such Application Number For Printing");
    EXPECT_TRUE(child("txtRegNo")->text().isEmpty());

    // After Clear, Update writes nothing over a queued row: with the number box empty it
    // refuses, and with a number typed the press leaves the box through its look-up first, so
    // Update writes back what the look-up showed, never the emptied boxes.
    const QString owner = scalarText("SELECT o_name FROM tpx_cardprint WHERE rcpt_no = ?",
                                     {demoReceipt(3)});
    // Guards the final comparison, which two empty texts would also satisfy.
    ASSERT_FALSE(owner.isEmpty());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdClear"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, "There Is No Such Application Number For Printing");
    // setText sends no key, so the look-up hasn't run yet when Update is pressed.
    child("txtAppno")->setText(demoReceipt(3));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdSave"));
    EXPECT_EQ(m_messages.last().text, "The Record Has Been Updated");
    EXPECT_EQ(scalarText("SELECT o_name FROM tpx_cardprint WHERE rcpt_no = ?", {demoReceipt(3)}),
              owner);
}

} // namespace
