// SPDX-License-Identifier: LicenseRef-QEB
#include "app/DayText.h"
#include "app/Globals.h"
#include "app/TextHelpers.h"
#include "app/VersionRecord.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qeb::app;

namespace {

// Shared by four suites. Three compare their result with "out" and leave in2 empty; DateTextRead
// has its expected date in in2.
struct Pair
{
    const char *in1;
    const char *in2;
    const char *out;
};

void PrintTo(const Pair &p, std::ostream *os)
{
    *os << '"' << p.in1 << "\" \"" << p.in2 << '"';
}

// The four fixtures are empty but must be separate types: a table of values belongs to a fixture,
// and one shared fixture would send every table through every test.
class SlashDate : public ::testing::TestWithParam<Pair>
{
};
class VersionText : public ::testing::TestWithParam<Pair>
{
};
class ClockText : public ::testing::TestWithParam<Pair>
{
};
class DateTextRead : public ::testing::TestWithParam<Pair>
{
};

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(PadLeft, FillsToLengthAndNeverCuts)
{
    // Leading blanks are dropped before counting: "  7" is one character, so three zeros are
    // added.
    EXPECT_EQ(padLeft(4, QStringLiteral("  7"), QStringLiteral("0")), QStringLiteral("0007"));
    EXPECT_EQ(padLeft(4, QStringLiteral("12345"), QStringLiteral("0")), QStringLiteral("12345"));
    EXPECT_EQ(padLeft(4, QStringLiteral("1234"), QStringLiteral("0")), QStringLiteral("1234"));
    EXPECT_EQ(padLeft(4, QString(), QStringLiteral("0")), QStringLiteral("0000"));
    // A fill of several characters is repeated whole, once per missing character.
    EXPECT_EQ(padLeft(3, QStringLiteral("7"), QStringLiteral("ab")), QStringLiteral("abab7"));
    // Blanks at the end are kept and counted: "7 " has two characters, so one zero is added.
    EXPECT_EQ(padLeft(3, QStringLiteral("7 "), QStringLiteral("0")), QStringLiteral("07 "));
}

TEST_P(SlashDate, TakesDayMonthYearByPosition)
{
    EXPECT_EQ(toSlashDate(s(GetParam().in1)), s(GetParam().out));
}

// Parts are cut by position after trimming, whatever stands between them. "5-3-2024" shows it: the
// first two characters are "5-", the fourth and fifth "-2", and from the seventh on "24", giving
// "5-/-2/24". An empty text leaves the two slashes.
INSTANTIATE_TEST_SUITE_P(
    Dates, SlashDate,
    ::testing::Values(Pair{" 05-03-2024 ", "", "05/03/2024"}, Pair{"05.03.2024", "", "05/03/2024"},
                      Pair{"05/03/2024", "", "05/03/2024"}, Pair{"5-3-2024", "", "5-/-2/24"},
                      Pair{"", "", "//"}));

// in2 is the date read as yyyy-MM-dd, empty for none.
TEST_P(DateTextRead, TakesEachWayADayIsTyped)
{
    const QDate date = parseDateText(s(GetParam().in1));
    EXPECT_EQ(date.isValid() ? date.toString(Qt::ISODate) : QString(), s(GetParam().in2));
}

// Day comes before month unless the year leads. English month names are read in any letter case, a
// German "Mrz" is not, and days missing from the calendar, such as 31 February, give no date.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateTextRead,
    ::testing::Values(Pair{"05/03/2024", "2024-03-05", ""}, Pair{" 5/3/2024 ", "2024-03-05", ""},
                      Pair{"05-03-2024", "2024-03-05", ""}, Pair{"05.03.2024", "2024-03-05", ""},
                      Pair{"05-Mar-2024", "2024-03-05", ""}, Pair{"05-MAR-2024", "2024-03-05", ""},
                      Pair{"05-mar-2024", "2024-03-05", ""}, Pair{"5-mAr-2024", "2024-03-05", ""},
                      Pair{"2024-03-05", "2024-03-05", ""}, Pair{"31-Feb-2024", "", ""},
                      Pair{"32/01/2024", "", ""}, Pair{"05-Mrz-2024", "", ""},
                      Pair{"yesterday", "", ""}, Pair{"", "", ""}));

