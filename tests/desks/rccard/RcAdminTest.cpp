// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptBookService.h"
#include "desks/rccard/RcCardGenerationGateway.h"
#include "tests/support/PreviewInspection.h"
#include "desks/rccard/RcCardStatusGateway.h"
#include "desks/rccard/RcDataRepushGateway.h"
#include "desks/rccard/RcDayReport.h"
#include "desks/rccard/RcFeeLineGateway.h"
#include "desks/rccard/RcFeeMasterGateway.h"
#include "desks/rccard/RcReceiptBookGateway.h"
#include "desks/rccard/RcReceiptCheckGateway.h"
#include "desks/rccard/RcReceiptPrinter.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "tests/desks/rccard/RcDeskFixture.h"
#include "tests/support/HeldTable.h"

#include <atomic>

using namespace qeb::rccard;
using namespace qeb::rccard::test;

namespace {

// The demo registration number of vehicle @p i.
QString vehicle(int i)
{
    // Pads the number to four digits, so vehicle(5) gives "DK000 0005".
    return QStringLiteral("DK000 %1").arg(i, 4, 10, QLatin1Char('0'));
}

using BookMaster = RcDeskFixture;
using Result = RcReceiptBookGateway::Result;

// The fixture's table already holds four books, so the new one takes serial 5 and the list below
// grows to five.
TEST_F(BookMaster, AllotsWithTheNextSerialAndNumbersAsValues)
{
    RcReceiptBookGateway master(m_cnn);
    // The five strings of an allotment are user, book, start, end and current number, in that
    // order. The second argument is the administrator who allots, stored in usr_id.
    EXPECT_EQ(master.allot({"OLDUSER", "cb09", "0101", "0200", "0101"}, "ADMIN"),
              Result::Allotted);
    auto row = m_cnn.query("SELECT * FROM tpx_carduserreceipt WHERE usr = 'OLDUSER'");
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.integer("slno"), 5);
    EXPECT_EQ(row.text("book_no"), "cb09");
    // Stored as numbers, without the leading zeros typed.
    EXPECT_EQ(row.text("start_no"), "101");
    // The end number is compared as stored text too, because its length sets how many digits the
    // book's receipts print.
    EXPECT_EQ(row.text("end_no"), "200");
    EXPECT_EQ(row.text("current_no"), "101");
    EXPECT_EQ(row.text("status"), "R");
    EXPECT_EQ(row.text("usr_id"), "ADMIN");
    // Compared with the server's date rather than the workstation's, so a client clock that is off
    // cannot fail the test.
    EXPECT_EQ(row.date("issue_dt"), m_cnn.serverToday());
    // Its receipts take the width of the stored end number.
    const auto book = qeb::app::ReceiptBookService(m_cnn).runningBook("OLDUSER");
    // A fatal check, since the next line dereferences the optional.
    ASSERT_TRUE(book);
    // The stored end "200" has three digits, so number 101 follows the book as "101" and not as
    // the "0101" that was typed.
    EXPECT_EQ(book->currentText().text(), "cb09101");
    const auto books = master.books();
    EXPECT_EQ(books.size(), 5);
    EXPECT_EQ(books.first().user, "ADMIN");
}

// One refused allotment: what is typed, the result that allot() must return and the message that
// belongs to that result.
struct AllotCase
{
    // Becomes the suffix of the test's name through the lambda at the end of the suite, so it must
    // be unique and hold just letters, digits and underscores.
    const char *name;
    RcReceiptBookGateway::Allotment allotment;
    Result result;
    // Compared character for character with message(), doubled blanks included.
    const char *message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AllotCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const AllotCase &c, std::ostream *os)
{
    *os << c.name;
}

// Adds the parameter to the desk fixture through WithParamInterface. TestWithParam would bring in
// a second ::testing::Test base beside the one the fixture already has.
class BookAllotments : public RcDeskFixture, public ::testing::WithParamInterface<AllotCase>
{
};

// The running demo book CB02 holds 0001 to 0500.
TEST_P(BookAllotments, RefuseWithTheirMessageAndWriteNothing)
{
    const AllotCase &c = GetParam();
    // Counted before the attempt, so the last check proves that a refusal leaves no row behind,
    // whatever result it reports.
    const qint64 before = count("SELECT count(*) FROM tpx_carduserreceipt");
    RcReceiptBookGateway master(m_cnn);
    EXPECT_EQ(master.allot(c.allotment, "ADMIN"), c.result);
    EXPECT_EQ(RcReceiptBookGateway::message(c.result), QString::fromLatin1(c.message));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_carduserreceipt"), before);
}

