// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/Paginator.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

using qeb::report::Paginator;
using Band = Paginator::Band;

namespace {

std::vector<Band> rows(int count, int height)
{
    return std::vector<Band>(size_t(count), Band{height, false, false, false});
}

std::vector<size_t> bandsPerPage(const std::vector<Paginator::Page> &pages)
{
    std::vector<size_t> counts;
    for (const auto &page : pages)
        counts.push_back(page.bands.size());
    return counts;
}

struct FlowCase
{
    const char *label;
    int rowCount;
    int rowHeight;
    std::vector<size_t> expected;
};

class PaginatorFlowTest : public ::testing::TestWithParam<FlowCase>
{
};

// Body 1000..2000 with a 200 page header: 800 twips of rows per page.
TEST_P(PaginatorFlowTest, FillsPagesInOrder)
{
    const FlowCase &c = GetParam();
    const auto pages = Paginator(1000, 2000, 200).paginate(rows(c.rowCount, c.rowHeight), false);
    EXPECT_EQ(bandsPerPage(pages), c.expected);
    for (const auto &page : pages)
        EXPECT_EQ(page.pageHeaderTop, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaginatorFlowTest,
    ::testing::Values(FlowCase{"NoRowsStillOnePage", 0, 100, {0}},
                      FlowCase{"ExactlyFull", 8, 100, {8}},
                      FlowCase{"OneOver", 9, 100, {8, 1}},
                      FlowCase{"ThreePages", 20, 100, {8, 8, 4}},
                      FlowCase{"TallerThanPageGetsOwnPage", 2, 900, {1, 1}}),
    [](const auto &info) { return std::string(info.param.label); });

std::vector<std::vector<int>> bandIndexesPerPage(const std::vector<Paginator::Page> &pages)
{
    std::vector<std::vector<int>> indexes;
    for (const auto &page : pages) {
        indexes.emplace_back();
        for (const auto &placement : page.bands)
            indexes.back().push_back(placement.band);
    }
    return indexes;
}

Band blank(int height)
{
    Band b{height, false, false, false};
    b.printsNothing = true;
    return b;
}

struct BlankCase
{
    const char *label;
    std::vector<Band> bands;
    bool firstIsReportHeader;
    std::vector<std::vector<int>> expected;
};

class PaginatorBlankBandTest : public ::testing::TestWithParam<BlankCase>
{
};

// A band that prints nothing is blank space: it neither counts as a page's content nor starts a
// page. Body 1000..2000 with a 200 page header: 800 twips of bands per page.
TEST_P(PaginatorBlankBandTest, NeitherCountsAsContentNorStartsAPage)
{
    const BlankCase &c = GetParam();
    const auto pages = Paginator(1000, 2000, 200).paginate(c.bands, c.firstIsReportHeader);
    EXPECT_EQ(bandIndexesPerPage(pages), c.expected);
}

Band breakingAfter(Band band)
{
    band.breakAfter = true;
    return band;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaginatorBlankBandTest,
    ::testing::Values(
        // An empty report header leaves page 1 to the certificate that fills it.
        BlankCase{"EmptyReportHeaderIsNoContent", {blank(0), Band{800, false, false, false}},
                  true, {{0, 1}}},
        BlankCase{"EmptyReportHeaderIsNoTitlePage",
                  {breakingAfter(blank(0)), Band{300, false, false, false}}, true, {{0, 1}}},
        // An empty report footer with no room left is left out, not put on a page of its own.
        BlankCase{"EmptyFooterWithoutRoomIsLeftOut", {Band{800, false, false, false}, blank(15)},
                  false, {{0}}},
        BlankCase{"EmptyBandThatFitsKeepsItsRoom",
                  {Band{300, false, false, false}, blank(300), Band{300, false, false, false}},
                  false, {{0, 1}, {2}}},
        BlankCase{"EmptyBandWithoutRoomTakesTheRestOfThePage",
                  {Band{500, false, false, false}, blank(400), Band{100, false, false, false}},
                  false, {{0}, {2}}},
        BlankCase{"BreakAfterAnEmptyBandStillBreaks",
                  {Band{100, false, false, false}, breakingAfter(blank(50)),
                   Band{100, false, false, false}},
                  false, {{0, 1}, {2}}}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(Paginator, BandsFollowThePageHeader)
{
    const auto pages = Paginator(1000, 2000, 200).paginate(rows(9, 100), false);
    EXPECT_EQ(pages[0].bands[0].top, 1200);
    EXPECT_EQ(pages[0].bands[1].top, 1300);
    EXPECT_EQ(pages[1].bands[0].band, 8);
    EXPECT_EQ(pages[1].bands[0].top, 1200);
}

TEST(Paginator, ReportHeaderPrecedesThePageHeaderOnPageOne)
{
    std::vector<Band> bands = rows(3, 100);
    bands[0].height = 300;
    const auto pages = Paginator(1000, 2000, 200).paginate(bands, true);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].bands[0].top, 1000);
    EXPECT_EQ(pages[0].pageHeaderTop, 1300);
    EXPECT_EQ(pages[0].bands[1].top, 1500);
}

TEST(Paginator, ReportHeaderBreakingAfterIsATitlePage)
{
    std::vector<Band> bands = rows(3, 100);
    bands[0].breakAfter = true;
    const auto pages = Paginator(1000, 2000, 200).paginate(bands, true);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].pageHeaderTop, -1);
    EXPECT_EQ(pages[1].pageHeaderTop, 1000);
    EXPECT_EQ(pages[1].bands.size(), 2u);
}

