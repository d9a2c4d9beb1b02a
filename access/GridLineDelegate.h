// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QStyledItemDelegate>

namespace qeb::access {

/// Paints each cell as usual, then the grid lines along its right and bottom edges.
class GridLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// The colour of the grid lines.
    static QColor lineColour();

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace qeb::access
