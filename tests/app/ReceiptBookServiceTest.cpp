// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptBookService.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using qeb::app::IssuedReceipt;
using qeb::app::ReceiptBook;
using qeb::app::ReceiptBookRules;
using qeb::app::ReceiptBookService;
using qeb::db::Connection;
using qeb::db::Transaction;
using qeb::test::TestDatabase;

namespace {

struct NextCase
{
    const char *name;
    const char *current;
    int width;
    const char *expected;
};

void PrintTo(const NextCase &c, std::ostream *os)
{
    *os << c.name;
}

class NextNumber : public ::testing::TestWithParam<NextCase>
{
};

TEST_P(NextNumber, AddsOneAndPadsToTheWidth)
{
    const NextCase &c = GetParam();
    EXPECT_EQ(ReceiptBookService::nextNumber(QString::fromLatin1(c.current), c.width),
              QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextNumber,
    ::testing::Values(NextCase{"padded", "0041", 4, "0042"},
                      NextCase{"carry", "0099", 4, "0100"},
                      NextCase{"grows_past_width", "999", 3, "1000"},
                      NextCase{"stored_without_zeros", "5", 3, "006"},
                      NextCase{"plain", "0042", 0, "43"},
                      NextCase{"blanks_around", " 0041 ", 4, "0042"}),
    [](const auto &info) { return std::string(info.param.name); });

struct TextRangesCase
{
    const char *name;
    const char *start;
    const char *end;
    const char *current;
    const char *status;
    /// Each range as "start-end/width", the book's whole range first.
    QStringList expected;
};

void PrintTo(const TextRangesCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextRanges : public ::testing::TestWithParam<TextRangesCase>
{
};

TEST_P(TextRanges, KeepTheWidthOfTheTextsTheBookGave)
{
    const TextRangesCase &c = GetParam();
    ReceiptBook book;
    book.bookNo = QStringLiteral("A 1");
    book.startNo = QString::fromLatin1(c.start);
    book.endNo = QString::fromLatin1(c.end);
    book.currentNo = QString::fromLatin1(c.current);
    book.status = QString::fromLatin1(c.status);
    QStringList ranges;
    for (const qeb::app::ReceiptText::Range &r : book.textRanges()) {
        EXPECT_EQ(r.bookPart, "A1");
        ranges << QStringLiteral("%1-%2/%3").arg(r.start).arg(r.end).arg(r.width);
    }
    EXPECT_EQ(ranges, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextRanges,
    ::testing::Values(
        // Every number below the current one may have been given: the row does not keep the
        // number the book started at.
        TextRangesCase{"running", "1", "100", "42", "R", {"0-100/3"}},
        // Used up at its last 99 and surrendered: END_NO took the CURRENT_NO 100, and the
        // row cannot tell A101..A199 from A1001..A1099. Closed, a book gave nothing from its
        // current number on.
        TextRangesCase{"surrendered_used_up", "1", "100", "100", "C", {"0-99/3", "0-99/2"}},
        TextRangesCase{"surrendered_used_up_one_digit", "1", " 10 ", "10", "C",
                       {"0-9/2", "0-9/1"}},
        TextRangesCase{"surrendered_part_used", "1", "050", "050", "C", {"0-49/3"}},
        TextRangesCase{"surrendered_unused", "1", "1", "1", "C", {"0-0/1"}},
        // The licence-only master's surrender keeps END_NO: its width stays, and the rest of
        // the book is not held.
        TextRangesCase{"surrendered_keeping_its_end", "1", "100", "002", "C", {"0-1/3"}},
        // Closed by the desk past its end, not surrendered: END_NO kept its width.
        TextRangesCase{"closed_by_the_desk", "1", "99", "100", "C", {"0-99/2"}},
        // Still running at its last number: one width, that of END_NO.
        TextRangesCase{"running_at_its_last_number", "1", "100", "100", "R", {"0-100/3"}},
        // Typed with a zero in front, END_NO never grew.
        TextRangesCase{"typed_with_zeros", "1", "0100", "0100", "C", {"0-99/4"}},
        // Kept with its current number below its start, before and after the desk drew from
        // it: the numbers it gave below its start stay its own.
        TextRangesCase{"current_below_start", "101", "150", "030", "R", {"0-150/3"}},
        TextRangesCase{"drawn_from_below_start", "101", "150", "032", "R", {"0-150/3"}},
        TextRangesCase{"surrendered_below_start", "101", "032", "032", "C", {"0-31/3"}},
        // A start past its end; a desk that went on past the end gave numbers up to its current.
        TextRangesCase{"start_past_end", "101", "050", "030", "R", {"0-50/3"}},
        TextRangesCase{"current_past_end", "101", "050", "200", "R", {"0-199/3"}}),
    [](const auto &info) { return std::string(info.param.name); });

class ReceiptBooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.connect(m_cnn);
        m_cnn.exec(QStringLiteral("DELETE FROM tpx_carduserreceipt"));
    }

    void addBook(int slno, const QString &user, const QString &book, const QString &start,
                 const QString &end, const QString &current, const QString &status = "R")
    {
        m_cnn.exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no,"
                                  " end_no, current_no, status) VALUES (?,?,?,?,?,?,?)"),
                   {slno, user, book, start, end, current, status});
    }

