// SPDX-License-Identifier: LicenseRef-QEB
// Periods, categories, rate conversion, rounding and the result texts, without a database.
#include "vehiclerecord/tax/ClsTaxSlab.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>
#include <stdexcept>

using namespace qeb::vehiclerecord;

namespace {

// A day, an interval code and the expected first and last day of its period; both texts are empty
// for a code that is not known.
struct Period
{
    QDate date;
    const char *interval;
    const char *first;
    const char *last;
};

} // namespace

// Periods follow a year from April to March: 31-Mar-2021 closes the year begun on 01-Apr-2020, and
// 10-Apr-2021 opens the next. Codes are case-sensitive, so "q" gives empty texts.
TEST(TaxPeriods, FirstAndLastDayOfThePeriodThatHoldsADay)
{
    const Period cases[] = {
        {{2020, 6, 30}, "Q", "01-Apr-2020", "30-Jun-2020"},
        {{2020, 9, 30}, "H", "01-Apr-2020", "30-Sep-2020"},
        {{2020, 12, 31}, "Q", "01-Oct-2020", "31-Dec-2020"},
        {{2021, 3, 31}, "Y", "01-Apr-2020", "31-Mar-2021"},
        {{2021, 3, 31}, "H", "01-Oct-2020", "31-Mar-2021"},
        {{2021, 3, 31}, "Q", "01-Jan-2021", "31-Mar-2021"},
        {{2020, 11, 15}, "H", "01-Oct-2020", "31-Mar-2021"},
        {{2021, 2, 10}, "Y", "01-Apr-2020", "31-Mar-2021"},
        {{2021, 4, 10}, "Y", "01-Apr-2021", "31-Mar-2022"},
        {{2024, 2, 15}, "M", "01-Feb-2024", "29-Feb-2024"},
        {{2023, 2, 15}, "M", "01-Feb-2023", "28-Feb-2023"},
        {{2020, 12, 10}, "M", "01-Dec-2020", "31-Dec-2020"},
        {{2020, 7, 1}, "Q", "01-Jul-2020", "30-Sep-2020"},
        {{2020, 5, 5}, "q", "", ""},
        {{2020, 5, 5}, "", "", ""},
    };
    for (const Period &c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + c.date.toString().toStdString());
        EXPECT_EQ(ClsTaxSlab::find_DateOfInterval(c.date, QLatin1String(c.interval), QStringLiteral("F")),
                  QLatin1String(c.first));
        EXPECT_EQ(ClsTaxSlab::find_DateOfInterval(c.date, QLatin1String(c.interval), QStringLiteral("L")),
                  QLatin1String(c.last));
        // Only "F" asks for the first day; the penalty class answers the same.
        EXPECT_EQ(clsPenalty::find_DateOfInterval(c.date, QLatin1String(c.interval), QStringLiteral("f")),
                  QLatin1String(c.last));
    }
}

TEST(TaxPeriods, EnglishMonthsWhateverTheLocale)
{
    // Holds the default locale, which is shared by the whole process. The checks below are EXPECT
    // and not ASSERT, so a failed one still reaches the line that puts it back.
    const QLocale before;
    // German would write the month as "Mai" and use a decimal comma, so a text that followed the
    // default locale would fail both checks.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ClsTaxSlab::find_DateOfInterval(QDate(2020, 5, 15), QStringLiteral("M"), QStringLiteral("L")),
              QStringLiteral("31-May-2020"));
    TaxSlabResult r;
    r.tax = 1234.5;
    // The first 13 characters are the tax: ten digits, the point and two decimals.
    EXPECT_EQ(r.text().left(13), QStringLiteral("0000001234.50"));
    QLocale::setDefault(before);
}

TEST(TaxPeriods, LeapYearsAndCategories)
{
    // A century year is a leap year only when 400 divides it, hence 1900 against 2000. The
    // calendar year of the date decides: 09-Jul-2023 gives 365 although the April-to-March year it
    // lies in contains 29-Feb-2024.
    for (int year : {1900, 2023})
        EXPECT_EQ(ClsTaxSlab::CheckLeapYear(QDate(year, 7, 9)), 365) << year;
    for (int year : {2000, 2024})
        EXPECT_EQ(ClsTaxSlab::CheckLeapYear(QDate(year, 12, 31)), 366) << year;

    // Both ends of the bands of fifty are tried: 1 to 50, 51 to 100, 101 to 150 and 151 to 200.
    // Higher codes fall to "SP", and codes below 1 have no category.
    const std::pair<qint64, const char *> categories[] = {
        {1, "PV"}, {50, "PV"}, {51, "PS"}, {100, "PS"}, {101, "GD"}, {150, "GD"}, {151, "PG"},
        {200, "PG"}, {201, "SP"}, {999, "SP"}, {0, ""}, {-5, ""}};
    for (const auto &[code, category] : categories)
        EXPECT_EQ(ClsTaxSlab::find_Vch_Category(code), QLatin1String(category)) << code;
}

