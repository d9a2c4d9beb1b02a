// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QMargins>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>

namespace qeb::report {

struct ReportLayout;

/// The page a report is laid out on.
///
/// The paper is the layout's when it names one, else the target's (the
/// default printer's, A4 for PDF files). The orientation is the layout's
/// when it says so explicitly, else the program's current orientation
/// (print::PageOrientation::set), so a window that switches to landscape before a
/// wide report gets it in the preview and on paper.
struct PageSetup
{
    QPageSize paper{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMargins margins{1440, 1440, 1440, 1440};

    /// The page for a layout on the current print target.
    static PageSetup forLayout(const ReportLayout &layout);
    /// The same with the target's paper and orientation given.
    static PageSetup forLayout(const ReportLayout &layout, const QPageSize &targetPaper,
                               QPageLayout::Orientation programOrientation);

    /// Paper size in twips, in the orientation printed.
    QSize pageTwips() const;
    /// The page as the print layer wants it (no margins: pages are painted whole).
    QPageLayout pageLayout() const;
};

} // namespace qeb::report
