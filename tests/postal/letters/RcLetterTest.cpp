// SPDX-License-Identifier: LicenseRef-QEB
// The RC forwarding letter windows: checks, the printed letter and its log row.
#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/ui/WindowRegistry.h"
#include "postal/letters/frmRcForwardingLtr.h"
#include "postal/letters/frmRcForwardingLtrReprint.h"
#include "postal/log/PostalLog.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace qeb::postal::test {
namespace {

// Drives the two RC letter windows as a clerk would, by typing a receipt number and clicking a
// button, then compares three traces: the messages shown, the documents captured in m_printed and
// the rows of tpx_postal_letter. The fixture empties the log and leaves one RC row numbered 5, so
// the first letter a test prints gets serial 6, and a row count includes that seeded row. The
// first window prints a number once. The reprint window prints it again on the same day, or on a
// later day after its row has been moved to tpx_postal_letter_hist.
class RcLetter : public PostalFixture
{
protected:
    void SetUp() override
    {
        PostalFixture::SetUp();
        useLetterHeading();
        // Today's letters elsewhere stand at 5, so this test's letters count on from there.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter"));
        // The year part of the serial comes from the database's own date, so the row belongs to
        // the current series in whichever year the test runs.
        exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, print_date)"
                            " VALUES ('RC/' || to_char(current_date, 'YY') || '/5', 'RC',"
                            " 'ELSEWHERE', current_date)"));
    }
    QString serial(int n) const { return PostalFixture::serial(kTypeRc, n); }
    /// Types @p receipt in the window's box and clicks Print.
    void print(QWidget &window, const QString &receipt)
    {
        // Real key presses are sent instead of setText, so the window's own handling of typed text
        // takes part: a test may type pl000002 and find PL000002 on the letter.
        auto *box = child<QLineEdit>(&window, "txtRcptNo");
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, receipt);
        qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdGen"));
    }
    QString rcRow(const char *receipt)
    {
        // The flag is coalesced because joining a NULL with || gives NULL, and string_agg skips
        // NULLs, so a row without a flag would vanish from the result. Several rows come back
        // joined by a semicolon, so comparing with one row's text also proves there is no second
        // row.
        return scalarText("SELECT string_agg(slno || ',' || ref_no || ',' || print_by || ','"
                          " || coalesce(flag, ''), ';') FROM tpx_postal_letter"
                          " WHERE memo_no = ? AND type = 'RC'",
                          {QString::fromLatin1(receipt)});
    }
};

