// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qeb::db {
class Recordset;
}
namespace qeb::ui {
class ReportListView;
}

namespace qeb::enquiry {

/// Rows of a result as the operator reads them, one text per cell.
using TextRows = QVector<QStringList>;

/// Every row of @p rows, each value as app::storedText() writes it, with the time of day of a
/// date that carries one; a NULL gives an empty cell.
TextRows textRows(const db::Recordset &rows);

/// One column of a result list: its header and its width in twips.
struct ListColumn
{
    QString header;
    int twips = 1440;
};

/// Gives @p list these columns (its rows are removed).
void setColumns(ui::ReportListView *list, const QList<ListColumn> &columns);

/// Appends @p rows to @p list; with @p numbered each row starts with its running number
/// from 1 (the list's "Sl No").
void appendRows(ui::ReportListView *list, const TextRows &rows, bool numbered = false);

} // namespace qeb::enquiry
