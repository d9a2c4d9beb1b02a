// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/ResultTableModel.h"

namespace qeb::ui {

ResultTableModel::ResultTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ResultTableModel::setResult(const QStringList &headers, const Rows &rows)
{
    // The reset encloses both assignments, so a view never pairs the new headers with the old
    // rows.
    beginResetModel();
    m_headers = headers;
    m_rows = rows;
    endResetModel();
}

QVariant ResultTableModel::value(int row, int column) const
{
    // Each row is checked against its own length, not the header count: a row of two values under
    // three headers gives an invalid value at column 2.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size())
        return {};
    return m_rows[row][column];
}

int ResultTableModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children in a table, so a valid parent counts none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ResultTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ResultTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QVariant cell = value(index.row(), index.column());
    // A typed null becomes an invalid value; left as it is, a null integer could show as 0.
    return cell.isNull() ? QVariant() : cell;
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_headers.size() ? m_headers[section] : QVariant();
    // Rows are numbered from 1, so section 0 reads 1.
    return section + 1;
}

} // namespace qeb::ui
