// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/Paginator.h"

#include <algorithm>
#include <cstddef>

namespace qeb::report {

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
    size_t first = 0;

    auto startPage = [&] {
        pages.emplace_back();
        pages.back().pageHeaderTop = m_bodyTop;
        cursor = m_bodyTop + m_pageHeaderHeight;
        pageHasBands = false;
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
        if (pageHasBands && cursor + needed > m_bodyBottom)
            startPage();

        pages.back().bands.push_back({int(i), cursor});
        cursor += band.height;
        pageHasBands = true;
        breakPending = band.breakAfter;
    }
    return pages;
}

} // namespace qeb::report
