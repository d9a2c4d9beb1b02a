// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/Paginator.h"

#include <gtest/gtest.h>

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

} // namespace
