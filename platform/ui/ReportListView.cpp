// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/ReportListView.h"

#include "platform/ui/WholeHeadings.h"
#include "platform/ui/WindowRegistry.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include <algorithm>

namespace qeb::ui {

namespace {

/// Measures a cell of the yielding column wrapped at the column's width, so a wrapped text makes
/// its row as high as its lines (the tree view measures its cells unwrapped and unbounded).
class WrappingDelegate : public QStyledItemDelegate
{
public:
    explicit WrappingDelegate(QTreeView *view) : QStyledItemDelegate(view), m_view(view) {}

    /// Off while the column's natural width (its texts unwrapped) is measured.
    bool wraps = true;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!wraps)
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem measured(option);
        // A rectangle of no height counts as none, and the text would not wrap.
        measured.rect = QRect(0, 0, m_view->columnWidth(index.column()),
                              std::max(1, option.rect.height()));
        measured.features |= QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(measured, index);
    }

private:
    QTreeView *m_view;
};

} // namespace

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
    // No column until the window gives its headers: an empty list shows no heading of its own.
    setColumnCount(0);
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
    auto *wrapping = m_yielding >= 0
                         ? dynamic_cast<WrappingDelegate *>(itemDelegateForColumn(m_yielding))
                         : nullptr;
    if (wrapping)
        wrapping->wraps = false;
    // resizeColumnToContents takes the wider of the header and the contents.
    for (int column = 0; column < columnCount(); ++column) {
        const int before = columnWidth(column);
        resizeColumnToContents(column);
        if (fit == ColumnFit::WidenOnly && columnWidth(column) < before)
            setColumnWidth(column, before);
    }
    if (wrapping) {
        wrapping->wraps = true;
        m_yieldingNatural = columnWidth(m_yielding);
        fitYieldingColumn();
        // Rows take the lines their texts wrap onto at the width the column now has.
        doItemsLayout();
    }
    viewport()->update();
}

void ReportListView::setYieldingColumn(int column)
{
    if (m_yielding >= 0)
        setItemDelegateForColumn(m_yielding, nullptr);
    m_yielding = column;
    const bool on = column >= 0;
    setWordWrap(on);
    setUniformRowHeights(!on);
    if (on)
        setItemDelegateForColumn(column, new WrappingDelegate(this));
    if (on)
        m_yieldingNatural = columnWidth(column);
    fitYieldingColumn();
}

bool ReportListView::viewportEvent(QEvent *event)
{
    const bool handled = QTreeWidget::viewportEvent(event);
    // The viewport narrows also when a scroll bar appears, not only with the list.
    if (event->type() == QEvent::Resize)
        fitYieldingColumn();
    return handled;
}

void ReportListView::fitYieldingColumn()
{
    if (m_yielding < 0 || m_yielding >= columnCount())
        return;
    int others = 0;
    for (int column = 0; column < columnCount(); ++column) {
        if (column != m_yielding && !isColumnHidden(column))
            others += columnWidth(column);
    }
    // The header's own width is the least the column keeps.
    const int least = header()->sectionSizeHint(m_yielding);
    const int room = viewport()->width() - others;
    const int wanted = std::max(least, std::min(m_yieldingNatural, room));
    if (wanted != columnWidth(m_yielding)) {
        setColumnWidth(m_yielding, wanted);
        doItemsLayout();
    }
}

namespace {

/// Gives @p column of @p list @p width, at least as much as its heading needs.
void setWidthShowingHeading(QTreeView *list, int column, int width)
{
    list->setColumnWidth(column, widthShowingHeading(list->header(), column, width));
}

} // namespace

void setColumnWidthsInTwips(QTreeView *list, const QList<int> &twips)
{
    const qreal dpi = list->logicalDpiX();
    for (int column = 0; column < twips.size(); ++column)
        setWidthShowingHeading(list, column,
                               WindowRegistry::twipsToPixels(twips.at(column), dpi));
}

void setColumnWidthsInZLetters(QTreeView *list, const QList<int> &letters)
{
    const QFontMetrics metrics(list->font());
    for (int column = 0; column < letters.size(); ++column)
        setWidthShowingHeading(
            list, column,
            metrics.horizontalAdvance(QString(letters.at(column), QLatin1Char('Z'))));
}

void setColumnWidthsAsShares(QTreeView *list, const QList<double> &shares)
{
    const int width = list->viewport()->width();
    for (int column = 0; column < shares.size(); ++column)
        setWidthShowingHeading(list, column, int(width * shares.at(column)));
}

} // namespace qeb::ui
