// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/FlexGrid.h"

#include "platform/ui/WholeHeadings.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace qeb::dlcard {

// Lets a QTableWidget be used with flex-grid conventions, where the header counts as row 0 and
// data starts at row 1. Qt keeps its header apart from the cells, so the functions here subtract
// or add one when converting rows. setFlexFormat() sets up columns and size, after which
// setFlexText() and flexText() work on single cells.
void setFlexFormat(QTableWidget *grid, const QString &format, int rows)
{
    const QStringList cells = format.split(QLatin1Char('|'));
    grid->clear();
    grid->setColumnCount(int(cells.size()));
    grid->setRowCount(qMax(0, rows - 1));
    const int charWidth = QFontMetrics(grid->font()).horizontalAdvance(QLatin1Char('x'));
    // For "<App. No   |Name" the first column is headed "App. No", left-aligned, and asks for 11
    // character widths, because the marker and trailing blanks count; the second is centred and
    // asks for 4.
    for (int c = 0; c < cells.size(); ++c) {
        QString cell = cells.at(c);
        const bool left = cell.startsWith(QLatin1Char('<'));
        if (left)
            cell.remove(0, 1);
        auto *item = new QTableWidgetItem(cell.trimmed());
        item->setTextAlignment(left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        grid->setHorizontalHeaderItem(c, item);
        grid->setColumnWidth(c, ui::widthShowingHeading(grid->horizontalHeader(), c,
                                                        int(cells.at(c).size()) * charWidth));
    }
}

void fitFlexWidth(QTableWidget *grid)
{
    grid->setMinimumWidth(grid->horizontalHeader()->length() + grid->verticalHeader()->sizeHint().width() +
                          2 * grid->frameWidth() +
                          grid->verticalScrollBar()->sizeHint().width());
}

void clearFlexCells(QTableWidget *grid)
{
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    grid->clear();
    grid->setRowCount(rows);
    grid->setColumnCount(columns);
    // Without a header item Qt would show the column's number, so blank ones are set.
    for (int c = 0; c < columns; ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}

QString flexHeaders(const QTableWidget *grid)
{
    QStringList headers;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem *item = grid->horizontalHeaderItem(c);
        headers << (item ? item->text() : QString());
    }
    return headers.join(QLatin1Char('|'));
}

QString flexText(const QTableWidget *grid, int row, int column)
{
    // A cell never filled has no item and reads as empty text.
    const QTableWidgetItem *item = grid->item(row - 1, column);
    return item ? item->text() : QString();
}

void setFlexText(QTableWidget *grid, int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // The grid takes ownership of the item and deletes the one it replaces.
    grid->setItem(row - 1, column, item);
}

int flexRows(const QTableWidget *grid)
{
    return grid->rowCount() + 1;
}

} // namespace qeb::dlcard
