// SPDX-License-Identifier: LicenseRef-QEB
#include "AppDbFixture.h"

#include "app/CashierList.h"
#include "app/LookedUpText.h"
#include "app/OfficeHeading.h"
#include "app/OwnTablesUpkeep.h"
#include "app/ReceiptBooks.h"
#include "app/RecordsetHelpers.h"
#include "app/SequenceCounter.h"
#include "app/Today.h"
#include "app/VersionRecord.h"
#include "platform/db/DbError.h"

#include <QComboBox>
#include <QLocale>
#include <QRegularExpression>

using namespace qeb;
using namespace qeb::app;

namespace {

using Helpers = test::AppDbFixture;

// Compared whole with the message shown, so its punctuation counts, down to the comma without a
// blank after it.
const QString kNoBook = QStringLiteral("Please Contact The Authority,For New Receipt Number !!!");

} // namespace

TEST_F(Helpers, OpenRecordsetKeepsTheContractForReadsButNotForFailedWrites)
{
    // A failed read does not throw at the call: it hands back a closed recordset, and the error
    // comes only when that is used, here by eof().
    db::Recordset bad = openRecordset(QStringLiteral("SELEC nothing"));
    EXPECT_FALSE(bad.isOpen());
    EXPECT_THROW(bad.eof(), db::DbError);

    db::Recordset rs
        = openRecordset(QStringLiteral("SELECT * FROM tax_parameter WHERE param_cd = ?"), {7777});
    ASSERT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.recordCount(), 1);

    // A write that succeeds returns no rows and so leaves the recordset closed too; isOpen() alone
    // does not tell success from failure.
    EXPECT_FALSE(openUpdatableRecordset(
                     QStringLiteral("DELETE FROM tax_parameter WHERE param_cd = ?"), {9999})
                     .isOpen());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tax_parameter WHERE param_cd = 9999")),
              0);
    // A failed write throws at once, since a closed recordset would look the same as a write that
    // went through.
    EXPECT_THROW(openRecordset(QStringLiteral("DELETE FROM no_such_table")), db::DbError);
}

TEST_F(Helpers, ServerDateAndTime)
{
    const QDateTime now = cnn().serverNow();
    // The C locale keeps the month's short name in English whatever the machine is set to.
    EXPECT_EQ(getServerDateText(),
              QLocale::c().toString(now.date(), QStringLiteral("dd-MMM-yyyy")));
    // Hours run from 01 to 12 with a leading zero, so a quarter past midnight reads "12:15 AM",
    // not "00:15 AM".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(0[1-9]|1[0-2]):[0-5][0-9] (AM|PM)$"))
                    .match(getServerTimeText())
                    .hasMatch());
}

