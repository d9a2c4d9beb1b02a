// SPDX-License-Identifier: LicenseRef-QEB
#include "app/AmountInWords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

using namespace qeb::app;

namespace {

// Checks two ways of spelling an amount, amountToWords() with its sub-unit and taxInWords(),
// against tables of exact texts, then the word tables they are built on. Each case struct reaches
// its TEST_P through GetParam(), and its PrintTo() names the amount when a case fails. The
// expected texts hold spellings, capitals and blanks as the functions return them, so tidying a
// literal breaks its test. The two spellers differ in wording and in how they treat amounts out of
// range.
struct AmountCase
{
    double amount;
    const char *words;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of AmountCase;
// without it a failure shows the raw bytes. With std::fixed 2147483647.99 prints as
// 2147483647.990000 and not as 2.14748e+09.
void PrintTo(const AmountCase &c, std::ostream *os)
{
    *os << std::fixed << c.amount;
}

class AmountWords : public ::testing::TestWithParam<AmountCase>
{
};

} // namespace

TEST_P(AmountWords, WithPaisa)
{
    EXPECT_EQ(amountToWords(GetParam().amount, QStringLiteral("Paisa")),
              QString::fromLatin1(GetParam().words));
}

// Groups run by crore, lakh, thousand and hundred: 12345678 splits into 1, 23, 45 and 678. An
// empty group is left out, as in 10000500. Zero has no word, so only " Only" remains with its
// blank, yet 0.75 starts with "And" and no blank. 0.1 + 0.2 is slightly more than 0.3 in a double
// and must still give thirty paisa. 2147483647.99 is the top of the accepted range.
INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountWords,
    ::testing::Values(
        AmountCase{0, " Only"},
        AmountCase{1, "One Only"},
        AmountCase{12, "Tweleve Only"},
        AmountCase{10, "Ten Only"},
        AmountCase{19, "Nineteen Only"},
        AmountCase{20, "Twenty Only"},
        AmountCase{40, "Forty Only"},
        AmountCase{100, "One Hundred Only"},
        AmountCase{999, "Nine Hundred Ninety Nine Only"},
        AmountCase{1000, "One Thousand Only"},
        AmountCase{1005, "One Thousand Five Only"},
        AmountCase{32767, "Thirty Two Thousand Seven Hundred Sixty Seven Only"},
        AmountCase{32768, "Thirty Two Thousand Seven Hundred Sixty Eight Only"},
        AmountCase{150, "One Hundred Fifty Only"},
        AmountCase{112, "One Hundred Tweleve Only"},
        AmountCase{0.75, "And Paisa Seventy Five Only"},
        AmountCase{7.5, "Seven And Paisa Fifty Only"},
        AmountCase{7.05, "Seven And Paisa Five Only"},
        AmountCase{0.1 + 0.2, "And Paisa Thirty Only"},
        AmountCase{1250.5, "One Thousand Two Hundred Fifty And Paisa Fifty Only"},
        AmountCase{100000, "One Lakh Only"},
        AmountCase{100150, "One Lakh One Hundred Fifty Only"},
        AmountCase{100500, "One Lakh Five Hundred Only"},
        AmountCase{112000, "One Lakh Tweleve Thousand Only"},
        AmountCase{1000005, "Ten Lakh Five Only"},
        AmountCase{1234567, "Tweleve Lakh Thirty Four Thousand Five Hundred Sixty Seven Only"},
        AmountCase{10000500, "One Crore Five Hundred Only"},
        AmountCase{12345678.50, "One Crore Twenty Three Lakh Forty Five Thousand Six Hundred"
                                " Seventy Eight And Paisa Fifty Only"},
        AmountCase{12345678.05, "One Crore Twenty Three Lakh Forty Five Thousand Six Hundred"
                                " Seventy Eight And Paisa Five Only"},
        AmountCase{1000000000, "One Hundred Crore Only"},
        AmountCase{2147483647, "Two Hundred Fourteen Crore Seventy Four Lakh Eighty Three"
                               " Thousand Six Hundred Forty Seven Only"},
        AmountCase{2147483647.99, "Two Hundred Fourteen Crore Seventy Four Lakh Eighty Three"
                                  " Thousand Six Hundred Forty Seven And Paisa Ninety Nine"
                                  " Only"}));

TEST(AmountWordsOther, EmptySubUnitAndCounts)
{
    EXPECT_EQ(amountToWords(1250.5, QString()),
              QStringLiteral("One Thousand Two Hundred Fifty And Fifty Only"));
    // A sub-unit of blanks counts as none, so no extra blanks appear between "And" and "Fifty".
    EXPECT_EQ(amountToWords(1250.5, QStringLiteral("   ")),
              QStringLiteral("One Thousand Two Hundred Fifty And Fifty Only"));
    EXPECT_EQ(amountToWords(21, QString()), QStringLiteral("Twenty One Only"));
}

