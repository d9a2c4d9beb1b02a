// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

struct pg_result;

namespace qeb::db {

/// The names of a result's columns, with their index for finding one by name. A connection
/// makes it once for a statement and its results share it while the columns stay the same.
class FieldNames
{
public:
    explicit FieldNames(QStringList names);

    const QStringList &list() const & { return m_names; }
    QStringList list() const && { return m_names; }
    int size() const { return int(m_names.size()); }
    /// The first field of the name as written, else the first without regard to case; -1 when
    /// there is none.
    int indexOf(const QString &name) const;

private:
    QStringList m_names;
    QHash<QString, int> m_exact;
    QHash<QString, int> m_folded; ///< by the name case-folded
};

/// A query result held on the client: every row is fetched when it opens,
/// so counting and walking cost no further round trips. A field of a fetched result is read
/// into its value when it is asked for, and the rows are read whole when rows() first asks
/// for them; copies share what was read, so a recordset and its copies are read on one thread.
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
    Recordset(std::shared_ptr<const FieldNames> fields, QVector<Row> rows);
    /// A result as the server sent it; the recordset owns it and clears it when the last copy
    /// goes or once its rows are read whole.
    Recordset(std::shared_ptr<const FieldNames> fields, pg_result *fetched);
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

    int fieldCount() const { return m_fields ? m_fields->size() : 0; }
    QStringList fieldNames() const { return m_fields ? m_fields->list() : QStringList(); }
    /// The field names, shared by the results of one statement on one connection; null when
    /// closed.
    const std::shared_ptr<const FieldNames> &fields() const & { return m_fields; }
    std::shared_ptr<const FieldNames> fields() const && { return m_fields; }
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

    /// Every row; a fetched result's rows are read whole at the first call. A recordset that
    /// is a temporary (a walk over query(...).rows()) hands them out as a copy, which shares
    /// them and outlives it; a reference would point into the recordset it has destroyed.
    const QVector<Row> &rows() const &;
    QVector<Row> rows() const && { return rows(); }

private:
    struct Fetched;

    void requireRow() const;
    QVariant at(int index) const;

    bool m_open = false;
    QString m_error;
    std::shared_ptr<const FieldNames> m_fields;
    QVector<Row> m_rows; ///< of a recordset made of rows
    std::shared_ptr<Fetched> m_fetched; ///< of one fetched from the server
    int m_count = 0;
    int m_pos = 0;
};

/// Where each of a fixed list of names stands among a result's fields, found once for each
/// statement: the results of one statement on one connection share their field names, so the
/// positions found for one result serve the next. It lives as long as the statement is run:
/// beside a gateway's static statement, thread_local (a connection stays on its thread).
///
///     thread_local db::FieldPositions copied(kCopiedColumns);
///     const std::vector<int> &at = copied.in(rs);   // then rs.value(at[i])
class FieldPositions
{
public:
    explicit FieldPositions(QStringList names);

    /// The position of each name among @p rs's fields, in the names' order; -1 for an empty
    /// name. Throws DbError, as Recordset::value() does, for a name the fields lack.
    const std::vector<int> &in(const Recordset &rs) &;
    std::vector<int> in(const Recordset &rs) && { return in(rs); }

private:
    QStringList m_names;
    std::shared_ptr<const FieldNames> m_fields; ///< those the positions were found among
    std::vector<int> m_positions;
};

} // namespace qeb::db
