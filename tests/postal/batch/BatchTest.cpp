// SPDX-License-Identifier: LicenseRef-QEB
// The date-wise batch lists, their letters and the batch windows from the keyboard.
#include "app/Globals.h"
#include "app/OwnTablesUpkeep.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"
#include "postal/batch/PostalBatchGateway.h"
#include "postal/batch/PostalBatchWindow.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qeb::postal::test {
namespace {

// Runs the batch lists, the letter printers and the batch windows against a demo database cut down
// to a few known receipts and licences. The set-up narrows the tables first, because the tests
// expect exact keys, row counts and serials. Some tests ask the gateway or a letter printer
// directly; others open a window, list a date range and then press its print button. Both ways end
// in the same two places: the log table tpx_postal_letter, which holds the serials, and m_printed,
// which collects the print jobs. Serials build up within a test, so the order of its prints
// decides the numbers it expects.
class Batch : public PostalFixture
{
protected:
    // The base set-up has to come first: it gives the database and m_today, on which the rest
    // relies.
    void SetUp() override
    {
        PostalFixture::SetUp();
        useLetterHeading();
        // Only this area's demo series takes part.
        exec(QStringLiteral("DELETE FROM verify_dtls WHERE rcpt_no NOT LIKE 'PL%' AND rcpt_no"
                            " NOT LIKE 'PP%'"));
        exec(QStringLiteral("DELETE FROM tpx_cumm_print WHERE rcpt_no NOT LIKE 'PL%'"));
        exec(QStringLiteral("DELETE FROM rc_ia_to_be WHERE rcpt_no NOT LIKE 'PL%'"));
        // BETWEEN takes in both ends, so applications 5101 and 5105 stay.
        exec(QStringLiteral("DELETE FROM pelorin.wflow WHERE wfinwardno NOT BETWEEN 5101 AND 5105"));
        // A null dlnumber makes NOT LIKE null, which would delete nothing, so null is asked for
        // separately. The underscore stands for any one character: the pattern keeps both DV07
        // 20215105101 and DV07 20245105104.
        exec(QStringLiteral("DELETE FROM pelorin.dl_ia_to_be WHERE dlnumber IS NULL"
                            " OR dlnumber NOT LIKE 'DV07 202_5105%'"));
        // The one letter kept counts in the numbering, so the first new RC serial in these tests
        // is number 2.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE memo_no <> 'PL000005'"));
        // The program's own tables, as at every logon; two licence cards handed over today.
        const app::UpkeepResult upkeep = app::checkDbObjects(db::cnnMain(), m_db.dlSchema());
        // A fatal failure in SetUp also keeps gtest from running the test body.
        ASSERT_TRUE(upkeep.ok) << upkeep.error.toStdString();
        // The key comes from the digits that lead app_no: 00005104HX1 is listed as 5104. 5104 goes
        // in before 5101, yet the tests expect 5101 first, so a list in order of insertion would
        // fail.
        exec(QStringLiteral("INSERT INTO pelorin.tpx_dl_handover (lot_no, app_no, dl_no, lot_dt)"
                            " VALUES ('L9', '00005104HX1', 'DV07 20245105104',"
                            " current_date + time '11:30'), ('L9', '00005101HX1',"
                            " 'DV07 20215105101', current_date + time '11:00')"));
    }
    // Both ends of the range count: 0 days back asks for today alone, 1 for yesterday and today.
    QStringList keys(BatchKind kind, int daysBack = 0)
    {
        return PostalBatchGateway(db::cnnMain(), app::globals().strDlSchema)
            .keys(kind, m_today.addDays(-daysBack), m_today);
    }
    // Puts a letter in the log as if printed @p daysBack days ago. The serial has OLD where a real
    // one has the year, as in RC/OLD/1, and does not move the numbering on: with RC/OLD/0 logged,
    // the next RC letter still gets number 2. Two rows of the same type and age share a serial.
    void log(const QString &memo, const QString &type, int daysBack)
    {
        exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, print_date)"
                            " VALUES (?, ?, ?, current_date - CAST(? AS integer))"),
             {type + QStringLiteral("/OLD/") + QString::number(daysBack), type, memo, daysBack});
    }
    /// Types the range of the last @p daysBack days up to today and lists it.
    void list(int daysBack = 0)
    {
        // The boxes are looked up in the window now open, so openWindow() must have succeeded
        // before.
        auto *from = child<ui::MaskedDateBox>("mskedrptdt");
        auto *to = child<ui::MaskedDateBox>("mskedrptdtto");
        from->setDate(m_today.addDays(-daysBack));
        to->setDate(m_today);
        qeb::test::clickThroughWindow(child<QPushButton>("Generate"));
    }
};