    QStringList bookRow(int slno)
    {
        auto rs = m_cnn.query(QStringLiteral("SELECT current_no, status FROM tpx_carduserreceipt"
                                             " WHERE slno = ?"),
                              {slno});
        return {rs.text("current_no"), rs.text("status")};
    }

    std::optional<IssuedReceipt> takeCommitted(ReceiptBookService &service, const QString &user)
    {
        Transaction tx(m_cnn);
        auto issued = service.take(user);
        tx.commit();
        return issued;
    }

    TestDatabase m_db;
    Connection m_cnn{QStringLiteral("books")};
};

TEST_F(ReceiptBooks, HandsOutTheCurrentNumberAndAdvancesTheBook)
{
    addBook(1, "CASH1", "A1", "0001", "0100", "0041");
    ReceiptBookService service(m_cnn);
    auto issued = takeCommitted(service, " CASH1 ");
    ASSERT_TRUE(issued);
    EXPECT_EQ(issued->receiptNo(), "A10041");
    EXPECT_EQ(issued->text.text(qeb::app::ReceiptText::Form::LicenceSpaced), "A1 0041");
    EXPECT_FALSE(issued->bookClosed);
    EXPECT_EQ(bookRow(1), (QStringList{"0042", "R"}));
}

TEST_F(ReceiptBooks, ClosesTheBookWhenItsLastNumberIsUsed)
{
    addBook(1, "CASH1", "A1", "0001", "0100", "0100");
    addBook(2, "CASH2", "B7", "1", "999", "999");
    ReceiptBookService service(m_cnn);
    auto last = takeCommitted(service, "CASH1");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->number, "0100");
    EXPECT_TRUE(last->bookClosed);
    EXPECT_EQ(bookRow(1), (QStringList{"0101", "C"}));
    EXPECT_FALSE(service.runningBook("CASH1"));

    auto wider = takeCommitted(service, "CASH2");
    ASSERT_TRUE(wider);
    EXPECT_EQ(bookRow(2), (QStringList{"1000", "C"}));
}

TEST_F(ReceiptBooks, TakesTheLowestSerialOfSeveralRunningBooksAndSkipsOthersUsers)
{
    addBook(5, "CASH1", "B2", "1", "50", "7");
    addBook(3, "CASH1", "B1", "1", "50", "30");
    addBook(1, "OTHER", "Z9", "1", "50", "1");
    addBook(2, "CASH1", "B0", "1", "50", "60"); // used up, still running
    ReceiptBookService service(m_cnn);
    auto issued = takeCommitted(service, "CASH1");
    ASSERT_TRUE(issued);
    EXPECT_EQ(issued->slno, 3);
    EXPECT_EQ(issued->receiptNo(), "B130");
    EXPECT_EQ(bookRow(1), (QStringList{"1", "R"}));
}

TEST_F(ReceiptBooks, NeverClosingRulesRunPastTheEndInTheBooksWidth)
{
    addBook(1, "CASH1", "A1", "0001", "0043", "0042");
    ReceiptBookRules rules;
    rules.closing = ReceiptBookRules::Closing::Never;
    rules.usableOnly = false;
    ReceiptBookService service(m_cnn, rules);
    EXPECT_EQ(takeCommitted(service, "CASH1")->receiptNo(), "A10042");
    EXPECT_EQ(takeCommitted(service, "CASH1")->receiptNo(), "A10043");
    EXPECT_EQ(takeCommitted(service, "CASH1")->receiptNo(), "A10044");
    EXPECT_EQ(bookRow(1), (QStringList{"0045", "R"}));
}

// A book whose current number was stored without its zeros (an older desk wrote it so)
// still gives texts of the book's width, and is written back in that width.
TEST_F(ReceiptBooks, CurrentNumberStoredWithoutZerosIsIssuedInTheBooksWidth)
{
    addBook(1, "CASH1", "CB02", "0001", "0500", "43");
    ReceiptBookService service(m_cnn);
    ASSERT_TRUE(service.runningBook("CASH1"));
    EXPECT_EQ(service.runningBook("CASH1")->currentText().text(), "CB020043");
    auto issued = takeCommitted(service, "CASH1");
    ASSERT_TRUE(issued);
    EXPECT_EQ(issued->number, "0043");
    EXPECT_EQ(issued->receiptNo(), "CB020043");
    EXPECT_EQ(bookRow(1), (QStringList{"0044", "R"}));
}