TEST(TaxRates, ConversionBetweenModes)
{
    struct Case
    {
        double amount;
        const char *want;
        const char *found;
        double expected;
    };
    // The wanted mode comes before the mode found. The amount is multiplied by the periods a year
    // of the found mode and divided by those of the wanted one: 100 a month is 100 x 12 / 2 = 600
    // a half-year. "O", "L" and a lower-case code have no such count and give 0.
    const Case cases[] = {
        {1200, "Q", "Y", 300}, {1200, "M", "Y", 100}, {300, "Y", "Q", 1200}, {1200, "Y", "O", 0},
        {1200, "O", "Y", 0},   {1200, "y", "Y", 0},   {600, "Y", "H", 1200}, {600, "H", "Y", 300},
        {100, "H", "M", 600},  {100, "Q", "H", 50},   {75, "M", "Q", 25},    {1200, "L", "L", 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ClsTaxSlab::GetRateAsOfMode(c.amount, QLatin1String(c.want), QLatin1String(c.found)),
                         c.expected)
            << c.want << " from " << c.found;
}

TEST(TaxRates, CeilingAndFloorGoThroughHalfEvenRounding)
{
    // Half-even rounding takes 2.5 to 2 and 3.5 to 4, so the first needs a step up for the ceiling
    // and the second a step down for the floor.
    const std::tuple<double, qint64, qint64> cases[] = {
        {2.5, 3, 2},       {3.5, 4, 3},       {-2.5, -2, -3},       {4, 4, 4},
        {4.0001, 5, 4},    {-0.5, 0, -1},     {4.9999, 5, 4},       {2.1, 3, 2},
        // Wide enough for any amount of money.
        {3000000000.0, 3000000000LL, 3000000000LL}, {3000000000.25, 3000000001LL, 3000000000LL},
    };
    for (const auto &[amount, up, down] : cases) {
        EXPECT_EQ(ClsTaxSlab::Ceiling(amount), up) << amount;
        EXPECT_EQ(ClsTaxSlab::Floor(amount), down) << amount;
    }
}

// What no double or whole number can hold is an overflow raised to the caller, never a value.
TEST(TaxRates, ResultsBeyondRangeRaiseAnOverflow)
{
    // From monthly to yearly multiplies by 12 and from quarterly to half-yearly by 2, both beyond
    // a double; from yearly to monthly divides, so even the largest double converts.
    const double huge = std::numeric_limits<double>::max();
    EXPECT_THROW(ClsTaxSlab::GetRateAsOfMode(huge, QStringLiteral("Y"), QStringLiteral("M")),
                 std::overflow_error);
    EXPECT_THROW(ClsTaxSlab::GetRateAsOfMode(-huge, QStringLiteral("H"), QStringLiteral("Q")),
                 std::overflow_error);
    EXPECT_DOUBLE_EQ(ClsTaxSlab::GetRateAsOfMode(huge, QStringLiteral("M"), QStringLiteral("Y")),
                     huge / 12);
    // 9223372036854775808 is 2^63, one more than a qint64 holds. A NaN compares false with every
    // bound, so a check for "too large or too small" alone would let it pass.
    const double beyond[] = {1e19, -1e19, 9223372036854775808.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double amount : beyond) {
        EXPECT_THROW(ClsTaxSlab::Ceiling(amount), std::overflow_error) << amount;
        EXPECT_THROW(ClsTaxSlab::Floor(amount), std::overflow_error) << amount;
    }
    // The largest whole numbers held either way.
    EXPECT_EQ(ClsTaxSlab::Ceiling(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    // 2^63 - 1024, the largest double below 2^63.
    EXPECT_EQ(ClsTaxSlab::Floor(9223372036854774784.0), 9223372036854774784LL);
}

TEST(TaxResults, FixedWidthTexts)
{
    EXPECT_EQ(TaxSlabResult().text(),
              QStringLiteral("0000000000.00, 0000000000.00, 0000000000.00, 0000000000.00, 0000000000.00"));
    TaxSlabResult slab;
    slab.tax = 1200;
    slab.exemption = 400;
    slab.penaltyBase = 36000;
    slab.rebate = 12.345;
    // The minus sign is put before the ten digits, so a negative figure is one character wider
    // than the others.
    slab.surcharge = -5;
    EXPECT_EQ(slab.text(), QStringLiteral("0000001200.00, 0000000400.00, 0000036000.00, 0000000012.35,"
                                          " -0000000005.00"));

    TaxAmountResult empty;
    EXPECT_EQ(empty.text(), QStringLiteral("0000000000, 0000000000, 0000000000, 0000000000, 0000000000,"
                                           " 0000000000, 0000000000, "));
    // Seven figures of ten digits, each followed by a comma and a blank, make 84 characters; the
    // last day adds 11 for 95. Two zero columns stand before the tax.
    EXPECT_EQ(empty.text().size(), 84);
    TaxAmountResult amount;
    // The tax is rounded up, 2.1 to 3, while penalty, rebate and surcharge go to the nearest whole
    // number with ties to even: 2.5 becomes 2 and 3.5 becomes 4.
    amount.tax = 2.1;
    amount.exemption = 0;
    amount.penalty = 2.5;
    amount.rebate = 3.5;
    amount.surcharge = 2.5;
    amount.lastDay = QStringLiteral("14-Aug-2020");
    EXPECT_EQ(amount.text(), QStringLiteral("0000000000, 0000000000, 0000000003, 0000000000, 0000000002,"
                                            " 0000000004, 0000000002, 14-Aug-2020"));
    EXPECT_EQ(amount.text().size(), 95);
}
