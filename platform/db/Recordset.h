// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace qeb::db {

/// A query result held on the client: every row is fetched when it opens,
/// so counting and walking cost no further round trips.
///
/// A recordset is open when its statement ran and returned rows (possibly
/// none). A closed one comes from a failed statement or one that returns no
/// rows; reading its position or a field throws DbError with the reason, so
/// the caller's first test reports the failure.
class Recordset
{
public:
    using Row = QVector<QVariant>;

    Recordset() = default;
    Recordset(QStringList fields, QVector<Row> rows);
    /// A closed recordset that remembers why it is closed.
    static Recordset closed(const QString &error = {});

    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    void close();

    bool eof() const;
    bool bof() const;
    /// True when open and holding no rows.
    bool isEmpty() const { return recordCount() == 0; }
    int recordCount() const;
    int position() const { return m_pos; }
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int row);

    int fieldCount() const { return int(m_fields.size()); }
    QStringList fieldNames() const { return m_fields; }
    /// Index of a field by case-insensitive name, -1 when there is none.
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    /// The current row's value; throws DbError at EOF/BOF, when closed, or
    /// for an unknown field.
    QVariant value(const QString &name) const;
    QVariant value(int index) const;
    bool isNull(const QString &name) const { return value(name).isNull(); }
    /// Text of the field, empty for NULL, right-trimmed never (callers trim).
    QString text(const QString &name) const;
    /// Number of the field, 0 for NULL or a text that is not a number.
    double number(const QString &name) const;
    qint64 integer(const QString &name) const;
    /// Date of the field, a null QDate for NULL.
    QDate date(const QString &name) const;
    QDateTime dateTime(const QString &name) const;

    const QVector<Row> &rows() const { return m_rows; }

private:
    void requireRow() const;

    bool m_open = false;
    QString m_error;
    QStringList m_fields;
    QVector<Row> m_rows;
    int m_pos = 0;
};

} // namespace qeb::db
