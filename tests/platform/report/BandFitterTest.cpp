// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/BandFitter.h"

#include <gtest/gtest.h>

using qeb::report::BandFitter;
using Box = BandFitter::Box;

namespace {

Box box(int left, int top, int width, int height, int needed = 0)
{
    return Box{left, top, width, height, needed > 0, true, needed};
}

TEST(BandFitter, NothingGrowsNothingMoves)
{
    const auto r = BandFitter::fit(500, {box(0, 0, 100, 200), box(0, 250, 100, 200)});
    EXPECT_EQ(r.tops, (std::vector<int>{0, 250}));
    EXPECT_EQ(r.heights, (std::vector<int>{200, 200}));
    EXPECT_EQ(r.sectionHeight, 500);
}

TEST(BandFitter, TextThatFitsDoesNotShrinkOrPush)
{
    const auto r = BandFitter::fit(500, {box(0, 0, 100, 200, 150), box(0, 250, 100, 200)});
    EXPECT_EQ(r.heights[0], 200);
    EXPECT_EQ(r.tops[1], 250);
    EXPECT_EQ(r.sectionHeight, 500);
}

TEST(BandFitter, GrowingBoxPushesWhatLiesBelowItAndTheSection)
{
    // a grows by 300; b lies under it, c beside it, d under b.
    const auto r = BandFitter::fit(1000, {box(0, 0, 1000, 200, 500), box(500, 300, 1000, 200),
                                          box(2000, 300, 500, 200), box(1200, 600, 100, 0)});
    EXPECT_EQ(r.heights[0], 500);
    EXPECT_EQ(r.tops[1], 600);
    EXPECT_EQ(r.tops[2], 300) << "side by side keeps its place";
    EXPECT_EQ(r.tops[3], 900) << "pushed through b, which shares its width";
    EXPECT_EQ(r.sectionHeight, 1300);
}

TEST(BandFitter, AValueThatPushesAllKeepsTheRowsOfAFormLevel)
{
    // Rows of caption (left) and value (right); the first value grows by 300 and pushes all.
    Box value = box(1000, 0, 1000, 200, 500);
    value.pushesAll = true;
    const auto r = BandFitter::fit(1000, {box(0, 0, 900, 200), value, box(0, 300, 900, 200),
                                          box(1000, 300, 1000, 200), box(0, 600, 900, 200)});
    EXPECT_EQ(r.tops[0], 0) << "its own caption stays beside it";
    EXPECT_EQ(r.tops[2], 600) << "the caption below moves with its value";
    EXPECT_EQ(r.tops[3], 600);
    EXPECT_EQ(r.tops[4], 900) << "and the rows after it";
    EXPECT_EQ(r.sectionHeight, 1300);
}

TEST(BandFitter, PushesAddUpDownAChain)
{
    const auto r = BandFitter::fit(900, {box(0, 0, 100, 200, 400), box(0, 300, 100, 200, 500),
                                         box(0, 600, 100, 200)});
    EXPECT_EQ(r.tops[1], 500);
    EXPECT_EQ(r.heights[1], 500);
    EXPECT_EQ(r.tops[2], 1100) << "200 from the first box, 300 from the second";
    EXPECT_EQ(r.sectionHeight, 1400);
}

TEST(BandFitter, OverlappingBoxIsNotPushed)
{
    // b starts inside a: both print where they stand.
    const auto r = BandFitter::fit(600, {box(0, 0, 1000, 300, 600), box(100, 100, 100, 100)});
    EXPECT_EQ(r.tops[1], 100);
}

TEST(BandFitter, ABoxReachingUpIntoTheFootByLessThanAPointStandsBelowIt)
{
    // Rows of boxes a few twips into each other, as designs leave them: c lies under b.
    const auto r = BandFitter::fit(1000, {box(0, 0, 1000, 435, 800), box(100, 432, 500, 200),
                                          box(100, 400, 500, 100)});
    EXPECT_EQ(r.tops[1], 797) << "pushed by the 365 twips a grew";
    EXPECT_EQ(r.tops[2], 400) << "starting well inside a, it prints where it stands";
}

TEST(BandFitter, HiddenBoxNeitherGrowsNorPushes)
{
    Box hidden = box(0, 0, 100, 200, 900);
    hidden.visible = false;
    const auto r = BandFitter::fit(500, {hidden, box(0, 300, 100, 100)});
    EXPECT_EQ(r.tops[1], 300);
    EXPECT_EQ(r.sectionHeight, 500);
}

TEST(BandFitter, RuleUnderAGrowingHeadingMovesWithIt)
{
    const auto r = BandFitter::fit(800, {box(0, 300, 6000, 0), box(0, 0, 6000, 300, 600)});
    EXPECT_EQ(r.tops[0], 600);
}

} // namespace
