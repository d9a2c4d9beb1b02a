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
