// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/print/PageOrientation.h"

#include <atomic>

namespace qeb::print {

namespace {
// Keeps one orientation for the whole process in an atomic, so threads can set and read it without
// a lock.
std::atomic<PageOrientation::Orientation> g_orientation{PageOrientation::Portrait};
}

void PageOrientation::set(Orientation orientation)
{
    // A value outside the enum, such as a cast 7, is stored as Portrait.
    g_orientation = orientation == Landscape ? Landscape : Portrait;
}

PageOrientation::Orientation PageOrientation::current()
{
    return g_orientation;
}

QPageLayout::Orientation PageOrientation::currentLayout()
{
    return current() == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace qeb::print
