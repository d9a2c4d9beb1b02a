// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <vector>

namespace qeb::report {

/// Fits the elements of one band to their text: an element that grows gets
/// the height its text needs, and everything below it that shares some of
/// its width moves down by as much (elements side by side, such as the
/// counterfoil of a receipt, keep their places), unless it pushes all (a
/// form's rows of caption and value). The band grows by the largest push.
/// Pure arithmetic in twips, tested without a painter.
class BandFitter
{
public:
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
        /// Pushes every box below it, not only those that share some of its width.
        bool pushesAll = false;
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
