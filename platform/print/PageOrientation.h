// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QPageLayout>

namespace qeb::print {

/// The page orientation every later print job and preview uses, kept by the
/// program for the whole run. The system's printer settings are never
/// changed: a window that leaves landscape behind affects only this
/// program's next jobs, until someone sets portrait again.
class PageOrientation
{
public:
    /// The two orientations; their values are the old 1 and 2 of the printer helper.
    enum Orientation : int { Portrait = 1, Landscape = 2 };

    /// Every later job and preview prints in @p orientation.
    static void set(Orientation orientation);
    /// The orientation last set; portrait at start.
    static Orientation current();
    static QPageLayout::Orientation currentLayout();
};

} // namespace qeb::print
