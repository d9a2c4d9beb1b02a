// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/ResultTableModel.h"

#include <QTableView>

namespace qeb::ui {

/**
 * @brief A read-only grid showing a query result: column names and rows of values.
 * Fed by the caller (e.g. from a recordset), so it needs no database itself.
 */
class ResultGrid : public QTableView
{
    Q_OBJECT

public:
    explicit ResultGrid(QWidget *parent = nullptr);

    /// Replaces the grid's content.
    void setResult(const QStringList &headers, const ResultTableModel::Rows &rows);
    /// Empties the grid, headers included.
    void clearResult() { m_model->clear(); }

    ResultTableModel *resultModel() const { return m_model; }
    int rowCount() const { return m_model->rowCount(); }
    /// The shown text of a cell (empty for a null value).
    QString cellText(int row, int column) const;

private:
    ResultTableModel *m_model;
};

} // namespace qeb::ui
