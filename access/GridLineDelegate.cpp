// SPDX-License-Identifier: LicenseRef-QEB
#include "access/GridLineDelegate.h"

#include <QPainter>

namespace qeb::access {

// Adds light grey grid lines to a view after the base delegate has painted the cell, so that the
// cell's background cannot cover them.
QColor GridLineDelegate::lineColour()
{
    return QColor(0xC0, 0xC0, 0xC0);
}

void GridLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRect cell = option.rect;
    // The painter goes on to other cells, so the pen must be restored.
    painter->save();
    painter->setPen(lineColour());
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}

} // namespace qeb::access
