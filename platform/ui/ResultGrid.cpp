// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/ResultGrid.h"

#include <QStyledItemDelegate>

namespace qeb::ui {

ResultGrid::ResultGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new ResultTableModel(this))
{
    // setModel() does not take ownership; the model lives and dies with the grid because the grid
    // is its parent.
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void ResultGrid::setResult(const QStringList &headers, const ResultTableModel::Rows &rows)
{
    m_model->setResult(headers, rows);
}

QString ResultGrid::cellText(int row, int column) const
{
    const QVariant value = m_model->data(m_model->index(row, column));
    // The delegate turns values into text by the grid's locale, so a number reads here as its cell
    // shows it.
    if (const auto *delegate = qobject_cast<const QStyledItemDelegate *>(itemDelegate()))
        return value.isValid() ? delegate->displayText(value, locale()) : QString();
    return value.toString();
}

} // namespace qeb::ui
