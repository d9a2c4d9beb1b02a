// SPDX-License-Identifier: LicenseRef-QEB
// A typed amount is taken only as a plain number its column can store.
#include "app/AmountColumn.h"

#include <gtest/gtest.h>

#include <limits>

namespace qeb::app {
namespace {

struct ReadCase
{
    const char *name;
    int precision, scale;
    const char *typed;
    bool taken;
    double value;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class AmountReads : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(AmountReads, TakeOnlyPlainNumbersTheColumnHolds)
{
    const ReadCase &c = GetParam();
    const std::optional<double> read =
        AmountColumn(c.precision, c.scale).read(QString::fromLatin1(c.typed));
    ASSERT_EQ(read.has_value(), c.taken);
    if (c.taken)
        EXPECT_EQ(*read, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AmountReads,
    ::testing::Values(ReadCase{"whole", 12, 2, "250", true, 250},
                      ReadCase{"decimals_and_blanks", 12, 2, " 250.50 ", true, 250.5},
                      ReadCase{"point_first", 12, 2, ".5", true, 0.5},
                      ReadCase{"negative_is_a_number", 12, 2, "-500", true, -500},
                      ReadCase{"largest", 12, 2, "9999999999.99", true, 9999999999.99},
                      ReadCase{"rounds_past_the_range", 12, 2, "9999999999.995", false, 0},
                      ReadCase{"too_many_digits", 12, 2, "10000000000", false, 0},
                      ReadCase{"twenty_digits", 10, 0, "12345678901234567890", false, 0},
                      ReadCase{"empty", 10, 0, "", false, 0},
                      ReadCase{"letters_after", 10, 0, "12A", false, 0},
                      ReadCase{"grouping", 12, 2, "1,000", false, 0},
                      ReadCase{"exponent", 12, 2, "1e3", false, 0},
                      ReadCase{"not_a_number", 12, 2, "nan", false, 0},
                      ReadCase{"infinity", 12, 2, "inf", false, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AmountColumn, BoxLengthsFollowThePrecision)
{
    EXPECT_EQ(AmountColumn(12, 2).maxLength(), 13);
    EXPECT_EQ(AmountColumn(12, 2).wholeDigits(), 10);
    EXPECT_EQ(AmountColumn(10, 0).maxLength(), 10);
    EXPECT_FALSE(AmountColumn(12, 2).holds(std::numeric_limits<double>::quiet_NaN()));
}

} // namespace
} // namespace qeb::app
