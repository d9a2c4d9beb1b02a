// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QStringList>
#include <QTreeWidget>

namespace qeb::ui {

/**
 * @brief A list of rows in columns under headers: whole rows selected, nothing editable. It has
 * no column until its headers are set.
 */
class ReportListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ReportListView(QWidget *parent = nullptr);

    /// Sets the column headers (and with them the number of columns).
    void setHeaders(const QStringList &headers);
    /// Appends a row; missing texts leave their columns empty.
    QTreeWidgetItem *addRow(const QStringList &texts);
    /// Removes every row; the headers stay.
    void clearRows() { clear(); }
    /// The text at @p row, @p column; empty outside the list.
    QString text(int row, int column) const;
    /// How autoSizeColumns() treats a column wider than its texts.
    enum class ColumnFit { Fit, WidenOnly };
    /// Fits every column to the wider of its header and its contents; call after filling.
    /// With WidenOnly a column set wider than that (in twips by its window) keeps its width.
    void autoSizeColumns(ColumnFit fit = ColumnFit::Fit);

    /**
     * @brief Lets @p column give way when the columns are wider than the list: it narrows so
     * that every other column shows whole within the list's width, and its own texts wrap
     * onto more lines instead of being cut. -1 (the default) switches it off.
     */
    void setYieldingColumn(int column);

protected:
    bool viewportEvent(QEvent *event) override;

signals:
    /// A row was chosen: clicked, or selected with the arrow keys.
    void rowChosen(QTreeWidgetItem *item);

private:
    void fitYieldingColumn();

    int m_yielding = -1;
    int m_yieldingNatural = 0; ///< the yielding column's width before it gave way
};

/**
 * @name Column widths as a window's description gives them
 * The widths of @p list's first columns (a ReportListView or any other tree view); a column
 * not given keeps its width. A column is never narrower than its heading needs, unless it is
 * given no width at all (ui::widthShowingHeading()).
 */
///@{
/// In twips, 1440 to the inch, at the list's resolution.
void setColumnWidthsInTwips(QTreeView *list, const QList<int> &twips);
/// In capital Z letters of the list's font.
void setColumnWidthsInZLetters(QTreeView *list, const QList<int> &letters);
/// As fractions of the list's present width; a share of 0 leaves the column no width.
void setColumnWidthsAsShares(QTreeView *list, const QList<double> &shares);
///@}

} // namespace qeb::ui