TEST(Paginator, ForcedBreaksStartNewPagesButNoBlankOnes)
{
    std::vector<Band> bands = rows(4, 100);
    bands[0].breakBefore = true; // first on the page already: no blank page
    bands[1].breakAfter = true;
    bands[3].breakAfter = true; // last band: no trailing blank page
    const auto pages = Paginator(1000, 2000, 200).paginate(bands, false);
    EXPECT_EQ(bandsPerPage(pages), (std::vector<size_t>{2, 2}));
}

TEST(Paginator, GroupHeaderIsNotLeftAloneAtTheFootOfAPage)
{
    std::vector<Band> bands = rows(9, 100);
    bands[7].keepWithNext = true; // would be the last band of page one
    const auto pages = Paginator(1000, 2000, 200).paginate(bands, false);
    EXPECT_EQ(bandsPerPage(pages), (std::vector<size_t>{7, 2}));
}

// What one page holds of a band: its index, where on the page it starts, and the part of it.
struct Piece
{
    int band;
    int top;
    int from;
    int to;

    bool operator==(const Piece &) const = default;
};

void PrintTo(const Piece &p, std::ostream *os)
{
    *os << "band " << p.band << " at " << p.top << " [" << p.from << ", "
        << (p.to == std::numeric_limits<int>::max() ? std::string("end") : std::to_string(p.to))
        << ')';
}

constexpr int kEnd = std::numeric_limits<int>::max();

std::vector<std::vector<Piece>> piecesPerPage(const std::vector<Paginator::Page> &pages)
{
    std::vector<std::vector<Piece>> pieces;
    for (const auto &page : pages) {
        pieces.emplace_back();
        for (const auto &p : page.bands)
            pieces.back().push_back({p.band, p.top, p.from, p.to});
    }
    return pieces;
}

Band cutAt(int height, std::vector<Paginator::Split> splits,
          int printedHeight = std::numeric_limits<int>::max())
{
    Band band{height, false, false, false};
    band.splits = std::move(splits);
    band.printedHeight = printedHeight;
    return band;
}

struct SplitCase
{
    const char *label;
    std::vector<Band> bands;
    std::vector<std::vector<Piece>> expected;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << c.label;
}

class PaginatorSplitTest : public ::testing::TestWithParam<SplitCase>
{
};

