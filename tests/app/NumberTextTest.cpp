// SPDX-License-Identifier: LicenseRef-QEB
#include "app/NumberText.h"

#include <gtest/gtest.h>

using namespace qeb::app;

TEST(NumberText, LeadingNumberReadsWhatATextStartsWith)
{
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