// Compares the gateway's keys with fixed lists, first on the log as SetUp left it and then with
// letters added. The additions change what is listed, so the table of cases has to run before
// them.
TEST_F(Batch, ListsTheKeysOfTheRangeInListOrder)
{
    struct Case
    {
        BatchKind kind;
        int daysBack;
        QStringList expected;
    };
    const QStringList pl1{QStringLiteral("PL000001")};
    const std::vector<Case> cases = {
        // Approved late on the to day is listed; the receipt of two vehicles once.
        {BatchKind::RcApproval, 0, {"PL000001", "PL000002"}},
        // Logged two days ago: left out.
        {BatchKind::RcApproval, 3, {"PL000001", "PL000002"}},
        // Two postal-fee lines of one receipt give two rows.
        {BatchKind::RcPrintDate, 0, {"PL000001", "PL000002", "PL000002"}},
        {BatchKind::RcActivation, 0, pl1},
        {BatchKind::DlApproval, 0, {"5104"}},
        {BatchKind::DlApproval, 1, {"5101", "5104"}},
        {BatchKind::DlActivation, 0, {"5101"}},
        {BatchKind::DlActivation, 1, {"5101", "5104"}},
        {BatchKind::DlHandover, 0, {"5101", "5104"}},
        {BatchKind::PermitApproval, 0, {"PP000001"}}};
    // The kind prints as its number, with the days back, to tell which case failed.
    for (const Case &c : cases)
        EXPECT_EQ(keys(c.kind, c.daysBack), c.expected) << int(c.kind) << " " << c.daysBack;

    // Logged today: listed again; logged on another day: left out (the licence lists only
    // by licence rows, the hand-over list never); an empty memo number hides nothing.
    log(QStringLiteral("PL000001"), QStringLiteral("RC"), 0);
    // Logged as a permit letter, yet it hides PL000002 from the vehicle list below: that list goes
    // by the memo number, whatever the type.
    log(QStringLiteral("PL000002"), QStringLiteral("PMT"), 1);
    log(QString(), QStringLiteral("RC"), 1);
    // An RC row for a licence application. The licence list passes over it, so 5101 stays listed
    // while 5104, logged as DL, drops out.
    log(QStringLiteral("5101"), QStringLiteral("RC"), 1);
    log(QStringLiteral("5104"), QStringLiteral("DL"), 1);
    EXPECT_EQ(keys(BatchKind::RcApproval), pl1);
    EXPECT_EQ(keys(BatchKind::DlApproval, 1), QStringList{QStringLiteral("5101")});
    // 5104 has a DL letter from yesterday and is listed here all the same.
    EXPECT_EQ(keys(BatchKind::DlHandover), (QStringList{"5101", "5104"}));

    // A hand-over row whose application number does not read as a number is left out; the
    // rest of the list stands.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_dl_handover (lot_no, app_no, dl_no, lot_dt)"
                        " VALUES ('L9', 'A0005101HX1', 'DV07 20215105109', current_date)"));
    // The added row also contains 5101, so a looser reading of its number would show up as a
    // second 5101.
    EXPECT_EQ(keys(BatchKind::DlHandover), (QStringList{"5101", "5104"}));
}

