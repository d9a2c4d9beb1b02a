// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/print/PageOrientation.h"

#include <atomic>

namespace qeb::print {

namespace {
std::atomic<int> g_orientation{PageOrientation::Portrait};
}

void PageOrientation::set(int orientation)
{
    g_orientation = orientation == Landscape ? Landscape : Portrait;
}

int PageOrientation::current()
{
    return g_orientation;
}

QPageLayout::Orientation PageOrientation::currentLayout()
{
    return current() == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void setPageOrientation(int orientation)
{
    PageOrientation::set(orientation);
}

} // namespace qeb::print
