// SPDX-License-Identifier: LicenseRef-QEB
#include "app/NumberText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qeb::app;

// Checks three number helpers against tables of inputs and expected results: a lenient reader of
// leading numbers, a rounding to even, and a strict reader that returns a whole number or throws.
// "12A" shows the contrast: leadingNumber gives 12, wholeNumber refuses it.
TEST(NumberText, LeadingNumberReadsWhatATextStartsWith)
{
    // Spaces are skipped even inside a number, so "1 200" is 1200 and "- 5" is -5. Reading stops
    // at the first character that cannot continue it: "1e3" and "1,000" both give 1. With no
    // leading number the result is 0.
    const struct
    {
        const char *text;
        double value;
    } cases[] = {{"370", 370},     {"37.5", 37.5}, {" 37.5/-", 37.5}, {"1 200", 1200},
                 {"12A", 12},      {"-3.25", -3.25}, {"+4", 4},      {"1.2.3", 1.2},
                 {"", 0},          {".", 0},       {"Rs 5", 0},     {"5.", 5},
                 {".5", 0.5},      {"0040", 40},   {"  7.5", 7.5},   {"8 OR 1=1", 8},
                 {"abc", 0},       {"-3", -3},     {"- 5", -5},      {" 1 2", 12},
                 {"12.5 rupees", 12.5}, {"1e3", 1}, {"--5", 0},      {"5-3", 5},
                 {"1,000", 1}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberText, HalvesRoundToTheEvenNeighbour)
{
    // Ties go to the even side: 76.5 falls to 76 while 77.5 rises to 78.
    const struct
    {
        double value;
        double rounded;
    } cases[] = {{77.5, 78}, {76.5, 76}, {0.5, 0},     {1.5, 2},    {-2.5, -2},
                 {77.4, 77}, {77.6, 78}, {40, 40},     {37.5 + 40, 78},
                 {0.1 + 0.2 + 76.2, 76}};
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(NumberText, WholeNumberRoundsAShownAmountHalfToEven)
{
    // Only an exact half is a tie: "1250.50" stays at 1250, but "1250.51" becomes 1251.
    const struct
    {
        const char *text;
        qint32 whole;
    } cases[] = {{"1250.50", 1250}, {"1251.50", 1252}, {"1250.5", 1250}, {"1250.51", 1251},
                 {"1250.49", 1250}, {" 990 ", 990},    {"0.5", 0},       {"-2.5", -2},
                 {"2147483647", 2147483647}};
    for (const auto &c : cases)
        EXPECT_EQ(wholeNumber(QString::fromLatin1(c.text)), c.whole) << c.text;
}

TEST(NumberText, WholeNumberRefusesWhatIsNoAmount)
{
    // Blank text is an error here, not 0. The overflow cases lie one past each end of qint32.
    const struct
    {
        const char *text;
        const char *error;
    } cases[] = {{"", "Type mismatch"},          {"  ", "Type mismatch"},
                 {"12A", "Type mismatch"},       {"Rs 5", "Type mismatch"},
                 {"inf", "Type mismatch"},       {"2147483648", "Overflow"},
                 {"-2147483649", "Overflow"}};
    for (const auto &c : cases) {
        try {
            wholeNumber(QString::fromLatin1(c.text));
            // Without this, a call that returned normally would pass unnoticed.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error &e) {
            EXPECT_STREQ(e.what(), c.error) << c.text;
        }
    }
}
