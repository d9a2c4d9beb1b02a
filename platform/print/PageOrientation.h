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
    static constexpr int Portrait = 1;
    static constexpr int Landscape = 2;

    /// 2 selects landscape; any other value portrait.
    static void set(int orientation);
    /// The orientation last set (1 portrait, 2 landscape); portrait at start.
    static int current();
    static QPageLayout::Orientation currentLayout();
};

/// The helper of the same name that windows call: 1 portrait, 2 landscape.
void setPageOrientation(int orientation);

} // namespace qeb::print