// Most cases spoil one field of a valid allotment; those with two faults fix the order of the
// checks. 20 nines exceed what 64 bits hold, and the bytes ef bc 91 are the full-width digit one,
// which Qt's isDigit() would accept. Against CB02 0001-0500, a start of 0400 lies inside, as does
// an end of 0100, while 0000-9999 has neither end inside and needs the check for enclosing. Texts
// collide across books because CB02 + 0142, CB020 + 142 and CB0 + 20142 all read CB020142.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BookAllotments,
    ::testing::Values(
        AllotCase{"no_user", {" ", "B1", "1", "2", "1"}, Result::BlankUser,
                  "The User Name Can't Be Blank."},
        AllotCase{"no_book", {"OLDUSER", "", "1", "2", "1"}, Result::BlankBook,
                  "The Book No. Can't Be Blank."},
        AllotCase{"no_start", {"OLDUSER", "B1", "", "2", "1"}, Result::BlankStart,
                  "The Start No. Can't Be Blank."},
        AllotCase{"no_end", {"OLDUSER", "B1", "1", "", "1"}, Result::BlankEnd,
                  "The End No. Can't Be Blank."},
        AllotCase{"no_current", {"OLDUSER", "B1", "1", "2", ""}, Result::BlankCurrent,
                  "The Current No. Can't Be Blank."},
        // The boxes take digits alone: any other number is refused as a blank box.
        AllotCase{"start_not_digits", {"OLDUSER", "B1", "1A", "2", "1"}, Result::BlankStart,
                  "The Start No. Can't Be Blank."},
        AllotCase{"start_signed", {"OLDUSER", "B1", "+1", "2", "+1"}, Result::BlankStart,
                  "The Start No. Can't Be Blank."},
        AllotCase{"end_with_a_point", {"OLDUSER", "B1", "1", "2.0", "1"}, Result::BlankEnd,
                  "The End No. Can't Be Blank."},
        AllotCase{"end_with_a_blank_inside", {"OLDUSER", "B1", "1", "1 0", "1"},
                  Result::BlankEnd, "The End No. Can't Be Blank."},
        AllotCase{"end_beyond_any_number", {"OLDUSER", "B1", "1", "99999999999999999999", "1"},
                  Result::BlankEnd, "The End No. Can't Be Blank."},
        AllotCase{"current_not_digits", {"OLDUSER", "B1", "1", "2", "1X"}, Result::BlankCurrent,
                  "The Current No. Can't Be Blank."},
        AllotCase{"current_in_other_digits", {"OLDUSER", "B1", "1", "2", "\xef\xbc\x91"},
                  Result::BlankCurrent, "The Current No. Can't Be Blank."},
        // From below its start the book would give numbers no check weighed.
        AllotCase{"current_below_start", {"OLDUSER", "B1", "0100", "0200", "0099"},
                  Result::CurrentBelowStart, "The Current No. Can't Be Below The Start No."},
        AllotCase{"no_menu_right", {"CLERK1", "B1", "1", "2", "1"}, Result::NotACashier,
                  "This Selected User-ID Has No Menu For Cash Collection  In   System."},
        AllotCase{"running_book", {"CASHIER1", "B1", "1", "2", "1"}, Result::RunningBook,
                  "Please Ask The Administrator To Terminate All  Previous Receipts Alloted For"
                  " This User."},
        AllotCase{"start_inside", {"OLDUSER", "CB02", "0400", "0600", "0400"},
                  Result::StartIssued, "Already Issued"},
        // The master's own refusals come before that of a current number below the start.
        AllotCase{"no_menu_right_current_below_start", {"CLERK1", "B1", "5", "9", "1"},
                  Result::NotACashier,
                  "This Selected User-ID Has No Menu For Cash Collection  In   System."},
        AllotCase{"running_book_current_below_start", {"CASHIER1", "B1", "5", "9", "1"},
                  Result::RunningBook,
                  "Please Ask The Administrator To Terminate All  Previous Receipts Alloted For"
                  " This User."},
        AllotCase{"start_inside_current_below_start", {"OLDUSER", "CB02", "0400", "0600", "0300"},
                  Result::StartIssued, "Already Issued"},
        AllotCase{"end_inside", {"OLDUSER", "CB02", "0000", "0100", "0000"}, Result::EndIssued,
                  "Already Issued."},
        // CB02 0000-9999 over the running 0001-0500 would repeat its numbers.
        AllotCase{"encloses", {"OLDUSER", "CB02", "0000", "9999", "0000"}, Result::RangeIssued,
                  "Already Issued"},
        // CB020 100-499 and CB0 20001-20999 would give CB020142, a receipt of CB02.
        AllotCase{"longer_book_repeats_texts", {"OLDUSER", "CB020", "100", "499", "100"},
                  Result::ReceiptTextsCollide,
                  "The Receipt Numbers Of This Book Could Repeat Those Of Another Book."},
        AllotCase{"shorter_book_repeats_texts", {"OLDUSER", "CB0", "20001", "20999", "20001"},
                  Result::ReceiptTextsCollide,
                  "The Receipt Numbers Of This Book Could Repeat Those Of Another Book."}),
    [](const auto &info) { return std::string(info.param.name); });

// Follows book 2 through its surrender: the row is closed at its current number, and that frees
// its cashier for another book.
TEST_F(BookMaster, RangesBesideAnotherPassAndSurrenderCloses)
{
    RcReceiptBookGateway master(m_cnn);
    EXPECT_EQ(master.allot({"OLDUSER", "CB01", "0101", "0300", "0101"}, "ADMIN"),
              Result::Allotted);
    // The book is named by its serial, passed as text.
    EXPECT_TRUE(master.surrender("2"));
    auto row = m_cnn.query("SELECT status, end_no, current_no FROM tpx_carduserreceipt"
                           " WHERE slno = 2");
    EXPECT_EQ(row.text("status"), "C");
    // Surrender pulls the end back to the current number, so the rest of the range no longer
    // belongs to the book.
    EXPECT_EQ(row.text("end_no"), row.text("current_no"));
    // The refusal table above shows CASHIER1 turned away for a running book. The same user passes
    // here because book 2 has just been closed.
    EXPECT_EQ(master.allot({"CASHIER1", "CB07", "1", "100", "1"}, "ADMIN"), Result::Allotted);
    // A surrender that finds no book says so.
    EXPECT_FALSE(master.surrender(""));
    // An unknown serial is answered like the blank one above: false, with no error thrown.
    EXPECT_FALSE(master.surrender("99"));
}

// The desk closes book B1 1..9 after B19 with CURRENT_NO 10; the master's surrender of the
// closed book makes END_NO 10, and its texts still count in their one digit.
TEST_F(BookMaster, BookClosedByTheDeskAndSurrenderedKeepsTheWidthOfItsTexts)
{
    RcReceiptBookGateway master(m_cnn);
    // Fatal, because the takes below need this book. It gets serial 5, after the fixture's four.
    ASSERT_EQ(master.allot({"OLDUSER", "B1", "1", "9", "1"}, "ADMIN"), Result::Allotted);
    qeb::app::ReceiptBookService desk(m_cnn);
    QStringList given;
    // Ten rounds for nine numbers: the tenth take must return nothing and end the loop. The bound
    // also stops the test from running on if the book were never exhausted.
    for (int i = 0; i < 10; ++i) {
        // Each receipt is taken in a transaction of its own and committed before the next, as with
        // separate customers. The round that finds no number leaves without a commit.
        qeb::db::Transaction tx(m_cnn);
        const auto issued = desk.take("OLDUSER");
        if (!issued)
            break;
        given << issued->receiptNo();
        tx.commit();
    }
    // Fatal, since first() and last() below need a filled list.
    ASSERT_EQ(given.size(), 9);
    EXPECT_EQ(given.first(), "B11");
    EXPECT_EQ(given.last(), "B19");
    EXPECT_TRUE(master.surrender("5"));
    auto row = m_cnn.query("SELECT status, end_no FROM tpx_carduserreceipt WHERE slno = 5");
    // Status and end number joined into one text: "C" for closed and "10" for the end that
    // surrender took from the current number.
    EXPECT_EQ(row.text("status") + row.text("end_no"), "C10");

    // Book B 10..19 would print B10 to B19, and B11 to B19 were given from book B1. Were the width
    // taken from the end number 10, the old texts would count as B101 to B109 and the clash would
    // be missed.
    EXPECT_EQ(master.allot({"OLDUSER", "B", "10", "19", "10"}, "ADMIN"),
              Result::ReceiptTextsCollide);
    // B2 1..9 prints B21 to B29, which meets none of the earlier texts. OLDUSER may have it
    // because the first book is closed.
    EXPECT_EQ(master.allot({"OLDUSER", "B2", "1", "9", "1"}, "ADMIN"), Result::Allotted);
}