// A band taller than what a page holds goes on the next pages, cut between its rows: each page
// takes the rows that fit its body whole. Body 1000..2000 with a 200 page header: 800 twips of
// bands per page, from 1200.
TEST_P(PaginatorSplitTest, WhatDoesNotFitThePageGoesOnTheNext)
{
    const SplitCase &c = GetParam();
    const auto pages = Paginator(1000, 2000, 200).paginate(c.bands, false);
    EXPECT_EQ(piecesPerPage(pages), c.expected);
    for (const auto &page : pages)
        EXPECT_EQ(page.pageHeaderTop, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaginatorSplitTest,
    ::testing::Values(
        SplitCase{"RowsThatFitStayAndTheRestFollows",
                  {cutAt(1500, {{300, 300}, {600, 600}, {900, 900}, {1200, 1200}, {1400, 1400}})},
                  {{{0, 1200, 0, 600}}, {{0, 1200, 600, 1200}}, {{0, 1200, 1200, kEnd}}}},
        // The row above a cut reaches past it (rows of a design overlap a little): that cut
        // is taken only where the row fits too.
        SplitCase{"ARowReachingPastTheCutMustFitToo",
                  {cutAt(1000, {{700, 700}, {780, 810}})},
                  {{{0, 1200, 0, 700}}, {{0, 1200, 700, kEnd}}}},
        // After other bands it starts on a page of its own, and what follows it goes on after
        // its last rows.
        SplitCase{"StartsOnAFreshPageAndIsFollowed",
                  {Band{300, false, false, false},
                   cutAt(1000, {{400, 400}, {700, 700}, {850, 850}}), Band{100, false, false, false}},
                  {{{0, 1200, 0, kEnd}},
                   {{1, 1200, 0, 700}},
                   {{1, 1200, 700, kEnd}, {2, 1500, 0, kEnd}}}},
        // A first row taller than a page has a page of its own; the rows after it go on.
        SplitCase{"ARowTallerThanAPageHasAPageOfItsOwn",
                  {cutAt(1200, {{900, 900}, {1000, 1000}})},
                  {{{0, 1200, 0, 900}}, {{0, 1200, 900, kEnd}}}},
        // Nowhere to cut: the band takes a page of its own, whole.
        SplitCase{"WithoutCutsItStaysWhole",
                  {Band{300, false, false, false}, cutAt(900, {})},
                  {{{0, 1200, 0, kEnd}}, {{1, 1200, 0, kEnd}}}},
        // What it prints fits the page, the blank at its foot does not: that blank is no
        // reason to cut it, and what follows starts the next page.
        SplitCase{"ABlankFootIsNoReasonToCut",
                  {cutAt(1000, {{300, 300}, {600, 700}}, 750), Band{100, false, false, false}},
                  {{{0, 1200, 0, kEnd}}, {{1, 1200, 0, kEnd}}}},
        SplitCase{"WhatPrintsPastThePageIsCutStill",
                  {cutAt(1000, {{300, 300}, {600, 700}, {750, 750}}, 850)},
                  {{{0, 1200, 0, 600}}, {{0, 1200, 600, kEnd}}}},
        // A group header kept with its first row stays with a row that is cut: the header moves
        // to a new page, and the band goes on under it there.
        SplitCase{"AHeaderKeptWithItStaysAboveIt",
                  {Band{300, false, false, false}, Band{100, false, false, true},
                   cutAt(1000, {{400, 400}, {700, 700}, {850, 850}})},
                  {{{0, 1200, 0, kEnd}},
                   {{1, 1200, 0, kEnd}, {2, 1300, 0, 700}},
                   {{2, 1200, 700, kEnd}}}},
        // Where its first row does not fit under the header, the band starts the next page.
        SplitCase{"ARowThatDoesNotFitUnderTheHeaderStartsTheNextPage",
                  {Band{100, false, false, true}, cutAt(1500, {{750, 750}, {1200, 1200}})},
                  {{{0, 1200, 0, kEnd}}, {{1, 1200, 0, 750}}, {{1, 1200, 750, kEnd}}}},
        // Its closing lines stay together: the cut before its last row would leave that row
        // alone on the next page (a signature without its date), so the row above goes on too.
        SplitCase{"ItsLastRowGoesOnWithTheRowAboveIt",
                  {cutAt(1000, {{300, 300}, {700, 700}})},
                  {{{0, 1200, 0, 300}}, {{0, 1200, 300, kEnd}}}},
        // Where the last row alone fits no page with the row above it, it goes on alone.
        SplitCase{"ALastRowThatCannotGoOnWithAnotherGoesOnAlone",
                  {cutAt(1400, {{700, 700}})},
                  {{{0, 1200, 0, 700}}, {{0, 1200, 700, kEnd}}}},
        // Nor does the row above go on with it where the two do not fit a page together: that
        // would only leave a page holding the first row alone and the last one alone after all.
        SplitCase{"TheRowAboveStaysWhereBothWouldNotFitThePageAfter",
                  {cutAt(1300, {{100, 100}, {800, 800}})},
                  {{{0, 1200, 0, 800}}, {{0, 1200, 800, kEnd}}}},
        // A band that fits a page whole is never cut.
        SplitCase{"ABandThatFitsAPageMovesWhole",
                  {Band{500, false, false, false}, cutAt(800, {{400, 400}})},
                  {{{0, 1200, 0, kEnd}}, {{1, 1200, 0, kEnd}}}}),
    [](const auto &info) { return std::string(info.param.label); });

// The rest of a band that overflows the page's body by little stays on the page, which prints
// shrunk (the page footer that much lower): as far as the band's least scale allows, here 0.9
// of a body of 1000 twips, 111 twips. Past that it is cut as any band.
TEST(Paginator, ABandOverflowingByLittlePrintsWholeOnAShrunkPage)
{
    const std::vector<Paginator::Split> splits{{300, 300}, {600, 600}, {800, 800}};
    struct
    {
        int height;
        double leastScale;
        std::vector<std::vector<Piece>> pieces;
        std::vector<int> overflow;
    } const cases[] = {
        // What follows starts the next page.
        {900, 0.9, {{{0, 1200, 0, kEnd}}, {{1, 1200, 0, kEnd}}}, {100, 0}},
        {911, 0.9, {{{0, 1200, 0, kEnd}}, {{1, 1200, 0, kEnd}}}, {111, 0}},
        {950, 0.9, {{{0, 1200, 0, 600}}, {{0, 1200, 600, kEnd}, {1, 1550, 0, kEnd}}}, {0, 0}},
        {900, 1.0, {{{0, 1200, 0, 600}}, {{0, 1200, 600, kEnd}, {1, 1500, 0, kEnd}}}, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " at " << c.leastScale);
        Band band = cutAt(c.height, splits);
        band.leastScale = c.leastScale;
        const auto pages = Paginator(1000, 2000, 200).paginate({band, Band{100, false, false, false}},
                                                               false);
        EXPECT_EQ(piecesPerPage(pages), c.pieces);
        std::vector<int> overflow;
        for (const auto &page : pages)
            overflow.push_back(page.overflow);
        EXPECT_EQ(overflow, c.overflow);
    }
}

// A page prints shrunk only as far as every band on it allows: a band already on the page (a
// group header kept with the band, its texts set small) that allows less keeps the page at its
// size, and the band is cut.
TEST(Paginator, AShrunkPageShrinksNoBandOnItBelowItsLeastScale)
{
    const std::vector<Paginator::Split> splits{{300, 300}, {600, 600}, {800, 800}};
    struct
    {
        double headerScale;
        std::vector<std::vector<Piece>> pieces;
        std::vector<int> overflow;
    } const cases[] = {
        {0.8, {{{0, 1200, 0, kEnd}, {1, 1300, 0, kEnd}}}, {200}},
        {0.9, {{{0, 1200, 0, kEnd}, {1, 1300, 0, 600}}, {{1, 1200, 600, kEnd}}}, {0, 0}},
        {1.0, {{{0, 1200, 0, kEnd}, {1, 1300, 0, 600}}, {{1, 1200, 600, kEnd}}}, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "a header of least scale " << c.headerScale);
        Band header{100, false, false, true};
        header.leastScale = c.headerScale;
        Band band = cutAt(900, splits);
        band.leastScale = 0.8;
        const auto pages = Paginator(1000, 2000, 200).paginate({header, band}, false);
        EXPECT_EQ(piecesPerPage(pages), c.pieces);
        std::vector<int> overflow;
        for (const auto &page : pages)
            overflow.push_back(page.overflow);
        EXPECT_EQ(overflow, c.overflow);
    }
}

} // namespace
