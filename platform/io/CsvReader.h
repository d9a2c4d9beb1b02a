// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qeb::io {

/**
 * @brief Reads a comma-separated file with a header line (RFC 4180).
 *
 * Fields may be quoted; a quoted field may hold commas, line breaks and doubled quotes ("").
 * Lines end in CRLF or LF; empty lines are skipped. Columns are found by their header name,
 * ignoring case and surrounding blanks. A quote left open or standing where it cannot
 * (inside an unquoted field, or right after a closing quote) makes the file malformed: nothing
 * is read and errorText() names the line.
 */
class CsvReader
{
public:
    /// Reads the file at @p path (UTF-8, or Latin-1 when it is not valid UTF-8).
    bool readFile(const QString &path);
    /// Reads CSV text.
    bool parse(const QString &text);

    /// Why the last read failed, empty after a good one.
    QString errorText() const { return m_error; }

    /// The header line's fields as written.
    const QStringList &headers() const & { return m_headers; }
    QStringList headers() const && { return m_headers; }
    /// The column of a header name (case-insensitive), or -1.
    int column(const QString &name) const;
    /// The data rows, without the header line.
    const QList<QStringList> &rows() const & { return m_rows; }
    QList<QStringList> rows() const && { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    /// The line of the file on which data row @p row starts (1 is the header line's), 0 for
    /// a row that does not exist.
    int lineOf(int row) const;
    /// One field; empty when the row is shorter or the column does not exist.
    QString value(int row, int column) const;
    QString value(int row, const QString &columnName) const;

private:
    bool fail(const QString &error);

    QStringList m_headers;
    QList<QStringList> m_rows;
    QList<int> m_rowLines;
    QString m_error;
};

} // namespace qeb::io