// Prints vehicle, licence and permit letters straight through BatchLetterPrinter and reads the log
// after each group. Each outcome is checked together with what it leaves behind: a printed letter
// has one log row, however often it is printed, and a letter passed over has none.
TEST_F(Batch, LettersAreLoggedThenPrintedAndKeepTheirSerials)
{
    const QString user = app::globals().strCurrentUser;
    const QString schema = app::globals().strDlSchema;
    using O = BatchLetterPrinter::Outcome;
    BatchLetterPrinter rc(db::cnnMain(), BatchLetter::Rc, user, schema, QStringLiteral("pelorinkms"));
    EXPECT_EQ(rc.printLetter(QStringLiteral("PL000001")), O::Printed);
    EXPECT_EQ(rc.printLetter(QStringLiteral("PL000002")), O::Printed);
    EXPECT_EQ(rc.printLetter(QStringLiteral("PL000001")), O::Printed);   // same-day rerun
    EXPECT_EQ(rc.printLetter(QStringLiteral("PL000003")), O::PassedOver); // no owner
    // The demo letter of two days ago holds number 1.
    EXPECT_EQ(scalarText("SELECT string_agg(memo_no || '=' || slno || ',' || coalesce(flag, '-')"
                         " || ',' || (l.add3 = o.city AND l.pincd = o.pincode), ';'"
                         " ORDER BY memo_no) FROM tpx_postal_letter l JOIN owner o"
                         " ON o.regn_no = l.ref_no WHERE type = 'RC' AND print_date = current_date")
                  .toStdString(),
              QStringLiteral("PL000001=%1,-,true;PL000002=%2,-,true")
                  .arg(serial("RC", 2), serial("RC", 3))
                  .toStdString());
    // Four calls give three jobs: the rerun prints again, and the receipt without an owner prints
    // nothing.
    EXPECT_EQ(m_printed.size(), 3u);
    // The last job is the rerun of PL000001, so it shows number 2 again, not the 3 that PL000002
    // took in between.
    EXPECT_EQ(m_printed.back().find(QStringLiteral("lblslno"))->text,
              QStringLiteral("SL No : ") + serial("RC", 2));

    BatchLetterPrinter dl(db::cnnMain(), BatchLetter::Dl, user, schema, QStringLiteral("pelorinkms"));
    EXPECT_EQ(dl.printLetter(QStringLiteral("5102")), O::PassedOver);   // workflow pending
    EXPECT_EQ(dl.printLetter(QStringLiteral("5103")), O::PassedOver);   // no postal fee
    // Printed on an earlier day (the hand-over list lists it again): kept serial, re-dated.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, print_date, flag)"
                        " VALUES (?, 'DL', '5101', current_date - 5, 'N')"),
         {serial("DL", 3)});
    // The row is five days old, yet no new number is drawn: number 3 stays and only the date moves
    // to today.
    EXPECT_EQ(dl.printLetter(QStringLiteral("5101")), O::Printed);
    // No letter is logged for 5104 yet, so it takes the number after the 3 already in the log.
    EXPECT_EQ(dl.printLetter(QStringLiteral("5104")), O::Printed);
    // The date is part of the compared text, which shows the old row was dated anew. One owner's
    // name has an apostrophe, so the log write must carry that through as well.
    EXPECT_EQ(scalarText("SELECT string_agg(memo_no || '=' || slno || ',' || print_date"
                         " || ',' || o_name, ';' ORDER BY memo_no) FROM tpx_postal_letter"
                         " WHERE type = 'DL'"),
              QStringLiteral("5101=%1,%3,MIRA DEKA;5104=%2,%3,ANIL O'NEIL")
                  .arg(serial("DL", 3), serial("DL", 4), m_today.toString(Qt::ISODate)));

    BatchLetterPrinter permit(db::cnnMain(), BatchLetter::Permit, user, schema, {});
    EXPECT_EQ(permit.printLetter(QStringLiteral("PP000002")), O::CriteriaMismatch);
    EXPECT_EQ(permit.printLetter(QStringLiteral("PP000001")), O::Printed);
    EXPECT_EQ(permit.printLetter(QStringLiteral("PP000001")), O::Printed);
    // A second log row would show as a second entry in the joined text. Permit letters have a
    // number series of their own, so theirs starts at 1 although RC and DL numbers are already in
    // use.
    EXPECT_EQ(scalarText("SELECT string_agg(slno || ',' || ref_no, ';') FROM tpx_postal_letter"
                         " WHERE type = 'PMT'"),
              serial("PMT", 1) + QStringLiteral(",PMT/DK/0601"));

    // Without the heading nothing is logged; the permit letter's query finds nothing then.
    exec(QStringLiteral("DELETE FROM print_head WHERE sno = 6"));
    // Taken after the prints above, so that only rows added by the calls without a heading would
    // change it.
    const qint64 before = count("SELECT count(*) FROM tpx_postal_letter");
    EXPECT_EQ(rc.printLetter(QStringLiteral("PL000002")), O::NoHeading);
    EXPECT_EQ(dl.printLetter(QStringLiteral("5104")), O::NoHeading);
    EXPECT_EQ(permit.printLetter(QStringLiteral("PP000001")), O::CriteriaMismatch);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter"), before);
}

