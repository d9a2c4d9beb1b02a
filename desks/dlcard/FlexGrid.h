// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QTableWidget;

namespace qeb::dlcard {

/// Gives @p grid the columns of a flex-grid format string ("<App. No   |Name"):
/// the bar separates the columns, a leading "<" aligns one to the left and
/// each cell's length sets its width. @p rows counts the header row, as the
/// format's grids always did; every cell is emptied.
void setFlexFormat(QTableWidget *grid, const QString &format, int rows);

/// Makes @p grid at least as wide as its columns, so none hides behind a
/// sideways scroll.
void fitFlexWidth(QTableWidget *grid);

/// Empties every cell, the header's too; the grid keeps its size.
void clearFlexCells(QTableWidget *grid);

/// The header texts of @p grid joined by "|" (blanks trimmed), for checks.
QString flexHeaders(const QTableWidget *grid);

/// The text of data row @p row (from 1, the header being row 0), column @p column.
QString flexText(const QTableWidget *grid, int row, int column);
void setFlexText(QTableWidget *grid, int row, int column, const QString &text);

/// Rows including the header row.
int flexRows(const QTableWidget *grid);

} // namespace qeb::dlcard