TEST_F(ReceiptBooks, NoQualifyingBookGivesNothingAndWritesNothing)
{
    addBook(1, "CASH1", "A1", "1", "10", "11");
    addBook(2, "CASH1", "A2", "1", "10", "3", "C");
    ReceiptBookService service(m_cnn);
    EXPECT_FALSE(takeCommitted(service, "CASH1"));
    EXPECT_FALSE(takeCommitted(service, "NOBODY"));
    EXPECT_EQ(bookRow(1), (QStringList{"11", "R"}));
    EXPECT_EQ(bookRow(2), (QStringList{"3", "C"}));
}

TEST_F(ReceiptBooks, RollbackGivesTheNumberBack)
{
    addBook(1, "CASH1", "A1", "1", "10", "4");
    ReceiptBookService service(m_cnn);
    {
        Transaction tx(m_cnn);
        EXPECT_EQ(service.take("CASH1")->number, "04");
    }
    EXPECT_EQ(takeCommitted(service, "CASH1")->number, "04");
}

TEST_F(ReceiptBooks, LockingNeedsATransactionAndALockedBook)
{
    addBook(1, "CASH1", "A1", "1", "10", "4");
    ReceiptBookService service(m_cnn);
    EXPECT_THROW(service.lockRunningBook("CASH1"), qeb::db::DbError);
    auto unlocked = service.runningBook("CASH1");
    ASSERT_TRUE(unlocked);
    Transaction tx(m_cnn);
    EXPECT_THROW(service.issue(*unlocked), qeb::db::DbError);
}

TEST_F(ReceiptBooks, LicenceTwinIsNamedByItsSchemaAndABadSchemaIsRefused)
{
    m_db.adminExec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS pelorin.tpx_carduserreceipt_pelorin (slno numeric(10),"
        " usr varchar(50), book_no varchar(3), status varchar(1), current_no varchar(10),"
        " start_no varchar(10), end_no varchar(10), issue_dt timestamp(0), user_id varchar(50));"
        "GRANT ALL ON pelorin.tpx_carduserreceipt_pelorin TO qeb;"
        "INSERT INTO pelorin.tpx_carduserreceipt_pelorin (slno, usr, book_no, status, current_no,"
        " start_no, end_no) VALUES (1, 'DLCASH', 'D1', 'R', '0099', '1', '0100')"));
    ReceiptBookRules rules;
    rules.schema = TestDatabase::dlSchema();
    rules.table = QStringLiteral("TPX_CARDUSERRECEIPT_PELORIN");
    ReceiptBookService service(m_cnn, rules);
    auto issued = takeCommitted(service, "DLCASH");
    ASSERT_TRUE(issued);
    EXPECT_EQ(issued->text.text(qeb::app::ReceiptText::Form::LicenceSpaced), "D1 0099");
    EXPECT_EQ(
        m_cnn.scalar("SELECT current_no FROM pelorin.tpx_carduserreceipt_pelorin").toString(),
        "0100");

    rules.schema = QStringLiteral("pelorin; DROP TABLE tpx_carduserreceipt");
    ReceiptBookService hostile(m_cnn, rules);
    EXPECT_THROW(hostile.runningBook("DLCASH"), qeb::db::DbError);
}

// Several workstations of one cashier take numbers at once, each on its own
// connection; some of them roll back. No number may be issued twice and the
// book must count exactly the numbers that were kept.
TEST_F(ReceiptBooks, ConcurrentWorkstationsNeverShareANumber)
{
    addBook(1, "CASH1", "A1", "0001", "0060", "0001");
    addBook(2, "CASH1", "A2", "0001", "9999", "0001");
    constexpr int kThreads = 6;
    constexpr int kEach = 25;
    std::mutex mutex;
    QStringList kept;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            try {
                Connection cnn(QStringLiteral("books_%1").arg(t));
                m_db.connect(cnn);
                ReceiptBookService service(cnn);
                for (int i = 0; i < kEach; ++i) {
                    Transaction tx(cnn);
                    auto issued = service.take("CASH1");
                    if (!issued) {
                        ++failures;
                        continue;
                    }
                    if ((i + t) % 5 == 0)
                        continue; // rolled back: the number goes back to the book
                    tx.commit();
                    std::lock_guard<std::mutex> lock(mutex);
                    kept << issued->receiptNo();
                }
            } catch (const std::exception &e) {
                ADD_FAILURE() << e.what();
                ++failures;
            }
        });
    }
    for (auto &th : threads)
        th.join();

    EXPECT_EQ(failures.load(), 0);
    const QSet<QString> unique(kept.begin(), kept.end());
    EXPECT_EQ(unique.size(), kept.size());
    // The first book is used to its end and closed; the rest came from the second.
    EXPECT_EQ(bookRow(1), (QStringList{"0061", "C"}));
    const int fromSecond = int(kept.size()) - 60;
    EXPECT_EQ(bookRow(2)[0].toInt(), 1 + fromSecond);
    for (int n = 1; n <= 60; ++n)
        EXPECT_TRUE(unique.contains(QStringLiteral("A1%1").arg(n, 4, 10, QLatin1Char('0'))));
}

} // namespace
