// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ReportData.h"

#include "platform/db/Recordset.h"

namespace qeb::report {

// Builds the rows a report prints from given columns, an open recordset or a one-row stub, and
// finds columns by name; a closed recordset gives neither columns nor rows.
ReportData::ReportData(QStringList columns, QVector<Row> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{
}

ReportData ReportData::fromRecordset(const db::Recordset &recordset)
{
    if (!recordset.isOpen())
        return {};
    return ReportData(recordset.fieldNames(), recordset.rows());
}

ReportData ReportData::printStub(const QString &field, const QString &text)
{
    return ReportData({field}, {Row{QVariant(text.left(1000))}});
}

// Where names differ only in case, the first column wins.
int ReportData::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace qeb::report
