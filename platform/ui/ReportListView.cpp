// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/ReportListView.h"

namespace qeb::ui {

ReportListView::ReportListView(QWidget *parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        emit rowChosen(item);
    });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (QTreeWidgetItem *item = currentItem(); item && item->isSelected())
            emit rowChosen(item);
    });
}

void ReportListView::setHeaders(const QStringList &headers)
{
    setColumnCount(int(headers.size()));
    setHeaderLabels(headers);
}

QTreeWidgetItem *ReportListView::addRow(const QStringList &texts)
{
    return new QTreeWidgetItem(this, texts);
}

QString ReportListView::text(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ReportListView::autoSizeColumns(ColumnFit fit)
{
    // resizeColumnToContents takes the wider of the header and the contents.
    for (int column = 0; column < columnCount(); ++column) {
        const int before = columnWidth(column);
        resizeColumnToContents(column);
        if (fit == ColumnFit::WidenOnly && columnWidth(column) < before)
            setColumnWidth(column, before);
    }
    viewport()->update();
}

} // namespace qeb::ui
