// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/PageSetup.h"

#include "platform/print/PageOrientation.h"
#include "platform/print/PrintJob.h"
#include "platform/report/ReportLayout.h"

#include <cmath>

namespace qeb::report {

// Settles the page a report is laid out on and measures it in twips. The one-argument overload
// passes the print target's paper and the program's orientation to the other, where the layout's
// own values win if set; margins come from the layout alone. The two size methods work from the
// stored fields, so they follow later changes to them.
PageSetup PageSetup::forLayout(const ReportLayout &layout)
{
    return forLayout(layout, print::PrintJob::defaultPageSize(),
                     print::PageOrientation::currentLayout());
}

PageSetup PageSetup::forLayout(const ReportLayout &layout, const QPageSize &targetPaper,
                               QPageLayout::Orientation programOrientation)
{
    PageSetup setup;
    setup.paper = layout.paper ? *layout.paper : targetPaper;
    setup.orientation = layout.orientation ? *layout.orientation : programOrientation;
    setup.margins = layout.margins;
    return setup;
}

QSize PageSetup::pageTwips() const
{
    // The defined size, not the whole points QPageSize rounds to (A4 is
    // 210 x 297 mm: 11906 x 16838 twips).
    double perUnit = 20;
    switch (paper.definitionUnits()) {
    case QPageSize::Millimeter:
        perUnit = 1440 / 25.4;
        break;
    case QPageSize::Inch:
        perUnit = 1440;
        break;
    case QPageSize::Cicero:
        perUnit = 1440 / 25.4 * 4.5126;
        break;
    case QPageSize::Didot:
        perUnit = 1440 / 25.4 * 0.376;
        break;
    case QPageSize::Pica:
        perUnit = 240;
        break;
    // The starting 20 already fits: a point is 1/72 inch and a twip 1/1440.
    case QPageSize::Point:
        break;
    }
    const QSizeF defined = paper.definitionSize();
    QSize twips(int(std::lround(defined.width() * perUnit)),
                int(std::lround(defined.height() * perUnit)));
    // The size is computed upright and swapped after rounding, so landscape A4 gives exactly 16838
    // x 11906.
    if (orientation == QPageLayout::Landscape)
        twips.transpose();
    return twips;
}

QPageLayout PageSetup::pageLayout() const
{
    return QPageLayout(paper, orientation, QMarginsF());
}

} // namespace qeb::report
