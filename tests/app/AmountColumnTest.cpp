// SPDX-License-Identifier: LicenseRef-QEB
// A typed amount is taken only as a plain amount its column stores as typed.
#include "app/AmountColumn.h"

#include <gtest/gtest.h>

#include <limits>

namespace qeb::app {
namespace {

using Least = AmountColumn::Least;

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores. A refused text carries 0 as its value, which is not
// compared.
struct ReadCase
{
    const char *name;
    int precision, scale;
    const char *typed;
    Least least;
    bool taken;
    double value;
};

// gtest finds this function through the namespace of ReadCase and prints the case's name in its
// messages instead of the bytes of the struct. It has to stay in the same namespace as the type.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class AmountReads : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(AmountReads, TakeOnlyPlainAmountsTheColumnStoresAsTyped)
{
    const ReadCase &c = GetParam();
    const std::optional<double> read =
        AmountColumn(c.precision, c.scale).read(QString::fromLatin1(c.typed), c.least);
    ASSERT_EQ(read.has_value(), c.taken);
    if (c.taken) {
        // The comparison is exact, without a tolerance: the amount read must be the very double
        // that the literal in the table stands for.
        EXPECT_EQ(*read, c.value);
    }
}

constexpr Least kZero = Least::Zero;
constexpr Least kAbove = Least::AboveZero;

// Precision counts all digits and scale those after the point, so 12 and 2 leave 10 before it:
// 9999999999.99 is the largest amount taken, and 10000000000 has one digit too many. Decimals past
// the scale are accepted only as zeros: 12.5000 is still 12.5, while 12.345 would be changed by
// storing it.
INSTANTIATE_TEST_SUITE_P(
    Texts, AmountReads,
    ::testing::Values(ReadCase{"whole", 12, 2, "250", kAbove, true, 250},
                      ReadCase{"decimals_and_blanks", 12, 2, " 250.50 ", kAbove, true, 250.5},
                      ReadCase{"point_first", 12, 2, ".5", kAbove, true, 0.5},
                      ReadCase{"point_last", 10, 0, "75.", kZero, true, 75},
                      ReadCase{"zeros_past_the_scale", 12, 2, "12.5000", kAbove, true, 12.5},
                      ReadCase{"whole_column_zero_decimals", 10, 0, "500.00", kZero, true, 500},
                      // The column would keep 0.00 or 12.35: neither is what was typed.
                      ReadCase{"rounds_to_zero", 12, 2, "0.004", kAbove, false, 0},
                      ReadCase{"rounds_to_zero_may_be_zero", 12, 2, "0.004", kZero, false, 0},
                      ReadCase{"a_decimal_too_many", 12, 2, "12.345", kAbove, false, 0},
                      ReadCase{"paise_in_whole_rupees", 10, 0, "0.5", kZero, false, 0},
                      ReadCase{"zero_above_zero", 12, 2, "0", kAbove, false, 0},
                      ReadCase{"zero_may_be_zero", 10, 0, "0", kZero, true, 0},
                      ReadCase{"negative", 12, 2, "-5000", kZero, false, 0},
                      ReadCase{"plus_sign", 12, 2, "+5", kAbove, false, 0},
                      ReadCase{"largest", 12, 2, "9999999999.99", kAbove, true, 9999999999.99},
                      ReadCase{"too_many_digits", 12, 2, "10000000000", kAbove, false, 0},
                      ReadCase{"twenty_digits", 10, 0, "12345678901234567890", kZero, false, 0},
                      ReadCase{"empty", 10, 0, "", kZero, false, 0},
                      ReadCase{"letters_after", 10, 0, "12A", kZero, false, 0},
                      ReadCase{"letters", 12, 2, "abc", kAbove, false, 0},
                      ReadCase{"grouping", 12, 2, "1,000", kAbove, false, 0},
                      ReadCase{"exponent", 12, 2, "1e3", kAbove, false, 0},
                      ReadCase{"not_a_number", 12, 2, "NaN", kZero, false, 0},
                      ReadCase{"infinity", 12, 2, "Infinity", kZero, false, 0},
                      ReadCase{"two_points", 12, 2, "1.2.3", kAbove, false, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AmountColumn, ComputedAmountsAreJudgedAsTheColumnStoresThem)
{
    const AmountColumn column(12, 2);
    EXPECT_FALSE(column.holds(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(column.holds(std::numeric_limits<double>::infinity(), Least::Zero));
    // The sum is a little more than 0.3 in binary and would have too many decimals as a typed
    // text. A computed amount is rounded to the scale first and is held as 0.30.
    EXPECT_TRUE(column.holds(0.1 + 0.2, Least::AboveZero));
    // Rounded to two decimals this is 0.00, which is not above zero.
    EXPECT_FALSE(column.holds(0.004, Least::AboveZero));
    EXPECT_TRUE(column.holds(0, Least::Zero));
    // Rounding would bring this to zero, which Least::Zero allows, yet an amount below zero is
    // refused all the same.
    EXPECT_FALSE(column.holds(-0.001, Least::Zero));
    EXPECT_FALSE(column.holds(1e10, Least::Zero));
    EXPECT_EQ(column.rounded(0.1 + 0.2), 0.3);
}

TEST(AmountColumn, BoxLengthsAndRefusalsFollowTheColumn)
{
    // Twelve digits and the point make 13 characters. A column without decimals needs no room for
    // a point, so precision 10 gives a length of 10.
    EXPECT_EQ(AmountColumn(12, 2).maxLength(), 13);
    EXPECT_EQ(AmountColumn(12, 2).wholeDigits(), 10);
    EXPECT_EQ(AmountColumn(10, 0).maxLength(), 10);
    // The wording follows both the scale and the least amount: with decimals it names the digits
    // on either side of the point, without them it asks for a whole number.
    EXPECT_EQ(AmountColumn(12, 2).refusal(QStringLiteral("Amount"), Least::AboveZero),
              QStringLiteral("Amount must be a number above 0, of at most 10 digits before the"
                             " point and 2 after it."));
    EXPECT_EQ(AmountColumn(10, 0).refusal(QStringLiteral("Fee Amount"), Least::Zero),
              QStringLiteral("Fee Amount must be a whole number of 0 or more, of at most 10"
                             " digits."));
}

} // namespace
} // namespace qeb::app