TEST_P(ClockText, IsTwelveHourWithItsMark)
{
    const QTime time = QTime::fromString(s(GetParam().in1), QStringLiteral("HH:mm"));
    // Stops on a mistyped row, which would otherwise be reported as an error of toClockText().
    ASSERT_TRUE(time.isValid());
    EXPECT_EQ(toClockText(time), s(GetParam().out));
}

INSTANTIATE_TEST_SUITE_P(
    Times, ClockText,
    ::testing::Values(Pair{"00:05", "", "12:05 AM"}, Pair{"12:05", "", "12:05 PM"},
                      Pair{"15:45", "", "03:45 PM"}, Pair{"09:07", "", "09:07 AM"},
                      Pair{"23:59", "", "11:59 PM"}));

TEST_P(VersionText, IsMajorMinorRevision)
{
    EXPECT_EQ(formatVersion(s(GetParam().in1)), s(GetParam().out));
}

// Counted from the right, four digits are the revision, the next four the minor number and the
// rest the major: 100020003 splits into 1, 0002 and 0003. Missing parts are zero, so 350000 gives
// 0.35.0.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionText,
    ::testing::Values(Pair{"100020003", "", "1.2.3"}, Pair{"3", "", "0.0.3"},
                      Pair{"1200350000", "", "12.35.0"}, Pair{"350000", "", "0.35.0"},
                      Pair{"0", "", "0.0.0"}));

TEST(FilterKeyAscii, ModesIAndU)
{
    EXPECT_EQ(filterKeyAscii({}, '7', QStringLiteral("I")), '7');
    EXPECT_EQ(filterKeyAscii({}, 'a', QStringLiteral("I")), 0);
    EXPECT_EQ(filterKeyAscii({}, '.', QStringLiteral("I")), 0);
    EXPECT_EQ(filterKeyAscii({}, 8, QStringLiteral("I")), 0);
    EXPECT_EQ(filterKeyAscii({}, 'a', QStringLiteral("U")), 'A');
    EXPECT_EQ(filterKeyAscii({}, '%', QStringLiteral("U")), 0);
    EXPECT_EQ(filterKeyAscii({}, '\'', QStringLiteral("U")), 0);
    EXPECT_EQ(filterKeyAscii({}, '5', QStringLiteral("U")), '5');
    EXPECT_EQ(filterKeyAscii({}, 8, QStringLiteral("U")), 8);
    // The mode is compared with its case: "u" is not "U", so the key comes back unchanged.
    EXPECT_EQ(filterKeyAscii({}, 'a', QStringLiteral("u")), 'a');
}

TEST(ToSqlDate, ByDatabaseType)
{
    // The database type is a global that other tests share, so it is put back at the end.
    const int saved = globals().intDbType;
    globals().intDbType = 1;
    EXPECT_EQ(toSqlDate(QStringLiteral("05/03/2024")), QStringLiteral("'05-Mar-2024'"));
    globals().intDbType = 2;
    EXPECT_EQ(toSqlDate(QStringLiteral("05/03/2024")),
              QStringLiteral("TO_DATE('05-Mar-2024', 'DD-MON-YYYY')"));
    EXPECT_EQ(toSqlDate(QStringLiteral("05-Mar-2024")),
              QStringLiteral("TO_DATE('05-Mar-2024', 'DD-MON-YYYY')"));
    globals().intDbType = 3;
    EXPECT_EQ(toSqlDate(QStringLiteral("05/03/2024")), QStringLiteral("DATE('05.03.2024')"));
    // A type without a date form of its own gives NULL even for a good date.
    globals().intDbType = 4;
    EXPECT_EQ(toSqlDate(QStringLiteral("05/03/2024")), QStringLiteral("NULL"));
    // Back to a type that has a date form, so that each NULL below is due to the text alone.
    globals().intDbType = 2;
    EXPECT_EQ(toSqlDate(QString()), QStringLiteral("NULL"));
    EXPECT_EQ(toSqlDate(QStringLiteral("31/02/2024")), QStringLiteral("NULL"));
    // The whole text has to be a date. The good date at its start does not help, and nothing of
    // the rest reaches the SQL.
    EXPECT_EQ(toSqlDate(QStringLiteral("05/03/2024'); DROP TABLE x; --")), QStringLiteral("NULL"));
    globals().intDbType = saved;
}