TEST(AmountWordsOther, AmountsThatCannotBeSpeltAreRefused)
{
    EXPECT_THROW(amountToWords(-1, QStringLiteral("Paisa")), std::out_of_range);
    EXPECT_THROW(amountToWords(-1000, QStringLiteral("Paisa")), std::out_of_range);
    // One more than the largest whole amount spelt above, so the limit is tested from both sides.
    EXPECT_THROW(amountToWords(2147483648.0, QStringLiteral("Paisa")), std::out_of_range);
    // This is 112.5 paisa, and a double holds 1.125 exactly, so it is a true half paisa and is
    // refused rather than rounded.
    EXPECT_THROW(amountToWords(1.125, QStringLiteral("Paisa")), std::out_of_range);
    // Converting a double this large to an integer is undefined in C++, so the range has to be
    // checked on the double first.
    EXPECT_THROW(amountToWords(1e300, QStringLiteral("Paisa")), std::out_of_range);
}

TEST(AmountWordsOther, WordTables)
{
    // The table has a word for zero although amountToWords(0) does not use it.
    EXPECT_EQ(getUnitWord(0), QStringLiteral("Zero"));
    EXPECT_EQ(getUnitWord(12), QStringLiteral("Tweleve"));
    // The index is one below the tens digit: 3 gives Forty, not Thirty.
    EXPECT_EQ(getTensWord(3), QStringLiteral("Forty"));
    EXPECT_EQ(getScaleWord(4), QStringLiteral("Lakh"));
    EXPECT_EQ(getTwoDigitWords(30), QStringLiteral("Thirty"));
    EXPECT_EQ(getTwoDigitWords(99), QStringLiteral("Ninety Nine"));
    // 99 is the last value that fits two digits; 100 throws instead of reading past the tables.
    EXPECT_THROW(getTwoDigitWords(100), std::out_of_range);
}

namespace {

struct TaxCase
{
    double amount;
    const char *words;
};

// Same purpose as the overload for AmountCase; each struct needs its own.
void PrintTo(const TaxCase &c, std::ostream *os)
{
    *os << std::fixed << c.amount;
}

class TaxWords : public ::testing::TestWithParam<TaxCase>
{
};

} // namespace

TEST_P(TaxWords, KeepTheirBlanks)
{
    EXPECT_EQ(taxInWords(GetParam().amount), QString::fromLatin1(GetParam().words));
}

// Blanks vary with the size: 1234 starts with one, 100000 does not, and round amounts end in two.
// There is no crore, so 12345678 is 123 lakh, 45 thousand and 678. Nothing is refused: -5 gives
// two blanks where amountToWords() would throw, so a caller gets no error to catch.
INSTANTIATE_TEST_SUITE_P(
    Amounts, TaxWords,
    ::testing::Values(TaxCase{0, "Zero   "}, TaxCase{12, " Twelve"}, TaxCase{40, " Forty  "},
                      TaxCase{440, " Four Hundred Forty  "},
                      TaxCase{1234, " One Thousand Two Hundred Thirty Four"},
                      TaxCase{21000, " Twenty One Thousand  "},
                      TaxCase{30000, " Thirty  thousand  "}, TaxCase{100000, "One Lakh  "},
                      TaxCase{2000000, "Twenty  Lakh  "},
                      TaxCase{2505000, "Twenty Five Lakh Five Thousand  "},
                      TaxCase{9999999, "Ninety Nine Lakh Ninety Nine Thousand Nine Hundred"
                                       " Ninety Nine"},
                      TaxCase{12345678, " One Hundred Twenty Three Lakh Forty Five Thousand Six"
                                        " Hundred Seventy Eight"},
                      TaxCase{10000000, " One Hundred Lakh  "}, TaxCase{78, " Seventy Eight"},
                      TaxCase{19.6, " "}, TaxCase{-5, "  "}));

TEST(TaxWordTables, EdgesOfTheTables)
{
    EXPECT_EQ(taxUnitWord(0), QStringLiteral(" "));
    EXPECT_EQ(taxUnitWord(19), QStringLiteral("Nineteen"));
    // The argument may have a fraction: 2.5 finds the word of 2.
    EXPECT_EQ(taxUnitWord(2.5), QStringLiteral("Two"));
    // Between 19 and 20 no word is found and the text is empty, while 0 and 20 give a single
    // blank.
    EXPECT_EQ(taxUnitWord(19.5), QString());
    EXPECT_EQ(taxUnitWord(20), QStringLiteral(" "));
    // Takes the tens value itself, 90, unlike getTensWord(), which takes an index.
    EXPECT_EQ(taxTensWord(90), QStringLiteral("Ninety"));
    EXPECT_EQ(taxTensWord(15), QString());
    EXPECT_EQ(taxTensWord(100), QStringLiteral("And"));
}
