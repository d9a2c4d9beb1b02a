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

/// A frame or an upright rule.
Box frame(int left, int top, int width, int height)
{
    Box b = box(left, top, width, height);
    b.stretches = true;
    return b;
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

TEST(BandFitter, AGrownBoxMovesEverythingBelowItsFootAfterTheBlankUnderIt)
{
    // a grows by 300, 100 of them into the blank above b; b lies under it, c beside b, d
    // under b.
    const auto r = BandFitter::fit(1000, {box(0, 0, 1000, 200, 500), box(500, 300, 1000, 200),
                                          box(2000, 300, 500, 200), box(1200, 600, 100, 0)});
    EXPECT_EQ(r.heights[0], 500);
    EXPECT_EQ(r.tops[1], 500);
    EXPECT_EQ(r.tops[2], 500) << "beside what lies under a, it moves with it";
    EXPECT_EQ(r.tops[3], 800);
    EXPECT_EQ(r.sectionHeight, 1200);
}

TEST(BandFitter, TheRowsOfAFormStayLevelWhenAValueGrows)
{
    // Rows of caption (left) and value (right), 300 apart; the first value grows by 300.
    const auto r = BandFitter::fit(1000, {box(0, 0, 900, 200), box(1000, 0, 1000, 200, 500),
                                          box(0, 300, 900, 200), box(1000, 300, 1000, 200),
                                          box(0, 600, 900, 200)});
    EXPECT_EQ(r.tops[0], 0) << "its own caption stays beside it";
    EXPECT_EQ(r.tops[2], 500) << "the caption below moves with its value";
    EXPECT_EQ(r.tops[3], 500);
    EXPECT_EQ(r.tops[4], 800) << "and the rows after it";
    EXPECT_EQ(r.sectionHeight, 1200);
}

TEST(BandFitter, BlankSpaceUnderAGrownBoxTakesItsGrowth)
{
    // A paragraph growing by a line into the blank above the next: nothing moves.
    const auto r = BandFitter::fit(1000, {box(0, 0, 1000, 200, 400), box(1200, 300, 500, 200),
                                          box(0, 600, 1000, 200)});
    EXPECT_EQ(r.heights[0], 400);
    EXPECT_EQ(r.tops[1], 300);
    EXPECT_EQ(r.tops[2], 600);
    EXPECT_EQ(r.sectionHeight, 1000);
}

TEST(BandFitter, TheBandGrowsOnlyByWhatItsBlankFootCannotHold)
{
    const auto r = BandFitter::fit(700, {box(0, 0, 1000, 200), box(0, 300, 1000, 200, 700)});
    EXPECT_EQ(r.tops[1], 300);
    EXPECT_EQ(r.sectionHeight, 1000) << "200 blank under the box, 500 grown";
}

TEST(BandFitter, PushesAddUpDownAChain)
{
    const auto r = BandFitter::fit(900, {box(0, 0, 100, 200, 400), box(0, 300, 100, 200, 500),
                                         box(0, 600, 100, 200)});
    EXPECT_EQ(r.tops[1], 400) << "a grew 200, 100 of them into the blank";
    EXPECT_EQ(r.heights[1], 500);
    EXPECT_EQ(r.tops[2], 900) << "100 from the first box, 200 from the second";
    EXPECT_EQ(r.sectionHeight, 1200);
}

TEST(BandFitter, BoxesGrowingSideBySideMoveWhatIsBelowByTheLargerPush)
{
    const auto r = BandFitter::fit(500, {box(0, 0, 400, 200, 500), box(500, 0, 400, 200, 700),
                                         box(0, 300, 400, 200), box(500, 300, 400, 200)});
    EXPECT_EQ(r.tops[2], 700);
    EXPECT_EQ(r.tops[3], 700);
    EXPECT_EQ(r.sectionHeight, 900);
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

TEST(BandFitter, FramesAndUprightRulesStretchWithWhatGrowsInThem)
{
    // A frame round two texts, the lower growing by 300 with 100 blank under it; an upright
    // rule beside the lower text; a text under the frame.
    const auto r = BandFitter::fit(1200, {frame(0, 0, 2000, 1000), box(100, 100, 1000, 200, 300),
                                          box(100, 700, 1000, 200, 500), frame(1500, 700, 0, 200),
                                          box(0, 1100, 2000, 100)});
    EXPECT_EQ(r.tops[0], 0);
    EXPECT_EQ(r.heights[0], 1200) << "its foot moves with the grown text's";
    EXPECT_EQ(r.heights[1], 300) << "the upper text grows into its own blank";
    EXPECT_EQ(r.tops[2], 700);
    EXPECT_EQ(r.tops[3], 700);
    EXPECT_EQ(r.heights[3], 400) << "the rule's foot moves as the frame's";
    EXPECT_EQ(r.tops[4], 1300);
    EXPECT_EQ(r.sectionHeight, 1400);
}

} // namespace