// A book kept with its current number below its start: the numbers the desk gives from it
// stay the book's, also once its current number has moved on, and no later book repeats them.
TEST_F(BookMaster, NumbersGivenBelowTheStartStayTheBooks)
{
    // Inserted directly, since allot() refuses a current number below the start with
    // CurrentBelowStart.
    m_cnn.exec("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no, end_no, current_no,"
               " status) VALUES (9, 'CASHIER9', 'B5', '101', '150', '030', 'R')");
    qeb::app::ReceiptBookService desk(m_cnn);
    QStringList given;
    for (int i = 0; i < 2; ++i) {
        qeb::db::Transaction tx(m_cnn);
        const auto issued = desk.take("CASHIER9");
        // A fatal check inside the loop: a missing number must stop the test before the
        // dereference on the next line.
        ASSERT_TRUE(issued);
        given << issued->receiptNo();
        tx.commit();
    }
    // The end 150 has three digits, so number 30 prints as 030 after the book B5.
    EXPECT_EQ(given, (QStringList{"B5030", "B5031"}));
    RcReceiptBookGateway master(m_cnn);
    // Book B50 with 30 and 31 would print B5030 and B5031, the very texts just given from B5.
    EXPECT_EQ(master.allot({"OLDUSER", "B50", "30", "31", "30"}, "ADMIN"),
              Result::ReceiptTextsCollide);
    // The same book number this time. Neither 20 nor 40 lies in 101-150, yet the range covers the
    // given 30 and 31, so it is refused as a range.
    EXPECT_EQ(master.allot({"OLDUSER", "B5", "20", "40", "20"}, "ADMIN"), Result::RangeIssued);
    // Surrender moves the end down to the current number, which is still below the start of 101.
    // The stored start and end then no longer span a range at all.
    EXPECT_TRUE(master.surrender("9"));
    // Repeated after the surrender to show that the given texts still count when the book is
    // closed.
    EXPECT_EQ(master.allot({"OLDUSER", "B50", "30", "31", "30"}, "ADMIN"),
              Result::ReceiptTextsCollide);
    // OLDUSER was refused three times and must own no row.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_carduserreceipt WHERE usr = 'OLDUSER'"), 0);
}

// Start 0600 and end 0100 are stored as typed (as their values); the book is never used, and
// its cashier gets no other book until it is surrendered.
TEST_F(BookMaster, AnEndBelowTheStartIsStoredAndTheBookNeverUsed)
{
    RcReceiptBookGateway master(m_cnn);
    // The end is not weighed against the start, so this counts as an ordinary allotment.
    EXPECT_EQ(master.allot({"OLDUSER", "B9", "0600", "0100", "0600"}, "ADMIN"),
              Result::Allotted);
    // The three numbers are stored as values, 0600 as 600 and 0100 as 100, and are not swapped
    // into order.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_carduserreceipt WHERE usr = 'OLDUSER'"
                    " AND start_no = '600' AND end_no = '100' AND current_no = '600'"),
              1);
    // The desk finds nothing to use, as the current number 600 is past the end 100. The allotment
    // below still sees a running book, so the two answers differ for the same row.
    EXPECT_FALSE(qeb::app::ReceiptBookService(m_cnn).runningBook("OLDUSER"));
    EXPECT_EQ(master.allot({"OLDUSER", "B1", "1", "9", "1"}, "ADMIN"), Result::RunningBook);
}

TEST_F(BookMaster, FirstBookOfAnEmptyTableGetsSerialOne)
{
    m_cnn.exec("DELETE FROM tpx_carduserreceipt");
    // The first book of an empty table has a success result of its own, AllottedFirst. A caller
    // that tests for Allotted alone would take it for a refusal.
    EXPECT_EQ(RcReceiptBookGateway(m_cnn).allot({"OLDUSER", "B1", "1", "9", "1"}, "ADMIN"),
              Result::AllottedFirst);
    // The helper returns the single number its query selects, so here it reads the serial itself
    // and not a number of rows.
    EXPECT_EQ(count("SELECT slno FROM tpx_carduserreceipt"), 1);
}

using Status = RcDeskFixture;

// The stages are pushing, fee, printing, activation and delivery. Each vehicle used here stands at
// a different one, and the lookup names the first stage that is missing.
TEST_F(Status, StopsAtTheFirstMissingStage)
{
    RcCardStatusGateway status(m_cnn);
    // Vehicle 5 has not reached the first stage.
    EXPECT_EQ(status.lookup(vehicle(5)).pushed, "Data Not Pushed");
    const auto pushedOnly = status.lookup(vehicle(30));
    EXPECT_FALSE(pushedOnly.pushed.isEmpty());
    EXPECT_EQ(pushedOnly.cashCollection, "Smart Card Fees Not Taken");
    // Stages after the missing one stay empty instead of getting a message of their own, and no
    // hand-over is offered.
    EXPECT_TRUE(pushedOnly.cardPrint.isEmpty());
    EXPECT_FALSE(pushedOnly.offerHandOver);
    const auto printed = status.lookup(vehicle(80));
    EXPECT_EQ(printed.activation, "Card Not Activated");
    // Blanks around the number are ignored, so a number typed with them finds the same vehicle.
    const auto activated = status.lookup(" " + vehicle(105) + " ");
    // Activated and not yet delivered is the state in which the hand-over is offered.
    EXPECT_TRUE(activated.offerHandOver);
    EXPECT_FALSE(activated.batchNo.isEmpty());
    const auto delivered = status.lookup(vehicle(130));
    // A delivered card is not offered again; the lookup names who handed it over instead.
    EXPECT_FALSE(delivered.offerHandOver);
    EXPECT_EQ(delivered.deliveredBy, "CASHIER1");
}

// Vehicle 105 is activated and undelivered in the fixture, so the first record succeeds. Later
// lookups must then show it as delivered.
TEST_F(Status, HandOverIsRecordedOnce)
{
    RcCardStatusGateway status(m_cnn);
    const QDate day = m_cnn.serverToday();
    // Dealer and receiver are given with blanks around them; the row read below holds both
    // trimmed.
    EXPECT_TRUE(status.recordHandOver(vehicle(105), " CLERK1 ", day, " RAM DAS "));
    const auto after = status.lookup(vehicle(105));
    // The new row alone turns the offer off, as seen by a fresh lookup.
    EXPECT_FALSE(after.offerHandOver);
    EXPECT_EQ(after.delivery, day.toString("dd.MM.yyyy"));
    auto row = m_cnn.query("SELECT * FROM tpx_rc_delivery WHERE regn_no = ?", {vehicle(105)});
    EXPECT_EQ(row.text("del_to"), "RAM DAS");
    EXPECT_EQ(row.text("deal_cd"), "CLERK1");
    // A second workstation that offered the same card records nothing.
    EXPECT_FALSE(status.recordHandOver(vehicle(105), "CLERK2", day, "SOMEONE ELSE"));
    // The row count is checked besides the return value, since a false that had still written a
    // row would be a double delivery.
    EXPECT_EQ(m_cnn.scalar("SELECT count(*) FROM tpx_rc_delivery WHERE regn_no = ?", {vehicle(105)})
                  .toInt(),
              1);
}

