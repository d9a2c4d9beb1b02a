// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/WholeHeadings.h"

#include "platform/ui/ApplicationFilter.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>

namespace qeb::ui {

namespace {

/// Widens the columns of @p header, a list's heading row, narrower than their headings.
void widenToHeadings(QHeaderView *header)
{
    if (header->orientation() != Qt::Horizontal)
        return;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int size = header->sectionSize(column);
        const int least = widthShowingHeading(header, column, size);
        if (least > size)
            header->resizeSection(column, least);
    }
}

/// Sees each header of a list as it shows.
using HeadingFilter = WidgetEventFilter<QHeaderView, QEvent::Show, widenToHeadings>;

QPointer<HeadingFilter> s_headings;

} // namespace

int widthShowingHeading(const QHeaderView *header, int column, int width)
{
    if (width <= 0 || !header->model())
        return width;
    // A column without a heading needs nothing of it.
    if (header->model()->headerData(column, header->orientation()).toString().trimmed().isEmpty())
        return width;
    return std::max(width, header->sectionSizeHint(column));
}

void showHeadingsWhole()
{
    installOnApplication(s_headings);
}

// As the application is made, before the first window of any program that links the
// windows' base (whose constructor calls it as well).
Q_COREAPP_STARTUP_FUNCTION(showHeadingsWhole)

} // namespace qeb::ui
