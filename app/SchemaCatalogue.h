// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// A column as the server's catalogue describes it.
struct ColumnType
{
    QString dataType;  ///< the server's type name: "varchar", "numeric", "bpchar", ...
    int length = 0;    ///< character length, 0 when none
    int precision = 0; ///< numeric precision, 0 when none
    int scale = 0;
    bool nullable = true;

    /// True for varchar(@p n).
    bool isVarchar(int n) const;
    /// True for numeric(@p p, @p s).
    bool isNumeric(int p, int s) const;
};

/**
 * @brief The columns of a few tables, with their indexes and whether the connection's role
 * owns them, read from the server's own catalogue in one query, so the upkeep decides what to
 * create or re-type without probing table by table.
 */
class SchemaCatalogue
{
public:
    /// Reads @p tables of the current schema and, when @p otherSchema is not empty, of that
    /// schema too (names are folded to lower case, as unquoted names are). Throws DbError.
    static SchemaCatalogue read(db::Connection &cnn, const QStringList &tables,
                                const QString &otherSchema = {});

    /// The connection's current schema; empty when the catalogue found no table.
    QString currentSchema() const { return m_current; }
    /// @p schema empty means the connection's current schema.
    bool hasTable(const QString &schema, const QString &table) const;
    std::optional<ColumnType> column(const QString &schema, const QString &table,
                                     const QString &name) const;
    /// Whether the connection's role owns the table (is a member of its owner), so that it may
    /// add an index to it.
    bool owned(const QString &schema, const QString &table) const;
    /// An index of a table as the catalogue holds it.
    struct Index
    {
        /// Every row of the table is in it and look-ups may use it: an index whose concurrent
        /// build broke off stands in the catalogue without being either.
        bool valid = false;
        QString comment; ///< its comment; empty for none
    };
    /// The table's index named @p index (lower case); nothing when there is none.
    std::optional<Index> index(const QString &schema, const QString &table, const QString &index) const;

private:
    static QString key(const QString &schema, const QString &table, const QString &column = {});

    QString m_current;
    QHash<QString, ColumnType> m_columns;
    QHash<QString, bool> m_tables;
    QHash<QString, bool> m_owned;
    QHash<QString, QHash<QString, Index>> m_indexes;
};

/// The characters text column @p table.@p column holds, as the catalogue declares it; @p schema
/// empty for the current one. What a box of that column is limited to. Throws DbError when the
/// column has no length.
int textColumnLength(db::Connection &connection, const QString &table, const QString &column,
                     const QString &schema = {});

} // namespace qeb::app
