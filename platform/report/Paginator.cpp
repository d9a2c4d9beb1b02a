// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/Paginator.h"

#include <algorithm>
#include <cstddef>

namespace qeb::report {

namespace {

/// The last place after @p from where @p band may be cut so that what lies above it, from
/// @p from on, prints within @p room.
const Paginator::Split *lastSplitWithin(const Paginator::Band &band, int from, int room)
{
    const Paginator::Split *found = nullptr;
    for (const Paginator::Split &split : band.splits) {
        if (split.at > from && split.reach - from <= room)
            found = &split;
    }
    return found;
}

/// The cut of @p band after @p from at or above @p cut that keeps the band's closing lines
/// together: never the cut before its last row alone (a signature under its date) where the
/// row above it can go on with it, the two within @p room (what the next page holds of the
/// band's @p printed height); where they cannot, moving the cut up would only add a page.
const Paginator::Split *keepingItsClose(const Paginator::Band &band, int from,
                                        const Paginator::Split *cut, int printed, int room)
{
    if (cut == &band.splits.back() && cut != &band.splits.front() && (cut - 1)->at > from
        && printed - (cut - 1)->at <= room)
        return cut - 1;
    return cut;
}

/// How far what a page holds may reach past a body @p body high where the page may print at
/// @p leastScale, shrunk into its body.
int shrinkRoom(int body, double leastScale)
{
    return leastScale < 1.0 && leastScale > 0.0 ? int(body * (1.0 / leastScale - 1.0)) : 0;
}

const Paginator::Split *firstSplitAfter(const Paginator::Band &band, int from)
{
    for (const Paginator::Split &split : band.splits) {
        if (split.at > from)
            return &split;
    }
    return nullptr;
}

} // namespace

Paginator::Paginator(int bodyTop, int bodyBottom, int pageHeaderHeight)
    : m_bodyTop(bodyTop)
    , m_bodyBottom(bodyBottom)
    , m_pageHeaderHeight(pageHeaderHeight)
{
}

std::vector<Paginator::Page> Paginator::paginate(const std::vector<Band> &bands,
                                                 bool firstIsReportHeader) const
{
    std::vector<Page> pages(1);
    int cursor = m_bodyTop;
    bool pageHasBands = false;
    // The page holds nothing but bands kept with the one that follows them.
    bool keptOnly = false;
    size_t first = 0;

    auto startPage = [&] {
        pages.emplace_back();
        pages.back().pageHeaderTop = m_bodyTop;
        cursor = m_bodyTop + m_pageHeaderHeight;
        pageHasBands = false;
        keptOnly = false;
    };

    if (firstIsReportHeader && !bands.empty()) {
        const Band &header = bands[0];
        pages[0].bands.push_back({0, cursor});
        cursor += header.height;
        first = 1;
        if (header.printsNothing) {
            // An empty report header is no title page and leaves page 1 as empty as it was.
            pages[0].pageHeaderTop = cursor;
            cursor += m_pageHeaderHeight;
        } else if (header.breakAfter && bands.size() > 1) {
            // A title page: the page header starts on the next page.
            pages[0].pageHeaderTop = -1;
            startPage();
        } else {
            pages[0].pageHeaderTop = cursor;
            cursor += m_pageHeaderHeight;
            pageHasBands = true;
        }
    } else {
        pages[0].pageHeaderTop = cursor;
        cursor += m_pageHeaderHeight;
    }

    bool breakPending = false;
    for (size_t i = first; i < bands.size(); ++i) {
        const Band &band = bands[i];
        if (band.printsNothing) {
            // Blank space: it takes what is left of the page but never starts one (nor is it
            // placed where it does not fit), and its breaks pass on to the next band that
            // prints.
            breakPending = breakPending || band.breakBefore;
            if (cursor + band.height <= m_bodyBottom) {
                pages.back().bands.push_back({int(i), cursor});
                cursor += band.height;
            } else if (pageHasBands) {
                cursor = std::max(cursor, m_bodyBottom);
            }
            breakPending = breakPending || band.breakAfter;
            continue;
        }
        if ((breakPending || band.breakBefore) && pageHasBands)
            startPage();
        breakPending = false;

        int needed = band.height;
        for (size_t k = i; k + 1 < bands.size() && bands[k].keepWithNext; ++k)
            needed += bands[k + 1].height;
        // A band cut between its rows goes on under the headers kept with it, which have a page
        // of their own already, where its first rows fit there.
        const bool underItsHeaders = keptOnly && lastSplitWithin(band, 0, m_bodyBottom - cursor);
        if (pageHasBands && cursor + needed > m_bodyBottom && !underItsHeaders)
            startPage();

        // A band taller than the page's body holds goes on as many pages as it needs, cut
        // between its rows: what does not fit one page's body starts the next.
        const int printed = std::min(band.height, band.printedHeight);
        const int body = m_bodyBottom - m_bodyTop;
        // What a fresh page holds of the band, shrunk as far as the band allows.
        const int freshRoom = body - m_pageHeaderHeight + shrinkRoom(body, band.leastScale);
        int from = 0;
        while (cursor + printed - from > m_bodyBottom) {
            const int over = cursor + printed - from - m_bodyBottom;
            // A page shrinks only as far as every band on it allows (its texts stay readable).
            double least = band.leastScale;
            for (const Placement &placed : pages.back().bands) {
                const Band &other = bands[size_t(placed.band)];
                if (!other.printsNothing)
                    least = std::max(least, other.leastScale);
            }
            if (!band.splits.empty() && over <= shrinkRoom(body, least)) {
                // Overflowing by little, the rest stays on this page, which prints shrunk.
                pages.back().overflow = over;
                break;
            }
            const Split *cut = lastSplitWithin(band, from, m_bodyBottom - cursor);
            if (cut)
                cut = keepingItsClose(band, from, cut, printed, freshRoom);
            else
                cut = firstSplitAfter(band, from); // a row taller than a page: it prints shrunk
            if (!cut)
                break;
            pages.back().bands.push_back({int(i), cursor, from, cut->at});
            from = cut->at;
            startPage();
        }
        pages.back().bands.push_back({int(i), cursor, from});
        cursor += band.height - from;
        keptOnly = band.keepWithNext && (keptOnly || !pageHasBands);
        pageHasBands = true;
        breakPending = band.breakAfter;
    }
    return pages;
}

} // namespace qeb::report
