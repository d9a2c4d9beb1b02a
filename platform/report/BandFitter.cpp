// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/BandFitter.h"

#include <algorithm>
#include <numeric>

namespace qeb::report {

namespace {

/// A box that starts less than a point above another's foot stands below it: designs let rows
/// of boxes overlap by a few twips.
constexpr int kRowOverlap = 20;

bool sharesWidth(const BandFitter::Box &a, const BandFitter::Box &b)
{
    // A zero-width element (a vertical line) counts as one twip wide.
    const int aRight = a.left + std::max(a.width, 1);
    const int bRight = b.left + std::max(b.width, 1);
    return a.left < bRight && b.left < aRight;
}

} // namespace

BandFitter::Result BandFitter::fit(int sectionHeight, const std::vector<Box> &boxes)
{
    const size_t n = boxes.size();
    Result result;
    result.tops.resize(n);
    result.heights.resize(n);

    std::vector<int> growth(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const Box &b = boxes[i];
        result.tops[i] = b.top;
        result.heights[i] = b.height;
        if (b.visible && b.grows && b.neededHeight > b.height)
            growth[i] = b.neededHeight - b.height;
    }

    // Boxes in top order, so a box's own push is known before the boxes it
    // pushes; zero-height rules come before boxes that start where they are.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (boxes[a].top != boxes[b].top)
            return boxes[a].top < boxes[b].top;
        return boxes[a].height < boxes[b].height;
    });

    std::vector<int> shift(n, 0);
    int extra = 0;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = order[k];
        const Box &bi = boxes[i];
        for (size_t m = 0; m < k; ++m) {
            const size_t j = order[m];
            const Box &bj = boxes[j];
            if (!bj.visible || j == i)
                continue;
            const int pushing = shift[j] + growth[j];
            if (pushing > shift[i] && bj.top + bj.height - kRowOverlap <= bi.top
                && bj.top < bi.top && (bj.pushesAll || sharesWidth(bi, bj)))
                shift[i] = pushing;
        }
        result.tops[i] = bi.top + shift[i];
        result.heights[i] = bi.height + growth[i];
        if (bi.visible)
            extra = std::max(extra, shift[i] + growth[i]);
    }
    result.sectionHeight = sectionHeight + extra;
    return result;
}

} // namespace qeb::report