// Covers the refusals in turn: a blank box, a receipt without the fee, an unknown number, and a
// number that stands in the log but is no receipt. The last is ELSEWHERE, the memo number of the
// seeded row. Each refusal puts the focus back in the box.
TEST_F(RcLetter, RefusesWithItsMessagesAndPrintsNothing)
{
    // PL000005 was printed two days ago; PL000004 has no postal fee.
    struct Case
    {
        const char *typed;
        const char *message;
    };
    const Case cases[] = {{"   ", "Please Insert Receipt No. !!!"},
                          {"PL000004", "Wrong Receipt Number or Postal Fee is not paid"},
                          {"NOSUCH", "Wrong Receipt Number or Postal Fee is not paid"},
                          {"ELSEWHERE", "Wrong Receipt Number or Postal Fee is not paid"}};
    frmRcForwardingLtr window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    for (const Case &c : cases) {
        print(window, QString::fromLatin1(c.typed));
        // last() may not be called on an empty list, so the test stops here if the click brought
        // no message.
        ASSERT_FALSE((m_messages.count() == 0)) << c.typed;
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message)) << c.typed;
        EXPECT_TRUE(window.focusWidget() == child<QLineEdit>(&window, "txtRcptNo"));
    }
    // The row is logged as DL, yet the RC window answers "Already Printed" for its memo number:
    // that check goes by the number, whatever the type of letter.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, print_date)"
                        " VALUES ('DL/26/1', 'DL', 'PL000001', current_date)"));
    print(window, QStringLiteral("PL000001"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Already Printed"));
    EXPECT_TRUE(m_printed.empty());
    // The one RC row is the seeded one, so no refused attempt was logged.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE type = 'RC'"), 1);
}

// One receipt covers DK000 0002 and DK000 0003, so a single print job holds a page for each
// vehicle, both under serial 6. The receipt is typed in small letters to show that it is looked up
// and printed in capitals.
TEST_F(RcLetter, TwoVehicleReceiptPrintsTwoPagesOfOneLetter)
{
    frmRcForwardingLtr window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    print(window, QStringLiteral("pl000002"));
    EXPECT_TRUE(messagesWithoutPrintNotes().isEmpty())
        << messagesWithoutPrintNotes().join(' ').toStdString();
    ASSERT_EQ(m_printed.size(), 1u);
    const report::RenderedDocument &doc = m_printed.back();
    EXPECT_EQ(doc.pageCount, 2);
    EXPECT_EQ(doc.find(QStringLiteral("lblslno"))->text, QStringLiteral("SL No : ") + serial(6));
    EXPECT_EQ(doc.find(QStringLiteral("lblDate"))->text,
              QStringLiteral("Dated : ") + scalarText("SELECT to_char(current_date, 'DD-Mon-YYYY')"));
    // Each page's sentence names the vehicle whose owner the page is addressed to.
    const std::vector<report::PlacedItem> sentences = doc.findAll(QStringLiteral("lblVechno"));
    // The loop below indexes pages 0 and 1 with at(), so the count has to be settled first.
    ASSERT_EQ(sentences.size(), 2u);
    for (const auto &[page, regnNo] : {std::pair{0, "DK000 0002"}, std::pair{1, "DK000 0003"}})
        EXPECT_EQ(sentences.at(page).text,
                  QStringLiteral("The Motor Vehicles Department takes pleasure in sending you the"
                                 " Registration Certificate of your vehicle No. %1 enclosed"
                                 " herewith.")
                      .arg(QLatin1String(regnNo)));
    EXPECT_EQ(doc.find(QStringLiteral("lblhead1"))->text,
              QStringLiteral("District Transport Office, Kelmore"));
    EXPECT_EQ(doc.find(QStringLiteral("Text1"), 2)->text, QStringLiteral("PL000002"));
    // One query fetches both expected texts, split at the bar: section 0 is the owner's name, and
    // the rest is the city and PIN code joined by a space, as the letter prints them on one line.
    const QString owner3 = scalarText(
        "SELECT o_name || '|' || city || ' ' || pincode FROM owner WHERE regn_no = 'DK000 0003'");
    EXPECT_EQ(doc.find(QStringLiteral("Text5"), 2)->text, owner3.section(QLatin1Char('|'), 0, 0));
    EXPECT_EQ(doc.find(QStringLiteral("Text4"), 2)->text, owner3.section(QLatin1Char('|'), 1));
    // One log row, for the first vehicle, the city and PIN code kept apart.
    EXPECT_EQ(rcRow("PL000002"), serial(6) + QStringLiteral(",DK000 0002,CASHIER1,N"));
    // The join finds the owner through the row's ref_no, and the count reaches 1 only if add3
    // equals the city alone and pincd the PIN code alone.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter l JOIN owner o"
                    " ON o.regn_no = l.ref_no WHERE l.memo_no = 'PL000002'"
                    " AND l.add3 = o.city AND l.pincd = o.pincode"),
              1);
    // A successful print empties the box for the next receipt; a failed one leaves the number
    // there.
    EXPECT_TRUE(child<QLineEdit>(&window, "txtRcptNo")->text().isEmpty());
}