using Repush = RcDeskFixture;

TEST_F(Repush, CopiesClearsAndLogsInOneStepAndSaysWhenNothingWasStaged)
{
    // The demo receipts count from 0 and the vehicles from 1, so receipt 104 belongs to vehicle
    // 105.
    const QString rcpt = demoReceipt(104); // vehicle 105: pushed, printed and activated
    RcDataRepushGateway repush(m_cnn);
    const auto staged = repush.lookup(" " + rcpt);
    // The lookup reports, by one flag for each of three tables, where the receipt has rows.
    // clear() is handed this result, so all three flags must be set for the counts below to hold.
    ASSERT_TRUE(staged.smartCard);
    EXPECT_TRUE(staged.beToBo);
    EXPECT_TRUE(staged.iaToBe);
    EXPECT_EQ(staged.regnNo, vehicle(105));
    EXPECT_EQ(staged.purpose, "20");
    // The fixed date shows that the log takes its day from the entry and not from a clock. The
    // blanks around the reason are there to be trimmed.
    const RcDataRepushGateway::LogEntry entry{staged.regnNo, " CARD LOST ", "ADMIN",
                                              QDate(2026, 1, 5)};
    // Three is one row from each of the three staging tables.
    EXPECT_EQ(repush.clear(rcpt, staged, entry), 3);
    // For each table the row must have left the source and arrived in its copy, whose name is the
    // source's between "tpx_" and "_repush".
    for (const char *table : {"smart_card", "rc_be_to_bo", "rc_ia_to_be"}) {
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1 WHERE rcpt_no = ?").arg(table),
                        {rcpt}),
                  0);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_%1_repush WHERE rcpt_no = ?")
                            .arg(table),
                        {rcpt}),
                  1);
    }
    auto log = m_cnn.query("SELECT * FROM tpx_sc_repush WHERE receipt_no = ?", {rcpt});
    EXPECT_EQ(log.text("reason"), "CARD LOST");
    EXPECT_EQ(log.date("op_dt"), QDate(2026, 1, 5));
    // Read again from the database; the earlier result in staged still carries its flags and is
    // used so below.
    EXPECT_FALSE(repush.lookup(rcpt).smartCard);

    // A second clearing with the same (now stale) lookup finds nothing: no log row.
    EXPECT_EQ(repush.clear(rcpt, staged, entry), 0);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_sc_repush WHERE receipt_no = ?", {rcpt}), 1);
    // The copy table must not gain a second row either.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_smart_card_repush WHERE rcpt_no = ?", {rcpt}), 1);
}

