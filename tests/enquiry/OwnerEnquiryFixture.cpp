// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/enquiry/OwnerEnquiryFixture.h"

#include "enquiry/ComparisonPanel.h"
#include "platform/db/Connections.h"

#include <QFrame>
#include <QLineEdit>

namespace qeb::enquiry::test {

// The enquiry tests get from here the main database connection, a filter that cuts a list down to
// the demo numbers, and a check of a ComparisonPanel's geometry. The filter keeps order, so exact
// comparisons hold though a table has other rows too. The check measures in panel coordinates, so
// the layout must be settled first, and it stops at the first failing row.
db::Connection &OwnerEnquiryFixture::cnn()
{
    return db::cnnMain();
}

QStringList OwnerEnquiryFixture::ownSeries(const QStringList &values)
{
    QStringList own;
    for (const QString &value : values)
        if (value.startsWith(QLatin1String("DV01")))
            own << value;
    return own;
}

::testing::AssertionResult linesStandAtTheirRows(const ComparisonPanel &panel)
{
    for (int row = 0; row < ComparisonPanel::kRows; ++row) {
        const QFrame *line = panel.line(row);
        // isVisibleTo leaves aside whether the panel itself is on screen, so a panel not yet shown
        // can be checked.
        if (line->isVisibleTo(&panel) != panel.isMarked(row))
            return ::testing::AssertionFailure()
                   << "the line of row " << row << (panel.isMarked(row) ? " is hidden" : " is shown")
                   << " though its pair is" << (panel.isMarked(row) ? "" : " not") << " marked";
        if (!line->isVisibleTo(&panel))
            continue;
        const int centre = line->mapTo(&panel, QPoint(0, line->height() / 2)).y();
        for (const ComparisonPanel::Side side :
             {ComparisonPanel::Side::Owner, ComparisonPanel::Side::Admin}) {
            const QLineEdit *box = panel.box(side, row);
            const int top = box->mapTo(&panel, QPoint(0, 0)).y();
            // The lower edge is exclusive: a box at 40 with height 20 takes centres 40 to 59.
            if (centre < top || centre >= top + box->height())
                return ::testing::AssertionFailure()
                       << "the line of row " << row << " (" << panel.caption(row).toStdString()
                       << ") stands at y " << centre << ", its box " << box->objectName().toStdString()
                       << " from " << top << " to " << top + box->height();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace qeb::enquiry::test
