// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace qeb::ui {

/**
 * @brief A read-only table of values under column names, as a query returns them.
 * A null value shows as an empty cell.
 */
class ResultTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Rows = QVector<QVector<QVariant>>;

    explicit ResultTableModel(QObject *parent = nullptr);

    /// Replaces the whole content.
    void setResult(const QStringList &headers, const Rows &rows);
    void clear() { setResult({}, {}); }

    const QStringList &headers() const { return m_headers; }
    /// The value at @p row, @p column; invalid outside the table.
    QVariant value(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    Rows m_rows;
};

} // namespace qeb::ui