// Makes clear() fail at two different statements and checks after each that the staging row is
// still there, so copying, deleting and logging stand or fall together.
TEST_F(Repush, FailedLogLeavesEverythingInPlace)
{
    const QString rcpt = demoReceipt(104);
    RcDataRepushGateway repush(m_cnn);
    const auto staged = repush.lookup(rcpt);
    // A reason too long for the log's column fails the last statement.
    EXPECT_THROW(repush.clear(rcpt, staged,
                              {staged.regnNo, QString(51, QLatin1Char('R')), "ADMIN",
                               QDate(2026, 1, 5)}),
                 qeb::db::DbError);
    // By the time the log fails, the rows were already copied and deleted within the same
    // transaction. Both must be undone: the source row is back and the copy is gone.
    EXPECT_EQ(count("SELECT count(*) FROM smart_card WHERE rcpt_no = ?", {rcpt}), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_smart_card_repush WHERE rcpt_no = ?", {rcpt}), 0);
    // Now the failure comes earlier, at a copy whose table no longer exists. The reason "X" is
    // valid, so the log cannot be the cause this time.
    m_db.adminExec("DROP TABLE tpx_rc_ia_to_be_repush");
    EXPECT_THROW(repush.clear(rcpt, staged, {staged.regnNo, "X", "ADMIN", QDate(2026, 1, 5)}),
                 qeb::db::DbError);
    // smart_card is a different table from the one whose copy failed, and its row must have
    // survived as well.
    EXPECT_EQ(count("SELECT count(*) FROM smart_card WHERE rcpt_no = ?", {rcpt}), 1);
}

using Fees = RcDeskFixture;
using FeeRefusal = RcFeeMasterGateway::Refusal;

// The five strings of a fee are code, type, amount, amount in words and status. Each refusal below
// spoils one of them and leaves the others valid.
TEST_F(Fees, SaveRefusesBlanksAndDuplicatesAndUpdateChangesTheDesksFee)
{
    RcFeeMasterGateway fees(m_cnn);
    EXPECT_EQ(fees.save({"", "X", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::NoCode);
    EXPECT_EQ(fees.save({"4", " ", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::NoType);
    EXPECT_EQ(fees.save({"4", "X", "", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::NoAmount);
    EXPECT_EQ(fees.save({"4", "X", "1", "", "ACTIVE"}, "ADMIN"), FeeRefusal::NoWords);
    // Code 1 is already in the fixture, whereas 4 is free.
    EXPECT_EQ(fees.save({"1", "X", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::Duplicate);
    EXPECT_EQ(fees.message(FeeRefusal::Duplicate),
              "The Fee(Define.) Code Is Duplicate");
    // A blank status is no reason to refuse; it is stored empty, as the check further down shows.
    EXPECT_EQ(fees.save({"4", "SMART FEE", "75", "SEVENTY FIVE", ""}, "ADMIN"),
              FeeRefusal::None);
    const auto saved = fees.fee("4");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->amount, "75");
    EXPECT_TRUE(saved->status.isEmpty());

    // update() reports through this pointer whether the code existed. Its return value speaks just
    // of the input.
    bool found = false;
    // Code 1 is the fee the desk charges, so the change must show in the line that
    // RcFeeLineGateway reads.
    EXPECT_EQ(fees.update({"1", "RC CARD PRINT FEES", "75", "RS. SEVENTY FIVE ONLY", "ACTIVE"},
                          "ADMIN", &found),
              FeeRefusal::None);
    EXPECT_TRUE(found);
    EXPECT_EQ(RcFeeLineGateway::read(m_cnn)->text,
              "RC CARD PRINT FEES  :  75  (  RS. SEVENTY FIVE ONLY)");
    EXPECT_EQ(RcFeeLineGateway::read(m_cnn)->amount.toInt(), 75);
    // An unknown code gives no row to change. found was true from the update before, so the false
    // below proves that update() writes it in this case too.
    fees.update({"9", "GONE", "1", "ONE", "ACTIVE"}, "ADMIN", &found);
    EXPECT_FALSE(found);
    // The fixture's three fees and the new code 4. The update of code 9 must not have added a row.
    EXPECT_EQ(fees.fees().size(), 4);
}

// A fee is whole rupees, 0 or more, that the column stores as typed: a negative fee, paise the
// column would round away and an amount too large for it (20 digits was once read as 0) are
// refused on save and on update; the box takes no more digits than the column has.
TEST_F(Fees, AFeeIsRefusedUnlessTheColumnStoresItAsTyped)
{
    RcFeeMasterGateway fees(m_cnn);
    // Kept to show that the refused updates below leave the stored fee as it was.
    const QString before = fees.fee("1")->amount;
    // "12345678901" has eleven digits, one more than fits. "NaN" and "1e3" are texts that a
    // conversion to a floating-point number would accept, so the check has to go by digits.
    for (const char *amount : {"-500", "0.004", "12.5", "12345678901", "12345678901234567890",
                               "NaN", "1e3"}) {
        EXPECT_EQ(fees.save({"4", "X", amount, "BAD", "ACTIVE"}, "ADMIN"), FeeRefusal::BadAmount)
            << amount;
        // Aimed at the existing code 1, so the amount is the reason for the refusal and not a
        // missing row.
        EXPECT_EQ(fees.update({"1", "X", amount, "BAD", "ACTIVE"}, "ADMIN"),
                  FeeRefusal::BadAmount)
            << amount;
    }
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardfeesmaster WHERE slno = 4"), 0);
    EXPECT_EQ(fees.fee("1")->amount, before);
    EXPECT_EQ(fees.message(FeeRefusal::BadAmount),
              "Fee Amount must be a whole number of 0 or more, of at most 10 digits.");
    // Ten nines are the largest amount that fits and must pass; zero, on the next line, is the
    // smallest.
    EXPECT_EQ(fees.save({"4", "X", "9999999999", "MOST", "ACTIVE"}, "ADMIN"), FeeRefusal::None);
    EXPECT_EQ(fees.save({"5", "WAIVED", "0", "NIL", "ACTIVE"}, "ADMIN"), FeeRefusal::None);
    EXPECT_EQ(fees.fee("5")->amount, "0");
    // The same limit of ten digits is offered to the entry box, so box and gateway agree on what
    // fits.
    EXPECT_EQ(fees.amountLength(), 10);
}

// The code box takes up to three digits alone, and the gateway refuses any other code before
// it writes: a sign or a point the column would take (or round away) stores nothing either.
TEST_F(Fees, ACodeIsStoredAsItsValueAndOneTheBoxWouldRefuseIsRefused)
{
    RcFeeMasterGateway fees(m_cnn);
    const qint64 before = count("SELECT count(*) FROM tpx_cardfeesmaster");
    // "1234" is one digit too long, and "1e2" would read as 100 if it were converted as a
    // floating-point number.
    for (const char *code : {"A", "1A", "1234", "-5", "1.5", "1e2"}) {
        // Adds the code under test to the message of a failed check inside the loop.
        SCOPED_TRACE(code);
        EXPECT_EQ(fees.save({code, "X", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::BadCode);
    }
    EXPECT_EQ(fees.message(FeeRefusal::BadCode),
              "The Fee Code Must Be A Number Of One To Three Digits!");
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardfeesmaster"), before);
    // One digit is a code as good as three; typed with noughts in front it is the same code.
    EXPECT_EQ(fees.save({" 7 ", "X", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::None);
    EXPECT_EQ(fees.fee("7")->code, "7");
    // "007" has the value 7, which is taken. Comparing the typed texts would have let it in as a
    // second row.
    EXPECT_EQ(fees.save({"007", "X", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::Duplicate);
    EXPECT_EQ(fees.save({"999", "X", "1", "ONE", "ACTIVE"}, "ADMIN"), FeeRefusal::None);
    // Two rows more, for the codes 7 and 999; the refused codes and the duplicate added nothing.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardfeesmaster"), before + 2);
}

// Two administrators save one new code at once. The table is held so that both have
// checked the code before either can insert: one row is stored, the other is refused.
TEST_F(Fees, TwoAdministratorsSavingOneNewCodeStoreOneRow)
{
    // Atomic because the two workers below count into them at the same time.
    std::atomic<int> saved = 0;
    std::atomic<int> duplicate = 0;
    // Runs the body for two workers, each on a connection of its own, while the table is held.
    // Both have passed the check for a duplicate when the inserts start, so the loser's refusal
    // has to come from its insert.
    qeb::test::whileTableHeld(m_db, "tpx_cardfeesmaster", 2, [&](qeb::db::Connection &cnn, int) {
        // The conditional picks the counter itself, not a copy. Any refusal lands in duplicate, so
        // the check after it makes sure that it really was Duplicate.
        const FeeRefusal r =
            RcFeeMasterGateway(cnn).save({"4", "SMART FEE", "75", "SEVENTY FIVE", ""}, "ADMIN");
        (r == FeeRefusal::None ? saved : duplicate) += 1;
        EXPECT_TRUE(r == FeeRefusal::None || r == FeeRefusal::Duplicate);
    });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(duplicate, 1);
    // The stored rows are counted too, since two successful results would not be the only way to
    // get two rows.
    EXPECT_EQ(count("SELECT count(*) FROM tpx_cardfeesmaster WHERE slno = 4"), 1);
}

TEST_F(Fees, NoActiveRowOneMeansNoFeeLine)
{
    // Fee code 1 stays in the table and merely stops being active. The desk then has no fee line
    // at all, and none of the other codes stands in for it.
    m_cnn.exec("UPDATE tpx_cardfeesmaster SET status = 'PASSIVE' WHERE slno = 1");
    EXPECT_FALSE(RcFeeLineGateway::read(m_cnn));
}

// Gives CASHIER2 one valid receipt of 1500 for today, made through the same check and generation
// that the desk uses, and beside it two rows that the reports must leave out.
class DayReport : public RcDeskFixture
{
protected:
    void SetUp() override
    {
        // Must run first, as the steps below already use the fixture's connection and demo data.
        RcDeskFixture::SetUp();
        RcReceiptCheckGateway check(m_cnn);
        // Vehicle, tag and purpose are carried over from the check into the generation, so the
        // receipt agrees with the demo data behind it.
        const RcCheckResult checked = check.check(demoReceipt(0));
        RcGenerateInput in;
        in.govtReceipt = demoReceipt(0);
        in.regnNo = checked.regnNo;
        in.regnTag = checked.regnTag;
        in.purposeText = checked.purposeText;
        // Set here and not read from the fee master, so the totals below do not depend on the demo
        // fees.
        in.feeAmount = 1500;
        in.user = "CASHIER2";
        // A fatal failure in SetUp keeps the test body from running, so no report is checked
        // against a day without its receipt.
        ASSERT_TRUE(RcCardGenerationGateway(m_cnn).generate(in).stored());
        // A cancelled and a skipped number of the same day never count.
        m_cnn.exec("INSERT INTO tpx_cardowner (card_rcpt_no, usr, amt, card_fees_dt, cancel)"
                   " VALUES ('X1', 'CASHIER2', 50, localtimestamp, 'C'),"
                   " ('X 2', 'CASHIER2', NULL, current_date, 'S')");
    }
};

TEST_F(DayReport, ConsolidatedStatementCountsValidReceiptsOnly)
{
    RcDayReport day(m_cnn, "CASHIER2", m_cnn.serverToday());
    ASSERT_TRUE(day.userHasReceipts());
    const auto report = day.consolidated("REGIONAL TRANSPORT OFFICE KELMORE");
    EXPECT_EQ(qeb::test::printed(report.render(), "lblreceiptCount"), "1");
    EXPECT_EQ(qeb::test::printed(report.render(), "lblCashCollection"), "1500");
    // This statement writes "RS." before the words and the detail list "Rs."; both are compared
    // exactly.
    EXPECT_EQ(qeb::test::printed(report.render(), "lblInWords"), "(RS. One Thousand Five Hundred Only)");
    // The day is printed with the month's short name, unlike the dots the card status uses.
    EXPECT_EQ(qeb::test::printed(report.render(), "lblDatedon"), m_cnn.serverToday().toString("dd-MMM-yyyy"));
    EXPECT_EQ(qeb::test::printed(report.render(), "lbluser"), "CASHIER2");
    EXPECT_EQ(qeb::test::printed(report.render(), "lblRTOName"), "REGIONAL TRANSPORT OFFICE KELMORE");
    EXPECT_EQ(qeb::test::printed(report.render(), "can"), "Cancellist");
    EXPECT_EQ(report.render().pageCount, 1);
}

// Where an element stands in its layout, in twips within its band.
struct Placement
{
    const char *name;
    // Twips are 1/1440 of an inch, so a width of 1440 is one inch. A height of 0 stands for a
    // horizontal line.
    int left, top, width, height;
};

// Every element of @p table where the table puts it, all shifted alike by
// the page margins and the bands above.
void expectPlaced(const qeb::report::RenderedDocument &doc, const std::vector<Placement> &table)
{
    // The first entry is the anchor, so the table must not be empty. Its own position is taken as
    // given and checks nothing but its size.
    const auto first = doc.find(QString::fromLatin1(table.front().name));
    ASSERT_TRUE(first);
    // The shift between table and page, measured once at the anchor. The others must show the same
    // shift, so one table may hold elements of one band only; a different band has a different
    // shift.
    const int dx = first->left() - table.front().left;
    const int dy = first->top() - table.front().top;
    for (const Placement &p : table) {
        const auto item = doc.find(QString::fromLatin1(p.name));
        // A fatal check leaves just this helper. The calling test goes on to its next line.
        ASSERT_TRUE(item) << p.name;
        EXPECT_EQ(item->left(), p.left + dx) << p.name;
        EXPECT_EQ(item->top(), p.top + dy) << p.name;
        EXPECT_EQ(item->width(), p.width) << p.name;
        EXPECT_EQ(item->height(), p.height) << p.name;
    }
}

TEST_F(DayReport, ConsolidatedStatementPlacesEveryElement)
{
    RcDayReport day(m_cnn, "CASHIER2", m_cnn.serverToday());
    const auto doc = day.consolidated("RTO").render();
    // One table for the whole statement, with tops that run on from 144 to 4896 under a single
    // shift.
    expectPlaced(doc, {{"Label1", 576, 144, 6525, 324},
                       {"lblCaption", 1584, 576, 4896, 288},
                       {"lblRTOName", 576, 960, 6528, 435},
                       {"Line2", 144, 1584, 7632, 0},
                       {"Label2", 144, 1632, 1584, 288},
                       {"lbluser", 1872, 1632, 2880, 288},
                       {"Label3", 5040, 1632, 1008, 288},
                       {"lblDatedon", 6192, 1632, 1296, 288},
                       {"Line1", 144, 1968, 7632, 0},
                       {"Label4", 144, 2160, 1872, 288},
                       {"lblreceiptCount", 3024, 2160, 2448, 288},
                       {"Label5", 144, 2592, 2304, 288},
                       {"Label8", 2976, 2592, 432, 288},
                       {"lblCashCollection", 3456, 2592, 2016, 288},
                       {"Line3", 144, 2880, 7632, 0},
                       {"lblInWords", 2976, 3024, 4800, 336},
                       {"can", 144, 3456, 7620, 615},
                       {"Line6", 144, 4224, 7632, 0},
                       {"Line4", 144, 4752, 2736, 0},
                       {"Line7", 3024, 4752, 2304, 0},
                       {"Line5", 5472, 4752, 2304, 0},
                       {"Label6", 144, 4896, 2736, 288},
                       {"Label11", 3024, 4896, 2304, 300},
                       {"Label7", 5856, 4896, 1872, 288}});
    // Compared exactly, with the blank at the end of the text.
    EXPECT_EQ(doc.find("Label1")->text,
              "Cosolidated Account Statement For Drovania Transport Project ");
    EXPECT_EQ(doc.find("lblCaption")->text, "Receipt of Fees For Registration Certificate Card");
    EXPECT_EQ(doc.find("Label4")->text, "Total No. Of Receipts :");
    EXPECT_EQ(doc.find("Label5")->text, "Total Amount Collected :");
}

TEST_F(DayReport, DetailListNumbersTheRowsWithTheOwner)
{
    RcDayReport day(m_cnn, "CASHIER2", m_cnn.serverToday());
    const auto report = day.details();
    // details() may return nothing, so this must be fatal before the report is rendered.
    ASSERT_TRUE(report);
    const auto doc = report->render();
    // One row, although the day has three in the table: the cancelled and the skipped one are not
    // listed.
    ASSERT_EQ(doc.findAll("CARD_RCPT_NO").size(), 1u);
    // The number that the generation in SetUp took from CASHIER2's book.
    EXPECT_EQ(doc.find("CARD_RCPT_NO")->text, "CB030050");
    EXPECT_EQ(doc.find("SLNO")->text, "1");
    // The expected name is read from the owner table by the vehicle's number, so the test does not
    // repeat demo data.
    EXPECT_EQ(doc.find("O_NAME")->text,
              scalarText("SELECT o_name FROM owner WHERE regn_no = ?", {demoRegn(0)}));
    EXPECT_EQ(qeb::test::printed(report->render(), "lblInWords"), "(Rs. One Thousand Five Hundred Only)");
    EXPECT_EQ(qeb::test::printed(report->render(), "lblreceiptCount"), "1");
}

TEST_F(DayReport, DetailListPlacesEveryElementInItsBand)
{
    RcDayReport day(m_cnn, "CASHIER2", m_cnn.serverToday());
    const auto report = day.details();
    ASSERT_TRUE(report);
    const auto doc = report->render();
    // The heading band. The last five labels, from Label4 on, are the column headings, and their
    // left edges 144, 864, 2448, 3888 and 6768 return in the rows below.
    expectPlaced(doc, {{"Label1", 864, 144, 6912, 432},
                       {"lblCaption", 1728, 576, 4896, 288},
                       {"Line1", 288, 864, 7776, 0},
                       {"Label2", 288, 1008, 1584, 288},
                       {"lbluser", 2016, 1008, 2880, 288},
                       {"Label3", 5184, 1008, 1008, 288},
                       {"lblDatedon", 6336, 1008, 1296, 288},
                       {"Line2", 288, 1440, 7776, 0},
                       {"Label4", 144, 1584, 576, 288},
                       {"Label5", 864, 1584, 1440, 288},
                       {"Label8", 2448, 1584, 1296, 288},
                       {"Label9", 3888, 1584, 2742, 285},
                       {"Label10", 6768, 1584, 1296, 288},
                       {"Line5", 288, 2016, 7776, 0}});
    // The row band starts again at a top of 144, so it needs a call of its own with its own shift.
    // In one table with the headings its elements would seem to be far too low.
    expectPlaced(doc, {{"SLNO", 144, 144, 576, 288},
                       {"CARD_RCPT_NO", 864, 144, 1440, 288},
                       {"REGN_NO", 2448, 144, 1296, 288},
                       {"O_NAME", 3888, 144, 2736, 288},
                       {"AMT", 6768, 144, 1296, 288}});
    // The closing band, again measured from its own top. The count stands at 864 under the receipt
    // numbers and the total at 6768 under the amounts.
    expectPlaced(doc, {{"Line8", 288, 144, 7776, 0},
                       {"lblreceiptCount", 864, 288, 1440, 288},
                       {"Label12", 3888, 288, 2160, 300},
                       {"Label13", 6192, 288, 432, 288},
                       {"lblCashCollection", 6768, 288, 1296, 288},
                       {"lblInWords", 3888, 720, 4176, 240},
                       {"Line9", 288, 1152, 7776, 0},
                       {"Line4", 288, 1584, 2592, 0},
                       {"Line6", 3312, 1584, 2304, 0},
                       {"Line7", 5904, 1584, 2160, 0},
                       {"Label6", 288, 1728, 2736, 288},
                       {"Label11", 3312, 1728, 2304, 300},
                       {"Label7", 6048, 1728, 2016, 288},
                       {"Line3", 288, 2160, 7776, 0}});
    EXPECT_EQ(doc.find("Label1")->text, "Details Account Statement For Drovania Transport Dept.");
    EXPECT_EQ(doc.find("Label10")->text, "Amount (Rs.)");
    EXPECT_EQ(doc.find("Label12")->text, "Total Amount Collected :");
}

TEST_F(DayReport, OtherUsersAndDaysGiveNothing)
{
    // Another user on the right day, then the right user on the day before: each must be enough to
    // find nothing, so the report filters by both.
    EXPECT_FALSE(RcDayReport(m_cnn, "CLERK1", m_cnn.serverToday()).userHasReceipts());
    EXPECT_FALSE(
        RcDayReport(m_cnn, "CASHIER2", m_cnn.serverToday().addDays(-1)).userHasReceipts());
}

// A receipt whose vehicle has no owner row is counted and summed, so it is listed too, its
// owner empty: the list holds what its count and total take.
TEST_F(DayReport, DetailListKeepsAReceiptWithoutAnOwnerRow)
{
    // The receipt itself stays; just the row that supplies the owner's name is taken away.
    m_cnn.exec("DELETE FROM owner WHERE regn_no = ?", {demoRegn(0)});
    // The RcDayReport is a temporary that is gone after this line, while the report is rendered
    // later. The report must therefore not lean on the object that made it.
    const auto report = RcDayReport(m_cnn, "CASHIER2", m_cnn.serverToday()).details();
    ASSERT_TRUE(report);
    const auto doc = report->render();
    // A plain inner join with the owner table would drop this row, and the list would be empty
    // over a count of 1 and a total of 1500.
    ASSERT_EQ(doc.findAll("CARD_RCPT_NO").size(), 1u);
    EXPECT_EQ(doc.find("CARD_RCPT_NO")->text, "CB030050");
    EXPECT_EQ(doc.find("O_NAME")->text, "");
    EXPECT_EQ(qeb::test::printed(doc, "lblreceiptCount"), "1");
    EXPECT_EQ(qeb::test::printed(doc, "lblCashCollection"), "1500");
}

} // namespace

namespace {

// Needs no database: the layout comes from a resource, so this is a plain test without the desk
// fixture.
TEST(RcLayouts, ReceiptPutsEveryLabelOnTheStationery)
{
    auto receipt = qeb::report::Report::fromResource("rccard", "rptRCreceipt");
    // Holds 35 elements, the 34 labels that a receipt fills and lblremark. The upper part is set
    // in two columns, from 864 and from 6480.
    const std::vector<Placement> labels = {
        {"lblRTOName", 864, 144, 10224, 435},  {"lblGRNo", 864, 720, 2592, 288},
        {"lblYrofMfc", 6480, 1008, 2016, 285}, {"lblRegNo", 864, 1152, 2589, 285},
        {"lblDtReg", 6480, 1296, 2016, 288},   {"lblchesisNo", 864, 1440, 2592, 288},
        {"lblRegVUpto", 6480, 1584, 2013, 285}, {"lblEngNo", 864, 1728, 2595, 300},
        {"lblCuCap", 6480, 1872, 2016, 300},   {"lblNmr", 8496, 1872, 2736, 288},
        {"lblVehCl", 864, 2016, 4896, 291},    {"lblSeatCap", 6480, 2160, 2016, 285},
        {"lblGRNoCP", 8496, 2160, 1008, 300},  {"lblRegNoCP", 9792, 2160, 1440, 285},
        {"lblMaker", 864, 2304, 2592, 288},    {"lblLdWt", 6480, 2448, 2013, 300},
        {"lblAudio", 7056, 2448, 432, 285},    {"lblModel", 864, 2592, 2589, 300},
        {"lblUnLdWt", 6480, 2736, 2016, 288},  {"lblFnCr", 864, 2880, 2589, 300},
        {"lblAc", 6480, 3024, 432, 285},       {"lblVedio", 7488, 3024, 576, 285},
        {"lblPurpose", 9072, 3024, 1872, 720}, {"lblcolour", 864, 3168, 2592, 288},
        {"lblfuel", 6480, 3312, 2013, 300},    {"lblNm", 864, 3456, 3744, 288},
        {"lblFNm", 864, 3744, 3744, 276},      {"lblSlipDate", 9072, 3744, 1152, 240},
        {"lblSlipTime", 10224, 3744, 720, 240}, {"lblAdd", 864, 4032, 3744, 432},
        {"lblRcptNoCP", 9072, 4176, 1872, 288}, {"lblremark", 864, 4464, 3735, 285},
        {"Label1", 864, 4896, 1008, 240},      {"Label2", 1872, 4896, 864, 240},
        {"lblRcptNo", 2880, 4896, 2736, 288}};
    // Every label but lblremark gets a text. That one is left alone, so the last check sees what
    // the layout prints by itself.
    for (const Placement &p : labels) {
        if (QLatin1String(p.name) != QLatin1String("lblremark"))
            receipt.setCaption(QString::fromLatin1(p.name), "X");
    }
    receipt.bindPrintStub("RC", "Print RC");
    const auto doc = receipt.render();
    EXPECT_EQ(doc.pageCount, 1);
    expectPlaced(doc, labels);
    EXPECT_EQ(doc.find("lblremark")->text, "");
}

TEST(RcLayouts, ReceiptFillPutsEachValueUnderItsOwnLabel)
{
    // Nearly every field gets a text of its own, so two values that were swapped show up. The
    // dates differ as well: the registration goes to lblDtReg and the fitness date to lblRegVUpto.
    RcReceiptValues v;
    v.govtReceipt = "S0000007";
    v.regnNo = "DK000 0007";
    v.chassisNo = "CH7";
    v.engineNo = "EN7";
    v.vehClass = "MOTOR CAR";
    v.maker = "MAKER7";
    v.model = "MODEL7";
    v.financier = "BANK7";
    v.ladenWeight = "1500";
    v.unladenWeight = "900";
    v.yearOfMake = "2019";
    v.regnDate = "01.02.2019";
    v.fitDate = "31.01.2034";
    v.cubicCap = "1197";
    v.seatCap = "5";
    v.ac = "Y";
    v.audio = "A";
    v.video = "V";
    v.colour = "RED";
    v.fuel = "PETROL";
    v.name = "OWNER7";
    v.fatherName = "FATHER7";
    // The four parts are printed in one label, joined by single blanks.
    v.address = {"LINE1", "LINE2", "CITY", "600001"};
    v.cardNo = "CB020042";
    v.purpose = "RC CARD FEE 200";
    v.officeHead = "OFFICE HEAD";
    // Five past one in the afternoon shows the twelve-hour clock: 13:05 must print as "01:05 PM".
    v.printedAt = QDateTime(QDate(2026, 3, 4), QTime(13, 5));
    const RcReceiptCaptions c = RcReceiptPrinter::fill(v, false);
    // Some values go to two labels: both numbers, the receipt number, the owner's name and the
    // date and time of printing. Each label is listed by itself, so a forgotten copy fails.
    const std::vector<std::pair<const char *, QString>> expected = {
        {"lblGRNo", "S0000007"},       {"lblGRNoCP", "S0000007"},
        {"lblRegNo", "DK000 0007"},    {"lblRegNoCP", "DK000 0007"},
        {"lblchesisNo", "CH7"},        {"lblEngNo", "EN7"},
        {"lblVehCl", "MOTOR CAR"},     {"lblMaker", "MAKER7"},
        {"lblModel", "MODEL7"},        {"lblFnCr", "BANK7"},
        {"lblLdWt", "1500"},           {"lblUnLdWt", "900"},
        {"lblYrofMfc", "2019"},        {"lblDtReg", "01.02.2019"},
        {"lblRegVUpto", "31.01.2034"}, {"lblCuCap", "1197"},
        {"lblSeatCap", "5"},           {"lblAc", "Y"},
        {"lblAudio", "A"},             {"lblVedio", "V"},
        {"lblNm", "OWNER7"},           {"lblNmr", "OWNER7"},
        {"lblFNm", "FATHER7"},         {"lblAdd", "LINE1 LINE2 CITY 600001"},
        {"lblRcptNo", "CB020042"},     {"lblRcptNoCP", "CB020042"},
        {"lblPurpose", "RC CARD FEE 200"}, {"lblcolour", "RED"},
        {"lblfuel", "PETROL"},         {"lblRTOName", "OFFICE HEAD"},
        {"lblSlipDate", "04-Mar-2026"}, {"Label1", "04-Mar-2026"},
        {"lblSlipTime", "01:05 PM"},   {"Label2", "01:05 PM"}};
    // Every label of the receipt, each once, and each on the layout with its value.
    ASSERT_EQ(RcReceiptCaptions::names().size(), expected.size());
    auto receipt = qeb::report::Report::fromResource("rccard", "rptRCreceipt");
    // The index serves both as place in names() and as Label value, so the two must keep the same
    // order. Otherwise a caption would land on another label.
    for (size_t i = 0; i < RcReceiptCaptions::names().size(); ++i)
        receipt.setCaption(RcReceiptCaptions::names()[i],
                           c.caption(RcReceiptCaptions::Label(i)));
    receipt.bindPrintStub("RC", "Print RC");
    const auto doc = receipt.render();
    for (const auto &[label, text] : expected) {
        // Checked twice: first the value that fill() chose for the label, then the text that
        // really arrives on the rendered page.
        EXPECT_EQ(c.value(QString::fromLatin1(label)), text) << label;
        const auto placed = doc.find(QString::fromLatin1(label));
        ASSERT_TRUE(placed) << label;
        EXPECT_EQ(placed->text, text) << label;
    }
}

TEST(RcLayouts, EveryStoredLayoutOfTheDeskReads)
{
    // Reading a layout is all that is tested here, so a resource that is missing or cannot be
    // parsed is named at once and not first seen in a report.
    for (const char *name : {"rptRCreceipt", "rptDetailsRC"}) {
        EXPECT_NO_THROW(qeb::report::Report::fromResource("rccard", QString::fromLatin1(name)))
            << name;
    }
    // The consolidated statement is the one shared with the DL card day report.
    EXPECT_NO_THROW(qeb::report::Report::fromResource("app", "rptConsolidated"));
}

} // namespace