TEST_F(Helpers, NextSequenceIsTakenAtomically)
{
    // Each call raises the named counter by one and returns the raised value, and the counters
    // move independently of one another.
    EXPECT_EQ(getNextSequence(QStringLiteral("DRAFT")), 3001);
    EXPECT_EQ(getNextSequence(QStringLiteral("DRAFT")), 3002);
    EXPECT_EQ(getNextSequence(QStringLiteral("OWNER")), 1001);
    EXPECT_EQ(getNextSequence(QStringLiteral("FITNESS")), 2001);
    // Names are matched by case. An unknown one gives 0 and raises nothing: the stored DRAFT
    // counter is still 3002 below, the last number handed out.
    EXPECT_EQ(getNextSequence(QStringLiteral("draft")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT draft_cd FROM tpt_sequence")), 3002);
    // With the row gone there is no counter to raise. That is an error and not 0, so a caller can
    // tell a damaged table from an unknown name.
    cnn().exec(QStringLiteral("DELETE FROM tpt_sequence"));
    EXPECT_THROW(getNextSequence(QStringLiteral("DRAFT")), db::DbError);
}

TEST_F(Helpers, ReceiptBookOfTheUser)
{
    // The trailing blank is deliberate: user names are compared without their outer blanks, here
    // in the global and further down in the USR column.
    globals().strCurrentUser = QStringLiteral("CASHIER1 ");
    getRcReceiptNo();
    EXPECT_EQ(globals().strCurrentRcptNo, QStringLiteral("CB020042"));
    // 0 says a book was found and 1 that there is none; the caller reads the outcome here, as the
    // number itself comes back through the other global.
    EXPECT_EQ(globals().intNoReceipt, 0);
    EXPECT_EQ(m_messages.count(), 0);

    // Several running books: the lowest serial, compared as numbers, wins everywhere.
    cnn().exec(QStringLiteral(
        "INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no, end_no, current_no,"
        " status) VALUES (10, ' CASHIER1', 'B10', '1', '100', '99', 'R'),"
        " (9, 'CASHIER1 ', 'B09', '1', '100', '99', 'R')"));
    // Serial 2 is lower than 9 and 10 and would still win while running, so it is closed first. Of
    // the two left, 9 wins, though as text "10" would sort before "9".
    cnn().exec(QStringLiteral("UPDATE tpx_carduserreceipt SET status = 'C' WHERE slno = 2"));
    getRcReceiptNo();
    // The next receipt's text: the number in the book's width (that of END_NO 100).
    EXPECT_EQ(globals().strCurrentRcptNo, QStringLiteral("B09099"));

    globals().strCurrentUser = QStringLiteral("CLERK1");
    getRcReceiptNo();
    // The B09099 of the user before must not linger, or a receipt could be written under another
    // cashier's number.
    EXPECT_TRUE(globals().strCurrentRcptNo.isEmpty());
    EXPECT_EQ(globals().intNoReceipt, 1);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, kNoBook);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Regional Dorum Pelorin"));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
}

TEST_F(Helpers, UsedUpBookIsNoBook)
{
    // Only CURRENT_NO changes and the book's status stays as it was, so the number alone decides
    // that the book is used up. The outcome is that of a user without a book: flag 1 and one
    // message.
    cnn().exec(
        QStringLiteral("UPDATE tpx_carduserreceipt SET current_no = '0051' WHERE slno = 4"));
    globals().strCurrentUser = QStringLiteral("CASHIER2");
    getRcReceiptNo();
    EXPECT_EQ(globals().intNoReceipt, 1);
    EXPECT_EQ(m_messages.count(), 1);
}

TEST_F(Helpers, LicenceReceiptBook)
{
    // The insert below needs the licence schema's receipt table, so the test stops here if the
    // check of the database objects fails.
    ASSERT_TRUE(checkDbObjects(cnn(), test::TestDatabase::dlSchema()).ok);
    cnn().exec(QStringLiteral("INSERT INTO pelorin.tpx_carduserreceipt_pelorin (slno, usr,"
                              " book_no, start_no, end_no, current_no, status)"
                              " VALUES (1, 'CASHIER1', 'A12', '0001', '0500', '0457', 'R')"));
    globals().strCurrentUser = QStringLiteral("CASHIER1");
    globals().strDlSchema = QStringLiteral("pelorin");
    // Set to 1 beforehand, so that the 0 expected below shows that finding a book resets the flag.
    globals().intNoReceipt = 1;
    getDlReceiptNo();
    // A licence receipt has a blank between book and number, unlike the "CB020042" of the
    // registration side, and the number keeps its leading zero.
    EXPECT_EQ(globals().strCurrentRcptNo, QStringLiteral("A12 0457"));
    EXPECT_EQ(globals().intNoReceipt, 0);

    // A schema that does not exist is an error for the caller, not a missing book.
    globals().strDlSchema = QStringLiteral("nosuchschema");
    EXPECT_THROW(getDlReceiptNo(), db::DbError);
    // The number found before is dropped even when the look-up throws, while the flag stays 0.
    // After a failure the caller must go by the exception, as the flag does not report it.
    EXPECT_TRUE(globals().strCurrentRcptNo.isEmpty());
    EXPECT_EQ(globals().intNoReceipt, 0);
    // A text that is no plain schema name ends in a DbError as well.
    globals().strDlSchema = QStringLiteral("x; drop table tpx_cardowner");
    EXPECT_THROW(getDlReceiptNo(), db::DbError);
}

TEST_F(Helpers, CardFeeDayTotalLeavesOutCancelledAndOtherDays)
{
    globals().strCurrentUser = QStringLiteral("CASHIER9");
    getCardFeeDayTotal();
    EXPECT_EQ(globals().strCardFeeDayTotal, QStringLiteral("0.00"));

    // Only the first two rows count: 200 + 150 = 350. The second shows that a time of day does not
    // push a receipt out of today. The others fall out by the cancel marks C and S, by yesterday's
    // date and by another user.
    cnn().exec(QStringLiteral(
        "INSERT INTO tpx_cardowner (card_rcpt_no, usr, amt, card_fees_dt, cancel) VALUES"
        " ('1', 'CASHIER9', 200, current_date, NULL),"
        " ('2', 'CASHIER9', 150, current_date + time '15:30', NULL),"
        " ('3', 'CASHIER9', 500, current_date, 'C'),"
        " ('4', 'CASHIER9', 700, current_date, 'S'),"
        " ('5', 'CASHIER9', 1000, current_date - 1, NULL),"
        " ('6', 'OTHER', 1000, current_date, NULL)"));
    getCardFeeDayTotal();
    // A sum is shown with the decimals it has, so 350 gets none, and only a day without receipts
    // reads "0.00".
    EXPECT_EQ(globals().strCardFeeDayTotal, QStringLiteral("350"));

    // CANCEL is left out and so null, which counts as not cancelled: 350 + 12.5 = 362.5, not
    // padded to two decimals.
    cnn().exec(QStringLiteral("INSERT INTO tpx_cardowner (card_rcpt_no, usr, amt, card_fees_dt)"
                              " VALUES ('7', 'CASHIER9', 12.5, current_date)"));
    getCardFeeDayTotal();
    EXPECT_EQ(globals().strCardFeeDayTotal, QStringLiteral("362.5"));
}

TEST_F(Helpers, RegisterVersion)
{
    cnn().exec(QStringLiteral("DELETE FROM tpx_kord_version"));
    // The second argument is the version the program read before, "0" when the table was empty.
    // With no row there, this call inserts one; the later calls change that row, so the count
    // stays at 1.
    EXPECT_EQ(registerVersion(QStringLiteral("100020003"), QStringLiteral("0")),
              QStringLiteral("success"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_kord_version")), 1);
    EXPECT_EQ(registerVersion(QStringLiteral("100030000"), QStringLiteral("100020003")),
              QStringLiteral("success"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_kord_version")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT max(ver) FROM tpx_kord_version")), 100030000);
    // The start time is stamped by the server in whole seconds, so the check allows a minute
    // instead of asking for the same instant.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ver_start_dt = localtimestamp(0)"
                                      " OR ver_start_dt > localtimestamp(0) - interval '1 minute'"
                                      " FROM tpx_kord_version"))
                    .toBool());
    // A program that read an empty table late does not add a second row.
    EXPECT_EQ(registerVersion(QStringLiteral("100040000"), QStringLiteral("0")),
              QStringLiteral("success"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_kord_version")), 1);
    EXPECT_EQ(m_messages.count(), 0);

    // A failure is not thrown: the caller gets an empty text instead of "success", and the
    // operator one critical message.
    EXPECT_EQ(registerVersion(QStringLiteral("not a number"), QStringLiteral("0")), QString());
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // The failed change must leave no transaction open, or later statements on this connection
    // would run inside it; the version stored before is still there.
    EXPECT_FALSE(cnn().inTransaction());
    EXPECT_EQ(count(QStringLiteral("SELECT max(ver) FROM tpx_kord_version")), 100040000);
}

TEST_F(Helpers, PrintHeadRowsByTheirSerialAndTheOfficeRow)
{
    const std::optional<PrintHead> letters = readPrintHead(cnn(), 6);
    ASSERT_TRUE(letters);
    // The expected texts are read from the table, so the test does not depend on the wording of
    // the seeded row.
    const db::Recordset stored = cnn().query(
        QStringLiteral("SELECT head1, print_desc FROM print_head WHERE sno = 6 LIMIT 1"));
    EXPECT_EQ(letters->head1, stored.text(QStringLiteral("head1")));
    EXPECT_EQ(letters->printDesc, stored.text(QStringLiteral("print_desc")));
    // Two empty texts would also pass the comparisons above.
    EXPECT_FALSE(letters->head1.isEmpty());
    // A serial without a row gives no value at all, whereas a null column of an existing row gives
    // an empty text.
    EXPECT_FALSE(readPrintHead(cnn(), 99));
    cnn().exec(QStringLiteral("UPDATE print_head SET head2 = NULL WHERE sno = 6"));
    EXPECT_TRUE(readPrintHead(cnn(), 6)->head2.isEmpty());

    std::optional<OfficeRow> office = readOfficeRow(cnn());
    ASSERT_TRUE(office);
    EXPECT_EQ(office->heading,
              QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE, DROVANIA TRANSPORT DEPARTMENT"));
    EXPECT_EQ(office->stateCode, QStringLiteral("DV"));
    EXPECT_EQ(office->rtoCode, 7);
    // A null part drops out with its separator; nulls everywhere leave nothing.
    cnn().exec(QStringLiteral("UPDATE print_head SET head1 = ' OFFICE ', head2 = NULL,"
                              " state_cd = NULL, rto_cd = NULL WHERE pnt_case = 'RCP'"));
    office = readOfficeRow(cnn());
    // HEAD1 loses its outer blanks, and the null HEAD2 takes its comma with it, so no ", ," is
    // left in the middle.
    EXPECT_EQ(office->heading, QStringLiteral("OFFICE, DROVANIA TRANSPORT DEPARTMENT"));
    EXPECT_TRUE(office->stateCode.isEmpty());
    // A null office code reads as 0, so 0 means that none is kept.
    EXPECT_EQ(office->rtoCode, 0);
    // HEAD2 is null since the update before, so now all three parts of the heading are.
    cnn().exec(QStringLiteral("UPDATE print_head SET head1 = NULL, print_desc = NULL"
                              " WHERE pnt_case = 'RCP'"));
    EXPECT_TRUE(readOfficeHeading(cnn()).isEmpty());
    cnn().exec(QStringLiteral("DELETE FROM print_head WHERE pnt_case = 'RCP'"));
    // Only readOfficeRow tells a missing row from one with nothing in it; readOfficeHeading is
    // empty for both.
    EXPECT_FALSE(readOfficeRow(cnn()));
    EXPECT_TRUE(readOfficeHeading(cnn()).isEmpty());
}

// The cashier box of the statement windows lists the users as the table returns them, not
// sorted: a user added last comes last, though its id sorts first.
TEST_F(Helpers, TheCashierBoxListsTheUsersAsTheTableReturnsThem)
{
    insert(QStringLiteral("users"), {{QStringLiteral("user_id"), QStringLiteral("A0LAST")}});
    QComboBox box;
    // Must be gone afterwards: fill() replaces the list and does not add to it.
    box.addItem(QStringLiteral("left over"));
    CashierList::fill(&box, QStringLiteral("QEB"));
    QStringList listed;
    for (int i = 0; i < box.count(); ++i)
        listed << box.itemText(i);
    // The entry for all cashiers comes first, then the users in the order of a query that, like
    // the box, asks for no sorting.
    EXPECT_EQ(listed, QStringList{QString(CashierList::kAllCashier)}
                          + rows(QStringLiteral("SELECT user_id FROM users")));
    EXPECT_EQ(listed.last(), QStringLiteral("A0LAST"));
    // Nothing is chosen after filling, although Qt had made "left over" current when it went into
    // the empty box.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

// A table that keeps no key, joined through onePerCode, meets a row once whatever it holds for
// the row's code: of a code's rows the first by the given order, then a text before none and
// two texts in sort order; a code of two columns is one code.
TEST_F(Helpers, OnePerCodeJoinsOneRowOfEachCode)
{
    // Temporary tables exist only on the connection that made them, so the queries below have to
    // run on this same one.
    cnn().exec(QStringLiteral(
        "CREATE TEMPORARY TABLE names (k1 int, k2 int, rank int, name text, note text)"));
    // Joined plainly, code 1 1 would repeat its money row four times and code 1 2 twice. The
    // doubled 'A' row checks that even full duplicates come down to one.
    cnn().exec(QStringLiteral("INSERT INTO names VALUES (1, 1, 1, NULL, 'none'),"
                              " (1, 1, 2, 'B', 'second'), (1, 1, 2, 'A', 'first'),"
                              " (1, 1, 2, 'A', 'first'), (1, 2, 1, NULL, NULL),"
                              " (1, 2, 1, 'C', 'named'), (2, 1, 5, 'D', 'only')"));
    // Code 3 1 has no name on purpose, to show that the left join keeps its line.
    cnn().exec(QStringLiteral("CREATE TEMPORARY TABLE money (k1 int, k2 int, amount int)"));
    cnn().exec(QStringLiteral(
        "INSERT INTO money VALUES (1, 1, 10), (1, 2, 20), (2, 1, 30), (3, 1, 40)"));
    const struct
    {
        // Columns that decide before the name does. By rank, code 1 1 takes its rank 1 row, which
        // has no name, over the A and B of rank 2; both rows of code 1 2 have rank 1, so there the
        // name decides again and C wins.
        QStringList firstBy;
        QStringList expected; ///< code, name, note and amount of each money row
    } table[] = {
        // A name before none, the least of two names; a row the table lacks keeps its line.
        {{},
         {QStringLiteral("1 1 A first 10"), QStringLiteral("1 2 C named 20"),
          QStringLiteral("2 1 D only 30"), QStringLiteral("3 1   40")}},
        // The order asked for goes first: the lowest rank, even without a name.
        {{QStringLiteral("rank")},
         {QStringLiteral("1 1  none 10"), QStringLiteral("1 2 C named 20"),
          QStringLiteral("2 1 D only 30"), QStringLiteral("3 1   40")}},
    };
    for (const auto &t : table) {
        SCOPED_TRACE(t.firstBy.join(QLatin1Char(',')).toStdString());
        // concat_ws skips nulls but keeps empty texts, so coalesce holds the place of a missing
        // name or note. "1 1  none 10" has two blanks where the name is missing, and "3 1   40"
        // three where both are.
        EXPECT_EQ(rows(QStringLiteral("SELECT concat_ws(' ', m.k1, m.k2, coalesce(n.name, ''),"
                                      " coalesce(n.note, ''), m.amount) FROM money m"
                                      " LEFT JOIN %1 n ON n.k1 = m.k1 AND n.k2 = m.k2"
                                      " ORDER BY m.k1, m.k2")
                          .arg(onePerCode(QStringLiteral("names"),
                                          {QStringLiteral("k1"), QStringLiteral("k2")},
                                          {QStringLiteral("name"), QStringLiteral("note")},
                                          t.firstBy))),
                  t.expected);
    }
    // A shown column may be an expression with a name of its own.
    EXPECT_EQ(rows(QStringLiteral("SELECT n.shown FROM %1 n ORDER BY n.k1, n.k2")
                       .arg(onePerCode(QStringLiteral("names"), {QStringLiteral("k1"), QStringLiteral("k2")},
                                       {QStringLiteral("lower(name) AS shown")}))),
              (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")}));
}
