// SPDX-License-Identifier: LicenseRef-QEB
// Which two receipt books could give one receipt text ("book number" + "number in the
// book's width").
#include "app/ReceiptBookAllotmentService.h"

#include <gtest/gtest.h>

namespace qeb::app {
namespace {

using Range = ReceiptBookAllotmentService::BookRange;

struct TextsCase
{
    const char *name;
    const char *a;
    qint64 aStart, aEnd;
    int aWidth;
    const char *b;
    qint64 bStart, bEnd;
    int bWidth;
    bool collide;
};

void PrintTo(const TextsCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReceiptTexts : public ::testing::TestWithParam<TextsCase>
{
};

TEST_P(ReceiptTexts, CollideOnlyWhenOneBookCanGiveAnotherBooksText)
{
    const TextsCase &c = GetParam();
    const Range a{QString::fromLatin1(c.a), c.aStart, c.aEnd, c.aWidth};
    const Range b{QString::fromLatin1(c.b), c.bStart, c.bEnd, c.bWidth};
    EXPECT_EQ(ReceiptBookAllotmentService::receiptTextsCanCollide(a, b), c.collide);
    // The order of the two books does not matter.
    EXPECT_EQ(ReceiptBookAllotmentService::receiptTextsCanCollide(b, a), c.collide);
}

INSTANTIATE_TEST_SUITE_P(
    Books, ReceiptTexts,
    ::testing::Values(
        // CB02 0001..0100 gives CB020042; so do CB020 001..099 and CB0 20001..20999.
        TextsCase{"longer_book_meets", "CB02", 1, 100, 4, "CB020", 1, 99, 3, true},
        TextsCase{"shorter_book_meets", "CB02", 1, 100, 4, "CB0", 20001, 20999, 5, true},
        TextsCase{"shorter_book_one_number", "CB02", 42, 42, 4, "CB0", 20042, 20042, 5, true},
        TextsCase{"shorter_book_below", "CB02", 1, 100, 4, "CB0", 20101, 29999, 5, false},
        // CB020 01..99 gives 7-character texts, CB02 8-character ones.
        TextsCase{"longer_book_other_width", "CB02", 1, 100, 4, "CB020", 1, 99, 2, false},
        // Same prefix, other lengths of text: CB0201..CB0299 never equal an 8-character text.
        TextsCase{"texts_of_other_lengths", "CB02", 1, 100, 4, "CB0", 201, 299, 3, false},
        // A zero after the shorter number is a digit of its numbers too: A + 0012 = A0 + 012.
        TextsCase{"zero_after_the_prefix", "A", 1, 9999, 4, "A0", 1, 999, 3, true},
        TextsCase{"letters_after_the_prefix", "A", 1, 99999, 5, "AB", 1, 999, 3, false},
        TextsCase{"no_common_prefix", "B1", 1, 1000, 4, "C", 1, 99999, 5, false},
        TextsCase{"same_length_books", "A1", 1, 1000, 4, "A2", 1, 1000, 4, false},
        TextsCase{"wide_ranges", "X9", 1, 999999999, 9, "X", 1, 9999999999, 10, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qeb::app
