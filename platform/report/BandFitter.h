// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <vector>

namespace qeb::report {

/// Fits the elements of one band to their text: an element that grows gets the height its
/// text needs, and everything in the band that lies below its original foot, whatever its
/// column, moves down together, by as much as the growth exceeds the blank space under the
/// element. So rows of caption and value stay level and texts side by side stay side by side.
/// A frame or an upright rule reaching below a grown element's foot stretches with it. The
/// band grows by what its foot is moved. Pure arithmetic in twips, tested without a painter.
class BandFitter
{
public:
    /// A box that starts less than a point above another's foot stands below it: designs let
    /// rows of boxes overlap by a few twips.
    static constexpr int kRowOverlap = 20;

    struct Box
    {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool grows = false;
        bool visible = true;
        /// Height the box's text needs at its width (ignored unless grows).
        int neededHeight = 0;
        /// A frame or an upright rule: its foot moves with what it reaches down to.
        bool stretches = false;
    };

    struct Result
    {
        std::vector<int> tops;
        std::vector<int> heights;
        int sectionHeight = 0;
    };

    static Result fit(int sectionHeight, const std::vector<Box> &boxes);
};

} // namespace qeb::report