// Follows the serials through both windows. PL000001 gets 6 and keeps it when reprinted that day,
// PL000002 takes 7, and after its release PL000001 is logged anew as 8.
TEST_F(RcLetter, SameDayReprintKeepsTheSerialAndALaterDayNeedsTheRelease)
{
    {
        frmRcForwardingLtr first;
        ASSERT_TRUE(qeb::test::showActive(&first));
        print(first, QStringLiteral("PL000001"));
        print(first, QStringLiteral("PL000001"));
        EXPECT_EQ(messagesWithoutPrintNotes(), QStringList{QStringLiteral("Already Printed")});
    }
    frmRcForwardingLtrReprint window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    // ADMIN is set for two reasons: the reprint must record who printed last, and the release
    // further down is refused to a user who is not a supervisor.
    app::globals().strCurrentUser = QStringLiteral("ADMIN");
    print(window, QStringLiteral("PL000001"));
    ASSERT_EQ(m_printed.size(), 2u);
    EXPECT_EQ(m_printed.back().find(QStringLiteral("lblslno"))->text,
              QStringLiteral("SL No : ") + serial(6));
    // The reprint rewrote the existing row instead of adding one: the serial is still 6, print_by
    // is now ADMIN, and the flag N set by the first window is gone.
    EXPECT_EQ(rcRow("PL000001"), serial(6) + QStringLiteral(",DK000 0001,ADMIN,"));

    // PL000002 has no row yet, and the reprint window prints it all the same, as a new letter.
    print(window, QStringLiteral("PL000002"));
    ASSERT_EQ(m_printed.size(), 3u);

    // The next day.
    exec(QStringLiteral("UPDATE tpx_postal_letter SET print_date = current_date - 1"));
    print(window, QStringLiteral("PL000001"));
    EXPECT_EQ(messagesWithoutPrintNotes().last(), QStringLiteral("Already Printed"));
    EXPECT_EQ(m_printed.size(), 3u);

    // A release of SQL text moves nothing.
    auto *box = child<QLineEdit>(&window, "txtRcptNo");
    // setText places the text without key events, so it reaches the release exactly as written
    // here.
    box->setText(QStringLiteral("'OR 1=1--"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdReprint"));
    EXPECT_EQ(messagesWithoutPrintNotes().last(), QStringLiteral("Wrong Receipt No"));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter_hist"), 0);

    box->setText(QStringLiteral("PL000001"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdReprint"));
    EXPECT_EQ(messagesWithoutPrintNotes().last(), QStringLiteral("Allow Reprint"));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter_hist WHERE memo_no = 'PL000001'"), 1);
    // The seeded row and that of PL000002 remain; just the released number left the log.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), 2);

    print(window, QStringLiteral("PL000001"));
    ASSERT_EQ(m_printed.size(), 4u);
    // The highest number left in the log is 7, so the new letter takes 8 and the released 6 is not
    // given out again.
    EXPECT_EQ(rcRow("PL000001"), serial(8) + QStringLiteral(",DK000 0001,ADMIN,"));
}

TEST_F(RcLetter, OnlyASupervisorAllowsAReprint)
{
    // The seeded row is renamed, so there is a logged letter that a release could move. The user
    // stays the fixture's own, who is no supervisor.
    exec(QStringLiteral("UPDATE tpx_postal_letter SET memo_no = 'PL000001'"));
    frmRcForwardingLtrReprint window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    child<QLineEdit>(&window, "txtRcptNo")->setText(QStringLiteral("PL000001"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdReprint"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Only a supervisor may allow a reprint."));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), 1);
}

TEST_F(RcLetter, AFailedPrintShowsItsErrorAsItIsAndTheLetterStaysLogged)
{
    // A print folder that cannot be made: the job fails after the letter was logged.
    const QString blocked = failEveryPrint();
    // The order matters: the first window logs the row with flag N, and the reprint window then
    // finds that same row of today, keeps serial 6 and clears the flag.
    for (const bool reprint : {false, true}) {
        SCOPED_TRACE(reprint ? "reprint window" : "first window");
        m_messages.clear();
        // The two window classes are unrelated pointer types to the conditional operator, so one
        // side is cast to QWidget * and the other converts to it.
        std::unique_ptr<QWidget> window(reprint ? static_cast<QWidget *>(new frmRcForwardingLtrReprint)
                                                : new frmRcForwardingLtr);
        ASSERT_TRUE(qeb::test::showActive(window.get()));
        print(*window, QStringLiteral("PL000001"));
        // Exactly one message is expected, so the failure must not be followed by a second notice.
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text,
                  QStringLiteral("The folder %1 cannot be created.").arg(blocked));
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
        EXPECT_EQ(m_messages.last().title, QStringLiteral("Regional Dorum Pelorin"));
        // The number stays in its box for the print from the reprint window.
        EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtRcptNo"))->text(),
                  QStringLiteral("PL000001"));
        EXPECT_EQ(rcRow("PL000001"), serial(6) + (reprint ? QStringLiteral(",DK000 0001,CASHIER1,")
                                                          : QStringLiteral(",DK000 0001,CASHIER1,N")));
    }
}

TEST_F(RcLetter, WithoutTheHeadingNothingIsLoggedAndTheClerkIsTold)
{
    // The heading is removed after SetUp put it in place, so the receipt itself is good and the
    // missing heading is the sole reason for the refusal.
    exec(QStringLiteral("DELETE FROM print_head WHERE sno = 6"));
    frmRcForwardingLtr window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    print(window, QStringLiteral("PL000001"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral(
                                  "The letter heading is missing: nothing was printed or logged.")});
    EXPECT_TRUE(m_printed.empty());
    // string_agg over no rows gives NULL, which is read as an empty string: no RC row exists for
    // the receipt.
    EXPECT_EQ(rcRow("PL000001"), QString());
}

TEST_F(RcLetter, WindowsAreRegisteredByName)
{
    registerPostalWindows();
    // The names are looked up as plain strings, so renaming a window class without its
    // registration shows up here and not at compile time.
    for (const char *name : {"frmRcForwardingLtr", "frmRcForwardingLtrReprint"})
        EXPECT_TRUE(ui::WindowRegistry::instance().isRegistered(QString::fromLatin1(name)))
            << name;
}

} // namespace
} // namespace qeb::postal::test
