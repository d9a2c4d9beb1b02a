// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace qeb::db {
class Recordset;
}

namespace qeb::report {

/// The rows a report prints: column names and values, held by value
/// (implicitly shared, so copies for a preview cost nothing).
class ReportData
{
public:
    using Row = QVector<QVariant>;

    ReportData() = default;
    ReportData(QStringList columns, QVector<Row> rows);
    /// Every row of an open recordset; a closed one gives no rows.
    static ReportData fromRecordset(const db::Recordset &recordset);
    /// The one-row stand-in of a single-document printout: one text column
    /// (1000 characters at most) naming the document, e.g. "RC" =
    /// "Print RC", so the detail band prints exactly once.
    static ReportData printStub(const QString &field, const QString &text);

    const QStringList &columns() const & { return m_columns; }
    QStringList columns() const && { return m_columns; }
    const QVector<Row> &rows() const & { return m_rows; }
    QVector<Row> rows() const && { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    /// Column index by name, case ignored; -1 when missing.
    int columnIndex(const QString &name) const;

private:
    QStringList m_columns;
    QVector<Row> m_rows;
};

} // namespace qeb::report
