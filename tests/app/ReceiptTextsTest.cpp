// SPDX-License-Identifier: LicenseRef-QEB
// Which two licence books could print one receipt text ("book number" +
// "number without leading zeros").
#include "app/ReceiptBookAllotmentService.h"

#include <gtest/gtest.h>

namespace qeb::app {
namespace {

struct TextsCase
{
    const char *name;
    const char *a;
    qint64 aStart, aEnd;
    const char *b;
    qint64 bStart, bEnd;
    bool collide;
};

void PrintTo(const TextsCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReceiptTexts : public ::testing::TestWithParam<TextsCase>
{
};

TEST_P(ReceiptTexts, CollideOnlyWhenOneBookCanPrintAnotherBooksText)
{
    const TextsCase &c = GetParam();
    const QString a = QString::fromLatin1(c.a);
    const QString b = QString::fromLatin1(c.b);
    EXPECT_EQ(ReceiptBookAllotmentService::plainTextsCanCollide(a, c.aStart, c.aEnd, b,
                                                                c.bStart, c.bEnd),
              c.collide);
    // The order of the two books does not matter.
    EXPECT_EQ(ReceiptBookAllotmentService::plainTextsCanCollide(b, c.bStart, c.bEnd, a,
                                                                c.aStart, c.aEnd),
              c.collide);
}

INSTANTIATE_TEST_SUITE_P(
    Books, ReceiptTexts,
    ::testing::Values(
        // A1 42 and A 142 both print "A142".
        TextsCase{"A1_and_A_meet_at_A142", "A1", 1, 100, "A", 100, 200, true},
        TextsCase{"one_number_each", "A1", 42, 42, "A", 142, 142, true},
        TextsCase{"A_below_the_A1_texts", "A1", 1, 100, "A", 1, 9, false},
        // A10 + 1 = A1 + 01, and no number starts with a zero.
        TextsCase{"A1_and_A10_never", "A1", 1, 99999, "A10", 1, 99999, false},
        // Two added digits: A + 1234 = A12 + 34.
        TextsCase{"two_digits_longer", "A", 1000, 2000, "A12", 34, 34, true},
        TextsCase{"two_digits_longer_apart", "A", 1000, 1200, "A12", 34, 34, false},
        TextsCase{"zero_after_the_prefix", "A", 1, 1000, "A0", 1, 99, false},
        TextsCase{"letters_after_the_prefix", "A", 1, 1000, "AB", 1, 99, false},
        TextsCase{"no_common_prefix", "B1", 1, 1000, "C", 1, 99999, false},
        TextsCase{"same_length_books", "A1", 1, 1000, "A2", 1, 1000, false},
        // A zero of the longer book: A1 + 0 = A + 10.
        TextsCase{"zero_number", "A1", 0, 0, "A", 10, 10, true},
        TextsCase{"wide_ranges", "X9", 1, 9999999999, "X", 1, 9999999999, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qeb::app
