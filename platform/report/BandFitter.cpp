// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/BandFitter.h"

#include <algorithm>
#include <numeric>

namespace qeb::report {

namespace {

bool sharesWidth(const BandFitter::Box &a, const BandFitter::Box &b)
{
    // A zero-width element (an upright rule) counts as one twip wide.
    const int aRight = a.left + std::max(a.width, 1);
    const int bRight = b.left + std::max(b.width, 1);
    return a.left < bRight && b.left < aRight;
}

int bottom(const BandFitter::Box &b)
{
    return b.top + b.height;
}

/// @p lower starts below the foot of @p upper.
bool below(const BandFitter::Box &lower, const BandFitter::Box &upper)
{
    return lower.top > upper.top && lower.top >= bottom(upper) - BandFitter::kRowOverlap;
}

/// The blank space under box @p i before it reaches what lies under it in its column: the
/// next element's top, the foot of a frame around it, or the band's foot.
int blankUnder(size_t i, int sectionHeight, const std::vector<BandFitter::Box> &boxes)
{
    const BandFitter::Box &b = boxes[i];
    int limit = sectionHeight;
    for (size_t j = 0; j < boxes.size(); ++j) {
        const BandFitter::Box &o = boxes[j];
        if (j == i || !o.visible || !sharesWidth(b, o))
            continue;
        if (below(o, b))
            limit = std::min(limit, o.top);
        else if (o.stretches && o.top <= b.top && bottom(o) >= bottom(b))
            limit = std::min(limit, bottom(o));
    }
    return std::max(0, limit - bottom(b));
}

} // namespace

BandFitter::Result BandFitter::fit(int sectionHeight, const std::vector<Box> &boxes)
{
    const size_t n = boxes.size();
    Result result;
    result.tops.resize(n);
    result.heights.resize(n);

    // How far each box grows, and how far that moves what lies below it once the blank space
    // under it is used up.
    std::vector<int> growth(n, 0);
    std::vector<int> push(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const Box &b = boxes[i];
        if (b.visible && b.grows && b.neededHeight > b.height) {
            growth[i] = b.neededHeight - b.height;
            push[i] = std::max(0, growth[i] - blankUnder(i, sectionHeight, boxes));
        }
    }

    // Boxes in top order, so a box's own shift is known before the boxes below it.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (boxes[a].top != boxes[b].top)
            return boxes[a].top < boxes[b].top;
        return boxes[a].height < boxes[b].height;
    });

    // How far the point @p y of the band moves: as far as the farthest-moved foot of a visible
    // box above it, but for box @p except.
    std::vector<int> shift(n, 0);
    auto moveAt = [&](int y, size_t except) {
        int moved = 0;
        for (size_t j = 0; j < n; ++j) {
            const Box &o = boxes[j];
            if (j != except && o.visible && o.top < y && y >= bottom(o) - BandFitter::kRowOverlap)
                moved = std::max(moved, shift[j] + push[j]);
        }
        return moved;
    };
    for (size_t k = 0; k < n; ++k) {
        const size_t i = order[k];
        const Box &b = boxes[i];
        for (size_t m = 0; m < k; ++m) {
            const size_t j = order[m];
            if (boxes[j].visible && below(b, boxes[j]))
                shift[i] = std::max(shift[i], shift[j] + push[j]);
        }
        result.tops[i] = b.top + shift[i];
        result.heights[i] = b.height + growth[i];
    }
    for (size_t i = 0; i < n; ++i) {
        if (boxes[i].stretches && boxes[i].height > 0)
            result.heights[i] += std::max(0, moveAt(bottom(boxes[i]), i) - shift[i]);
    }
    // The band's foot moves as far as anything in it is moved (an element reaching past the
    // foot by design takes it along as it grows).
    int extra = 0;
    for (size_t i = 0; i < n; ++i) {
        if (boxes[i].visible)
            extra = std::max(extra, shift[i] + push[i]);
    }
    result.sectionHeight = sectionHeight + extra;
    return result;
}

} // namespace qeb::report