TEST_F(Batch, PermitRunWithoutTheHeadingSaysCriteriaMismatchForEachReceiptAndGoesOn)
{
    // A second approved permit receipt of the same vehicle, so the run has two rows.
    exec(QStringLiteral("INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine,"
                        " dl_cd) VALUES ('PP000003', current_date - 1 + time '11:10',"
                        " 'DK000 0006', 200, 35, 0, 'CASHIER2')"));
    // The fee is dated yesterday and the verification today. The receipt appears in a list of
    // today alone, so the verification puts it there.
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on,"
                        " verified_flag, verified_by) VALUES ('DK000 0006', 'PP000003', 902,"
                        " current_date + time '12:30', 'Y', 'CLERK1')"));
    exec(QStringLiteral("DELETE FROM print_head WHERE sno = 6"));
    auto *window = openWindow("frmPermitApprovalBatchprt");
    ASSERT_NE(window, nullptr);
    list();
    // Listing does not need the heading: both receipts are counted although it is gone. Only the
    // letters miss it.
    ASSERT_EQ(child("tbRec")->text(), QStringLiteral("2"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    EXPECT_TRUE(m_printed.empty());
    // One message for each row; a run that stopped at the first mismatch would show only one.
    EXPECT_EQ(messagesWithoutPrintNotes().join('|').toStdString(),
              "Criteria Mismatch|Criteria Mismatch");
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE type = 'PMT'"), 0);
}

// Goes through the refusals in the order an operator meets them: no dates, dates in the wrong
// order, a date that does not exist, page limits that do not fit, and an empty range. Each must
// show its message, and most must put the focus where the mistake is mended.
TEST_F(Batch, WindowRefusesWhatItCannotListOrPrint)
{
    auto *window = openWindow("frmRcPrintDtWiseBatchprt");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Print Address Approval Date Wise"));
    EXPECT_FALSE(child<QFrame>("Frame2")->isVisible());
    qeb::test::clickThroughWindow(child<QPushButton>("Generate"));
    // The messages pile up over the next steps, so each one is read by its index. value() gives an
    // empty text when there is no such message, so a missing one fails the comparison without
    // stopping the test.
    EXPECT_EQ(messageTexts().value(0), QStringLiteral("Please Check The Date !!!"));
    EXPECT_EQ(qeb::test::focused(), child<ui::MaskedDateBox>("mskedrptdt"));

    child<ui::MaskedDateBox>("mskedrptdt")->setDate(m_today);
    child<ui::MaskedDateBox>("mskedrptdtto")->setDate(m_today.addDays(-1));
    qeb::test::clickThroughWindow(child<QPushButton>("Generate"));
    EXPECT_EQ(messageTexts().value(1), QStringLiteral("To date can not be less than from date."));
    // A box that holds no date is no order to check: the dates are refused as such.
    child<ui::MaskedDateBox>("mskedrptdtto")->setText(QStringLiteral("31/02/2024"));
    qeb::test::clickThroughWindow(child<QPushButton>("Generate"));
    EXPECT_EQ(messageTexts().value(2), QStringLiteral("Please Check The Date !!!"));
    child<ui::MaskedDateBox>("mskedrptdtto")->setDate(m_today.addDays(-1));

    list();
    // Three rows for two receipts, as PL000002 has two postal-fee lines. The page limit of 4 tried
    // below is thus one too many.
    EXPECT_EQ(child("tbRec")->text(), QStringLiteral("3"));
    EXPECT_TRUE(child<QFrame>("Frame2")->isVisible());

    // Page boxes take digits only and are enabled by "Print Pages".
    EXPECT_FALSE(child("tbPfrom")->isEnabled());
    // The boxes must be enabled before they can take the focus and the keys typed next.
    qeb::test::clickThroughWindow(child<QRadioButton>("optpage"));
    child("tbPfrom")->setFocus();
    QTest::keyClicks(child("tbPfrom"), QStringLiteral("a2b"));
    EXPECT_EQ(child("tbPfrom")->text(), QStringLiteral("2"));
    struct Case
    {
        const char *from;
        const char *to;
        const char *message;
        const char *focus;
    };
    // The window checks the from page, then the to page, then the number of rows. Each case passes
    // the earlier checks and fails at the next: 1 to 4 fails because only three rows are listed.
    const std::vector<Case> cases = {
        {"", "", "Please insert page from.", "tbPfrom"},
        {"2", "", "Please insert page to.", "tbPto"},
        {"1", "4", "Page to can not be greater than Number of Record.", "tbPto"}};
    for (const Case &c : cases) {
        // Cleared for each case, as the whole list is compared: one message and no second one
        // after it.
        m_messages.clear();
        child("tbPfrom")->setText(QString::fromLatin1(c.from));
        child("tbPto")->setText(QString::fromLatin1(c.to));
        qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
        EXPECT_EQ(messageTexts(), QStringList{QString::fromLatin1(c.message)}) << c.message;
        EXPECT_EQ(qeb::test::focused(), child(c.focus)) << c.message;
    }
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE print_date = current_date"), 0);

    // "Print All" empties the page boxes; a range without rows empties the count.
    qeb::test::clickThroughWindow(child<QRadioButton>("optall"));
    EXPECT_TRUE(child("tbPto")->text().isEmpty());
    m_messages.clear();
    child<ui::MaskedDateBox>("mskedrptdt")->setDate(m_today.addDays(-40));
    child<ui::MaskedDateBox>("mskedrptdtto")->setDate(m_today.addDays(-39));
    qeb::test::clickThroughWindow(child<QPushButton>("Generate"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    // The empty range also clears the earlier count, so printing is refused rather than run on the
    // three rows listed before.
    EXPECT_EQ(messageTexts(), (QStringList{QStringLiteral("There Is No Such Record On This Date"),
                                               QStringLiteral("Please generate first.")}));
    EXPECT_EQ(qeb::test::focused(), child<QPushButton>("Generate"));
}

// Prints by page range and then in full from one list, to show that rows count from 1 and that a
// receipt printed earlier the same day keeps its number.
TEST_F(Batch, WindowPrintsAllOrARangeOfRowsAndReusesSameDaySerials)
{
    auto *window = openWindow("frmRcPrintDtWiseBatchprt");
    ASSERT_NE(window, nullptr);
    list();
    qeb::test::clickThroughWindow(child<QRadioButton>("optpage"));
    // There is no row 0: a range from it prints nothing.
    child("tbPfrom")->setText(QStringLiteral("0"));
    child("tbPto")->setText(QStringLiteral("2"));
    // Rows 1 and 2 do exist, but the range is not cut down to them.
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE print_date = current_date"), 0);
    child("tbPfrom")->setText(QStringLiteral("2"));
    child("tbPto")->setText(QStringLiteral("2"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    ASSERT_EQ(m_printed.size(), 1u);
    // Row 2 is the first line of PL000002. It is printed before PL000001 and so takes number 2.
    EXPECT_EQ(scalarText("SELECT string_agg(memo_no || '=' || slno, ';') FROM tpx_postal_letter"
                         " WHERE print_date = current_date"),
              QStringLiteral("PL000002=") + serial("RC", 2));
    // All three rows, same day: the second receipt keeps its serial, printed twice.
    qeb::test::clickThroughWindow(child<QRadioButton>("optall"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    // One job from the page range and three from the full run.
    EXPECT_EQ(m_printed.size(), 4u);
    // PL000001 comes first in the list but is printed later, so it gets number 3; PL000002 keeps 2
    // through both of its rows.
    EXPECT_EQ(scalarText("SELECT string_agg(memo_no || '=' || slno, ';' ORDER BY memo_no)"
                         " FROM tpx_postal_letter WHERE print_date = current_date"),
              QStringLiteral("PL000001=%1;PL000002=%2").arg(serial("RC", 3), serial("RC", 2)));
    EXPECT_FALSE(child<QProgressBar>("PBar1")->isVisible());
    EXPECT_TRUE(messagesWithoutPrintNotes().isEmpty())
        << messagesWithoutPrintNotes().join('|').toStdString();
}

TEST_F(Batch, AnErrorMidRunStopsItAndKeepsTheLettersBefore)
{
    // The second receipt's log write fails in the database.
    log(QStringLiteral("PL000002"), QStringLiteral("RC"), 0);   // its row before the run
    // Made in pg_temp, the function belongs to this database session and goes with it. RETURN NEW
    // lets the other receipts' rows through; a null from a BEFORE trigger would drop them
    // silently.
    exec(QStringLiteral("CREATE FUNCTION pg_temp.refuse() RETURNS trigger LANGUAGE plpgsql AS"
                        " $$BEGIN IF NEW.memo_no = 'PL000002' THEN RAISE EXCEPTION 'disk full';"
                        " END IF; RETURN NEW; END$$"));
    // Made only after log() has added its row, since the trigger would refuse that insert too.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tpx_postal_letter FOR EACH ROW"
                        " EXECUTE FUNCTION pg_temp.refuse()"));
    auto *window = openWindow("frmRcApprovalBatchprt");
    ASSERT_NE(window, nullptr);
    list();
    // PL000002 is still listed because its log row is from today; a row from an earlier day would
    // hide it and the run would never reach the failing write.
    EXPECT_EQ(child("tbRec")->text(), QStringLiteral("2"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    // The log write comes before the print, so the receipt that fails there gives no print job.
    EXPECT_EQ(m_printed.size(), 1u);
    ASSERT_EQ(messagesWithoutPrintNotes().size(), 1);
    EXPECT_TRUE(messagesWithoutPrintNotes().front().contains(QStringLiteral("disk full")));
    // The first letter keeps its row. The second still has the row and serial from before the run,
    // so the failed write left no trace of itself.
    EXPECT_EQ(scalarText("SELECT string_agg(memo_no || '=' || slno, ';' ORDER BY memo_no)"
                         " FROM tpx_postal_letter WHERE print_date = current_date"),
              QStringLiteral("PL000001=%1;PL000002=RC/OLD/0").arg(serial("RC", 2)));
}

TEST_F(Batch, ARunThatPrintsNothingNamesNoPrintoutOfAnEarlierRun)
{
    auto *window = openWindow("frmRcApprovalBatchprt");
    ASSERT_NE(window, nullptr);
    list();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    // Counts the notes about finished printouts and leaves out other messages, such as the
    // database error the second run may show.
    const auto printouts = [this] {
        int count = 0;
        for (const QString &text : messageTexts())
            count += text.startsWith(QStringLiteral("The printout")) ? 1 : 0;
        return count;
    };
    const int afterFirst = printouts();
    // Without a note from the first run, equal counts at the end would prove nothing.
    ASSERT_GT(afterFirst, 0);
    // Every letter's log write fails now: the next run prints nothing.
    exec(QStringLiteral("CREATE FUNCTION pg_temp.refuse() RETURNS trigger LANGUAGE plpgsql AS"
                        " $$BEGIN RAISE EXCEPTION 'disk full'; END$$"));
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tpx_postal_letter FOR EACH ROW"
                        " EXECUTE FUNCTION pg_temp.refuse()"));
    const std::size_t printed = m_printed.size();
    qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    EXPECT_EQ(m_printed.size(), printed);
    // The messages are not cleared between the runs, so an unchanged count means that the second
    // run added no note.
    EXPECT_EQ(printouts(), afterFirst);
}

// Takes the windows from batchWindows(), so one added to that table is tested as well. Each must
// be registered under its name, carry the caption given there and be usable without the mouse.
TEST_F(Batch, EveryBatchWindowIsRegisteredAndListsFromTheKeyboard)
{
    for (const BatchWindowSpec &spec : batchWindows()) {
        auto *window = openWindow(spec.name);
        ASSERT_NE(window, nullptr) << spec.name;
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(spec.caption));
        // Enter moves from date box to date box to Generate, whose Enter lists.
        auto *from = child<ui::MaskedDateBox>("mskedrptdt");
        from->setFocus();
        // Only the digits are typed, and the box's mask supplies the separators: 5 March 2024 goes
        // in as 05032024.
        QTest::keyClicks(from, m_today.addDays(-1).toString(QStringLiteral("ddMMyyyy")));
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(qeb::test::focused(), child<ui::MaskedDateBox>("mskedrptdtto"));
        // Typed into whatever holds the focus, so the date reaches the second box only if Enter
        // really moved there.
        QTest::keyClicks(qeb::test::focused(), m_today.toString(QStringLiteral("ddMMyyyy")));
        QTest::keyClick(qeb::test::focused(), Qt::Key_Return);
        EXPECT_EQ(qeb::test::focused(), child<QPushButton>("Generate"));
        QTest::keyClick(qeb::test::focused(), Qt::Key_Return);
        EXPECT_FALSE(child("tbRec")->text().isEmpty()) << spec.name;
        QTest::keyClick(qeb::test::focused(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible()) << spec.name;
    }
    // A range without rows shows a message, so an empty list here also means that each window
    // found something for yesterday and today.
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();
}

} // namespace
} // namespace qeb::postal::test
