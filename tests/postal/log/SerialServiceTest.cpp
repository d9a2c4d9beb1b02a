// SPDX-License-Identifier: LicenseRef-QEB
// Serial numbers of the postal dispatch log and the log write.
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "postal/log/PostalLog.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QSet>

#include <mutex>

namespace qeb::postal::test {
namespace {

/// Rows are written as "SLNO|day|flag" where day is a date with {Y}, {Y-1} and {Y-2}
/// standing for the server's year and the years before; serials use {YY}, {YY-1}, {YY-2}.
struct SerialCase
{
    // Becomes the last part of the gtest test name, so it has to be unique within the suite and
    // hold no blanks or punctuation.
    const char *name;
    std::vector<const char *> log;
    // Goes into one of the two staging tables, chosen by reprint. The expected serial has to come
    // out as if these rows were not there.
    std::vector<const char *> staging;
    const char *type;
    // Picks two things at once: the staging table that gets the staged rows, and whether the
    // serial is drawn with nextReprint or with next.
    bool reprint;
    // Written with the same placeholders as the rows and expanded only when the test runs, so a
    // case stays valid in whatever year it is run.
    const char *expected;
};

// gtest finds this overload through the argument's namespace, so it has to stand beside
// SerialCase. Without it a failure would show the struct's raw bytes instead of the case name.
void PrintTo(const SerialCase &c, std::ostream *os)
{
    *os << c.name;
}

// Shared by both parameterised suites below. It takes the year from m_today of the base fixture
// and leaves the choice of parameter type to the derived classes.
class SerialFixture : public PostalFixture
{
protected:
    // Turns the placeholders into the digits of the server's year. With 2026,
    // "RC/{YY-1}/5000|{Y-1}-12-31|N" becomes "RC/25/5000|2025-12-31|N". Only two years back are
    // replaced; a {Y-3} would stay in the text and fail later as a date.
    QString expand(const char *text) const
    {
        QString s = QString::fromLatin1(text);
        const int y = m_today.year();
        // The replacements may run in any order because the braces belong to each token: "{Y}"
        // does not occur inside "{Y-1}", so no replacement eats part of another.
        for (int back = 2; back >= 1; --back) {
            s.replace(QStringLiteral("{Y-%1}").arg(back), QString::number(y - back));
            // Modulo and padding keep the year at two digits across a century: two years before
            // 2001 gives 99, and 2005 gives "05", not "5".
            s.replace(QStringLiteral("{YY-%1}").arg(back),
                      QString::number((y - back) % 100).rightJustified(2, QLatin1Char('0')));
        }
        s.replace(QStringLiteral("{YY}"), QString::number(y % 100).rightJustified(2, QLatin1Char('0')));
        s.replace(QStringLiteral("{Y}"), QString::number(y));
        return s;
    }
    // Splits on the bar and keeps empty parts, so a row ending in "|" has an empty flag. The memo
    // number is "M" plus the serial, which keeps the rows of different serials apart without the
    // case having to name a memo number.
    void insert(const QString &table, const char *row)
    {
        const QStringList parts = expand(row).split(QLatin1Char('|'));
        const QString slno = parts.at(0);
        // The serial is bound twice because the type is cut from it: split_part takes what stands
        // before the first slash, so "RC/26/R1/50" and "RC/REP/26/58" are both stored under type
        // RC.
        exec(QStringLiteral("INSERT INTO %1 (slno, type, memo_no, print_date, flag)"
                            " VALUES (?, split_part(?, '/', 1), ?, CAST(? AS date), ?)")
                 .arg(table),
             {slno, slno, QStringLiteral("M") + slno, parts.at(1), parts.value(2)});
    }
    void SetUp() override
    {
        // After the base set-up the log, its history and the reprint log are emptied, since a row
        // left in any of them could move the next serial and break the exact numbers expected
        // below.
        PostalFixture::SetUp();
        exec(QStringLiteral("DELETE FROM tpx_postal_letter"));
        exec(QStringLiteral("DELETE FROM tpx_postal_letter_hist"));
        exec(QStringLiteral("DELETE FROM tpx_postal_letter_reprint"));
    }
};

// The parameter comes in through WithParamInterface rather than TestWithParam, because the fixture
// already brings the test base class with it.
class SerialRule : public SerialFixture, public ::testing::WithParamInterface<SerialCase>
{
};

// Each case is one draw: fill the tables, open a transaction, ask for the next serial, compare.
// The serial is never written back, so a case checks only how the number is derived from existing
// rows.
TEST_P(SerialRule, GivesTheNextSerialOfItsForm)
{
    const SerialCase &c = GetParam();
    for (const char *row : c.log)
        insert(QStringLiteral("tpx_postal_letter"), row);
    // Rows left in the old staging tables (first prints, returned-card reprints) count for
    // nothing: no sticker run stages there.
    for (const char *row : c.staging)
        insert(c.reprint ? QStringLiteral("tpx_postal_lettertemprepdl")
                         : QStringLiteral("tpx_postal_lettertemp"),
               row);
    // Has to be open before the draw, as the service refuses to give a serial outside a
    // transaction. It is not committed, since nothing is written in it.
    db::Transaction tx(db::cnnMain());
    PostalSerialService serials(db::cnnMain());
    const QString type = QString::fromLatin1(c.type);
    // A reprint counts on from the R1 numbers. With no reprint row in the log it starts after the
    // largest first print of any day: 800 from two years ago and 5 from this year give R1/801.
    // Once a row flagged R exists that start no longer applies: 523 unflagged and 524 flagged R
    // give R1/1.
    const QString serial = c.reprint ? serials.nextReprint(type) : serials.next(type);
    EXPECT_EQ(serial, expand(c.expected));
}

// First prints go on from the largest number of the latest print day, not of the whole log: 900 on
// 1 January and 5 on 2 January give 6. Numbers compare as numbers, so 10 beats 9. The count
// restarts at 1 when the latest row is from last year, but runs on when it is two years old: 700
// gives 701. R1 serials do not count as first prints, whereas an ordinary serial flagged R does.
INSTANTIATE_TEST_SUITE_P(
    Log, SerialRule,
    ::testing::Values(
        SerialCase{"EmptyLog", {}, {}, "RC", false, "RC/{YY}/1"},
        SerialCase{"FirstOfANewYear", {"RC/{YY-1}/5000|{Y-1}-12-31|N"}, {}, "RC", false,
                   "RC/{YY}/1"},
        SerialCase{"SecondOfANewYear",
                   {"RC/{YY-1}/5000|{Y-1}-12-31|N", "RC/{YY}/1|{Y}-01-02|"}, {}, "RC",
                   false, "RC/{YY}/2"},
        SerialCase{"AfterAWholeYearWithout", {"RC/{YY-2}/700|{Y-2}-06-30|"}, {}, "RC",
                   false, "RC/{YY}/701"},
        SerialCase{"LargestIsZero", {"RC/{YY}/0|{Y}-01-02|"}, {}, "RC", false,
                   "RC/{YY}/1"},
        SerialCase{"ComparedAsNumbers", {"RC/{YY}/9|{Y}-01-02|", "RC/{YY}/10|{Y}-01-02|"}, {},
                   "RC", false, "RC/{YY}/11"},
        SerialCase{"OnlyTheLatestDayCounts",
                   {"RC/{YY}/900|{Y}-01-01|", "RC/{YY}/5|{Y}-01-02|"}, {}, "RC", false,
                   "RC/{YY}/6"},
        SerialCase{"ReprintFormPassedOver",
                   {"RC/{YY}/7|{Y}-01-02|", "RC/{YY}/R1/50|{Y}-01-03|R"}, {}, "RC",
                   false, "RC/{YY}/8"},
        SerialCase{"LetterReprintWithOrdinarySerialCounts", {"RC/{YY}/12|{Y}-01-02|R"}, {},
                   "RC", false, "RC/{YY}/13"},
        SerialCase{"OtherTypesApart", {"DL/{YY}/40|{Y}-01-02|N"}, {}, "RC", false,
                   "RC/{YY}/1"},
        SerialCase{"StagedRowsAreNotRead", {}, {"RC/{YY}/30|{Y}-01-02|N"}, "RC", false,
                   "RC/{YY}/1"},
        SerialCase{"Permit", {"PMT/{YY}/9|{Y}-01-02|"}, {}, "PMT", false, "PMT/{YY}/10"},
        SerialCase{"FirstReprintAfterLargestFirstPrint",
                   {"DL/{YY-2}/800|{Y-2}-03-01|", "DL/{YY}/5|{Y}-01-02|N"}, {}, "DL", true,
                   "DL/{YY}/R1/801"},
        SerialCase{"ReprintAfterReprint",
                   {"DL/{YY}/523|{Y}-01-02|", "DL/{YY}/R1/3|{Y}-01-02|R"}, {}, "DL", true,
                   "DL/{YY}/R1/4"},
        SerialCase{"ReprintOfANewYear", {"PMT/{YY-1}/R1/77|{Y-1}-12-30|R"}, {}, "PMT",
                   true, "PMT/{YY}/R1/1"},
        SerialCase{"FirstReprintOfAnEmptyLog", {}, {}, "RC", true, "RC/{YY}/R1/1"},
        SerialCase{"LongFirstPrintNumber", {"DL/{YY}/1234567|{Y}-01-02|N"}, {}, "DL",
                   false, "DL/{YY}/1234568"},
        // A letter reprint is a reprint row: the reprint count starts from the R1 numbers.
        SerialCase{"LetterReprintStartsTheReprintCount",
                   {"DL/{YY}/523|{Y}-01-02|", "DL/{YY}/524|{Y}-01-03|R"}, {}, "DL", true,
                   "DL/{YY}/R1/1"},
        SerialCase{"ReprintsGoOnFromTheirLatestDay",
                   {"DL/{YY}/R1/900|{Y}-01-02|R", "DL/{YY}/R1/5|{Y}-01-03|R"}, {}, "DL",
                   true, "DL/{YY}/R1/6"},
        SerialCase{"ReprintLatestDayIgnoresFirstPrints",
                   {"RC/{YY}/R1/8|{Y}-01-02|R", "RC/{YY}/60|{Y}-01-03|N"}, {}, "RC", true,
                   "RC/{YY}/R1/9"},
        SerialCase{"SecondReprintOfANewYear",
                   {"PMT/{YY-1}/R1/77|{Y-1}-12-30|R", "PMT/{YY}/R1/1|{Y}-01-02|R"}, {}, "PMT",
                   true, "PMT/{YY}/R1/2"},
        SerialCase{"ReprintAfterAWholeYearWithout", {"RC/{YY-2}/R1/40|{Y-2}-05-01|R"}, {}, "RC",
                   true, "RC/{YY}/R1/41"},
        SerialCase{"LongFirstPrintNotReadAsAReprintNumber", {"DL/{YY}/1234|{Y}-01-02|N"}, {},
                   "DL", true, "DL/{YY}/R1/1235"},
        SerialCase{"LongFirstPrintBesideReprints",
                   {"DL/{YY}/R1/3|{Y}-01-02|R", "DL/{YY}/123456|{Y}-01-02|R"}, {}, "DL",
                   true, "DL/{YY}/R1/4"},
        SerialCase{"PermitReprint", {"PMT/{YY}/R1/12|{Y}-01-02|R", "PMT/{YY}/99|{Y}-01-02|"}, {},
                   "PMT", true, "PMT/{YY}/R1/13"},
        SerialCase{"ReprintsOfOtherTypesApart", {"RC/{YY}/R1/5|{Y}-01-02|R"}, {}, "DL",
                   true, "DL/{YY}/R1/1"},
        SerialCase{"StagedReprintsAreNotRead", {"DL/{YY}/9|{Y}-01-02|R"},
                   {"DL/{YY}/R1/8|{Y}-01-02|R"}, "DL", true, "DL/{YY}/R1/1"},
        SerialCase{"StagedReprintsOfAnEmptyLogAreNotRead", {}, {"RC/{YY}/R1/8|{Y}-01-02|R"},
                   "RC", true, "RC/{YY}/R1/1"},
        // Of two rows with the largest number the later day decides the year rule.
        SerialCase{"LargestFirstPrintOnTwoDays",
                   {"DL/{YY-2}/800|{Y-2}-01-05|", "DL/{YY-1}/800|{Y-1}-12-31|"}, {}, "DL",
                   true, "DL/{YY}/R1/1"}),
    [](const auto &info) { return std::string(info.param.name); });

/// A serial once given, in the log, its history or the reprint log, never comes again.
struct GivenCase
{
    const char *name;
    std::vector<const char *> log;
    // Rows for tpx_postal_letter_hist. Their serials are no longer in the log but still count as
    // given.
    std::vector<const char *> history;
    // Rows for tpx_postal_letter_reprint, where the RC/REP serials are looked up.
    std::vector<const char *> reprintLog;
    // Selects the call that draws: next for FirstPrint, nextReprint for Returned and nextRcReprint
    // for RcRep. The last takes no type, so the type field has no effect on the draw there.
    enum { FirstPrint, Returned, RcRep } form;
    const char *type;
    const char *expected;
};

void PrintTo(const GivenCase &c, std::ostream *os)
{
    *os << c.name;
}

class GivenSerials : public SerialFixture, public ::testing::WithParamInterface<GivenCase>
{
};

// Works like the rule test above but fills three logs, to show that the largest number of the
// latest day is only a starting point: a number already found in one of the other places is passed
// over.
TEST_P(GivenSerials, AreNotGivenAgain)
{
    const GivenCase &c = GetParam();
    for (const char *row : c.log)
        insert(QStringLiteral("tpx_postal_letter"), row);
    for (const char *row : c.history)
        insert(QStringLiteral("tpx_postal_letter_hist"), row);
    for (const char *row : c.reprintLog)
        insert(QStringLiteral("tpx_postal_letter_reprint"), row);
    db::Transaction tx(db::cnnMain());
    PostalSerialService serials(db::cnnMain());
    const QString type = QString::fromLatin1(c.type);
    // Exactly one of the three calls runs. This matters because a second draw in the same test
    // would be a different question from the one the expected serial answers.
    const QString serial = c.form == GivenCase::RcRep      ? serials.nextRcReprint()
                           : c.form == GivenCase::Returned ? serials.nextReprint(type)
                                                           : serials.next(type);
    EXPECT_EQ(serial, expand(c.expected));
}

// In the redated case the latest day holds 3, but 4 and 5 are already in the log, so the answer is
// 6. A released 11 in the history turns the next serial after 10 into 12. RC/REP starts after the
// ordinary RC letters, 57 giving 58 and R1/90 being ignored, and then follows its own log: 2 on
// one day and 1 on the next give 3. Last year's rows still restart a count at 1.
INSTANTIATE_TEST_SUITE_P(
    Log, GivenSerials,
    ::testing::Values(
        GivenCase{"ReleasedLargestOfTheLatestDay", {"RC/{YY}/4|{Y}-01-02|"},
                  {"RC/{YY}/5|{Y}-01-02|"}, {}, GivenCase::FirstPrint, "RC", "RC/{YY}/6"},
        GivenCase{"ReleasedOnlyRowOfItsDay", {"RC/{YY}/10|{Y}-01-02|"},
                  {"RC/{YY}/11|{Y}-01-03|"}, {}, GivenCase::FirstPrint, "RC", "RC/{YY}/12"},
        GivenCase{"KeptSerialRedatedToALaterDay",
                  {"DL/{YY}/4|{Y}-01-02|", "DL/{YY}/5|{Y}-01-02|", "DL/{YY}/3|{Y}-01-03|"}, {},
                  {}, GivenCase::FirstPrint, "DL", "DL/{YY}/6"},
        GivenCase{"ReleasedLastYearStillRestarts", {"RC/{YY-1}/9|{Y-1}-12-31|"},
                  {"RC/{YY-1}/10|{Y-1}-12-31|"}, {}, GivenCase::FirstPrint, "RC", "RC/{YY}/1"},
        GivenCase{"ReleasedReturnedReprint", {"DL/{YY}/R1/3|{Y}-01-02|R"},
                  {"DL/{YY}/R1/4|{Y}-01-02|R"}, {}, GivenCase::Returned, "DL",
                  "DL/{YY}/R1/5"},
        GivenCase{"FirstRcRepContinuesTheLetters",
                  {"RC/{YY}/57|{Y}-01-02|", "RC/{YY}/R1/90|{Y}-01-03|R"}, {}, {},
                  GivenCase::RcRep, "RC", "RC/REP/{YY}/58"},
        GivenCase{"RcRepIsItsOwnSequence", {"RC/{YY}/57|{Y}-01-02|"}, {},
                  {"RC/REP/{YY}/58|{Y}-01-02|", "RC/REP/{YY}/59|{Y}-01-02|"},
                  GivenCase::RcRep, "RC", "RC/REP/{YY}/60"},
        GivenCase{"RcRepOfANewYear", {"RC/{YY}/57|{Y}-01-02|"}, {},
                  {"RC/REP/{YY-1}/30|{Y-1}-12-30|"}, GivenCase::RcRep, "RC", "RC/REP/{YY}/1"},
        GivenCase{"RcRepNeverRepeatsItsLog", {}, {},
                  {"RC/REP/{YY}/2|{Y}-01-02|", "RC/REP/{YY}/1|{Y}-01-03|"}, GivenCase::RcRep,
                  "RC", "RC/REP/{YY}/3"}),
    [](const auto &info) { return std::string(info.param.name); });

class PostalLogTest : public qeb::test::WindowFixture
{
protected:
    // Builds a complete row in which only serial, memo number and type vary. The values are
    // positional, so they must follow the field order of LogRow. The apostrophe in the owner's
    // name checks that a quote survives the write.
    LogRow row(const QString &serial, const QString &memo, const QString &type) const
    {
        return LogRow{serial,          type,          memo,          QStringLiteral("DK000 0001"),
                      QDate(2026, 3, 4), QStringLiteral("CASHIER1"), QStringLiteral("A O'NEIL"),
                      QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("KELMORE"),
                      QStringLiteral("781001"), QStringLiteral("N")};
    }
};

// Both steps, drawing the serial and writing the row, throw when no transaction is open on the
// connection, so callers must open one around the pair.
TEST_F(PostalLogTest, DrawingOutsideATransactionIsRefused)
{
    PostalSerialService serials(db::cnnMain());
    EXPECT_THROW(serials.next(kTypeRc), db::DbError);
    EXPECT_THROW(PostalLog(db::cnnMain()).write(row("RC/26/1", "X1", kTypeRc)), db::DbError);
}

// The key of a log row is memo number plus type. Of the three writes for PX1, the second RC row
// takes the place of the first, while the PMT row stays, which leaves two rows.
TEST_F(PostalLogTest, WriteReplacesTheMemoNumbersRowOfItsTypeOnly)
{
    {
        // The block ends the transaction before the checks, so they read committed rows.
        db::Transaction tx(db::cnnMain());
        PostalLog log(db::cnnMain());
        log.write(row("RC/26/1", "PX1", kTypeRc));
        log.write(row("PMT/26/1", "PX1", kTypePmt));
        log.write(row("RC/26/2", "PX1", kTypeRc));
        tx.commit();
    }
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE memo_no = 'PX1'"), 2);
    // In SQL a NULL operand makes the whole concatenation NULL, so this one comparison also fails
    // if any of the listed columns was left unset.
    EXPECT_EQ(scalarText("SELECT slno || ',' || ref_no || ',' || print_date || ',' || print_by"
                         " || ',' || o_name || ',' || add1 || ',' || add2 || ',' || add3 || ','"
                         " || pincd || ',' || flag FROM tpx_postal_letter"
                         " WHERE memo_no = 'PX1' AND type = 'RC'"),
              QStringLiteral("RC/26/2,DK000 0001,2026-03-04,CASHIER1,A O'NEIL,L1,L2,KELMORE,"
                             "781001,N"));
    PostalLog log(db::cnnMain());
    // Memo number, type and day must all match. The two lines after it change one of them at a
    // time, the type and then the day, and get an empty result.
    EXPECT_EQ(log.serialOn(QStringLiteral("PX1"), kTypeRc, QDate(2026, 3, 4)),
              QStringLiteral("RC/26/2"));
    EXPECT_FALSE(log.serialOn(QStringLiteral("PX1"), kTypeDl, QDate(2026, 3, 4)).has_value());
    EXPECT_FALSE(log.serialOn(QStringLiteral("PX1"), kTypeRc, QDate(2026, 3, 5)).has_value());
    EXPECT_TRUE(log.printedBefore(QStringLiteral("PX1")));
    // The day is an exclusive bound: a letter printed on 4 March was not printed before 4 March,
    // but was before 5 March.
    EXPECT_FALSE(log.printedBefore(QStringLiteral("PX1"), QDate(2026, 3, 4)));
    EXPECT_TRUE(log.printedBefore(QStringLiteral("PX1"), QDate(2026, 3, 5)));
}

// Rows copied between these tables by position land in the right fields only while the column
// order is the same, and in the staging tables one place further on. A column added to one table
// alone makes this fail.
TEST_F(PostalLogTest, TheLogsTablesKeepItsColumnOrderAndTheStagingTablesPutNoRecFirst)
{
    // Reads the order from the catalogue. System columns have numbers below 1 and dropped columns
    // keep their slot, so both are filtered out. The cast to regclass raises an error if the table
    // does not exist.
    const auto columns = [this](const char *table) {
        return scalarText(QStringLiteral("SELECT string_agg(attname, ',' ORDER BY attnum)"
                                         " FROM pg_attribute WHERE attrelid = CAST(? AS regclass)"
                                         " AND attnum > 0 AND NOT attisdropped"),
                          {QString::fromLatin1(table)});
    };
    const QString log = QStringLiteral(
        "slno,type,memo_no,ref_no,print_date,print_by,o_name,add1,add2,add3,pincd,flag");
    EXPECT_EQ(columns("tpx_postal_letter"), log);
    for (const char *table : {"tpx_postal_letter_hist", "tpx_postal_letter_reprint"})
        EXPECT_EQ(columns(table), log) << table;
    for (const char *table : {"tpx_postal_lettertemp", "tpx_postal_lettertemprepdl"})
        EXPECT_EQ(columns(table), QStringLiteral("no_rec,") + log) << table;
}

// Four workers draw eight serials each. Per worker, draws 3 and 7 are reprints and the other six
// first prints, so both forms compete at the same time.
TEST_F(PostalLogTest, SerialsDrawnOnSeveralConnectionsAreUnique)
{
    std::mutex mutex;
    QStringList serials;
    atOnce(4, [&](db::Connection &cnn, int worker) {
        for (int i = 0; i < 8; ++i) {
            // Draw, write and commit form one transaction per serial. If the row were written in a
            // later transaction, another connection could draw the same number in between.
            db::Transaction tx(cnn);
            PostalSerialService service(cnn);
            // Letters and reprint stickers of one type share the lock.
            const QString serial = i % 4 == 3 ? service.nextReprint(kTypeDl)
                                              : service.next(kTypeDl);
            LogRow r;
            r.slno = serial;
            r.type = kTypeDl;
            // Worker and counter make the memo number unique. A repeated one would make write
            // replace an earlier row of the type, and its serial would be missing from the log.
            r.memoNo = QStringLiteral("W%1-%2").arg(worker).arg(i);
            r.printDate = cnn.serverToday();
            r.flag = i % 4 == 3 ? QStringLiteral("R") : QString();
            PostalLog(cnn).write(r);
            tx.commit();
            // The list is shared by the workers and QStringList is not thread-safe. The lock is
            // taken after the commit, so it is not held during database work.
            const std::lock_guard<std::mutex> guard(mutex);
            serials << serial;
        }
    });
    // 4 times 8 draws. This is checked first because a missing serial would make the set size
    // below fail for another reason than a duplicate.
    ASSERT_EQ(serials.size(), 32);
    // A set drops duplicates, so one serial given twice would leave 31. The whole list is printed
    // on failure.
    EXPECT_EQ(QSet<QString>(serials.begin(), serials.end()).size(), 32) << serials.join(' ').toStdString();
}

// The result is text holding a plain number: leading zeros go, reading stops at the first other
// character, and input with no leading digit, the empty text included, gives "0". It needs no
// database, hence no fixture.
TEST(InwardNumberText, IsTheLeadingNumbersValue)
{
    // Blanks inside the number are skipped, as the desks read every typed number.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"00123", "123"}, {"123AB", "123"}, {"AB123", "0"}, {"", "0"}, {" 0 ", "0"},
        {"0005101", "5101"}, {"12 34", "1234"}};
    for (const auto &[typed, expected] : cases)
        EXPECT_EQ(inwardNumberText(QString::fromLatin1(typed)), QString::fromLatin1(expected))
            << typed;
}

} // namespace
} // namespace qeb::postal::test
