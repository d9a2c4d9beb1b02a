// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryLists.h"

#include "app/ValueText.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ReportListView.h"

namespace qeb::enquiry {

TextRows textRows(const db::Recordset &rows)
{
    TextRows texts;
    texts.reserve(rows.rows().size());
    for (const db::Recordset::Row &row : rows.rows()) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QVariant &value : row)
            cells << app::storedText(value, app::TimeOfDay::ShownWhenSet);
        texts.push_back(cells);
    }
    return texts;
}

void setColumns(ui::ReportListView *list, const QList<ListColumn> &columns)
{
    list->clearRows();
    QStringList headers;
    QList<int> twips;
    for (const ListColumn &column : columns) {
        headers << column.header;
        twips << column.twips;
    }
    list->setHeaders(headers);
    ui::setColumnWidthsInTwips(list, twips);
}

void appendRows(ui::ReportListView *list, const TextRows &rows, bool numbered)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    int serial = 0;
    for (const QStringList &row : rows) {
        QStringList cells = row;
        if (numbered)
            cells.prepend(QString::number(++serial));
        items << new QTreeWidgetItem(cells);
    }
    list->addTopLevelItems(items);
    // Every value shows whole: a column narrower than its longest text widens to it.
    list->autoSizeColumns(ui::ReportListView::ColumnFit::WidenOnly);
}

} // namespace qeb::enquiry
