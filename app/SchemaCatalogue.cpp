// SPDX-License-Identifier: LicenseRef-QEB
#include "app/SchemaCatalogue.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace qeb::app {

// Takes one snapshot of how the server describes a handful of tables, then answers questions about
// it from memory. read() runs a single query that yields one row per column and files each row in
// hashes under the text key() builds. hasTable(), column(), owned() and index() build the same key
// to look up, so they see nothing that changed after the read. An empty schema argument stands for
// the current schema that read() recorded.
bool ColumnType::isVarchar(int n) const
{
    return dataType == QLatin1String("varchar") && length == n;
}

bool ColumnType::isNumeric(int p, int s) const
{
    return dataType == QLatin1String("numeric") && precision == p && scale == s;
}

SchemaCatalogue SchemaCatalogue::read(db::Connection &cnn, const QStringList &tables,
                                      const QString &otherSchema)
{
    // The query compares relname exactly, and the server keeps unquoted names in lower case, so a
    // name left in capitals would find nothing. The names travel as one comma-separated text that
    // string_to_array() splits again.
    QStringList lowered;
    for (const QString &t : tables)
        lowered << t.toLower();
    // pg_catalog directly: the information_schema views cost far more than the few rows.
    const db::Recordset rs = cnn.query(
        QStringLiteral("SELECT current_schema() AS cur, n.nspname, c.relname, a.attname,"
                       " t.typname, a.atttypmod, a.attnotnull,"
                       " pg_catalog.pg_has_role(c.relowner, 'USAGE') AS owned,"
                       " (SELECT pg_catalog.json_agg(pg_catalog.json_build_array(i.relname,"
                       "   x.indisvalid AND x.indisready AND x.indislive,"
                       "   pg_catalog.obj_description(i.oid, 'pg_class')))"
                       "  FROM pg_catalog.pg_index x JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid"
                       "  WHERE x.indrelid = c.oid) AS indexes"
                       " FROM pg_catalog.pg_class c"
                       " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
                       " JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid"
                       "  AND a.attnum > 0 AND NOT a.attisdropped"
                       " JOIN pg_catalog.pg_type t ON t.oid = a.atttypid"
                       " WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f')"
                       " AND n.nspname IN (current_schema(), ?)"
                       " AND c.relname = ANY (string_to_array(?, ','))"),
        {otherSchema.toLower(), lowered.join(QLatin1Char(','))});

    SchemaCatalogue catalogue;
    for (const db::Recordset::Row &row : rs.rows()) {
        // With no row nothing exists, so the current schema does not matter then.
        catalogue.m_current = row.at(0).toString();
        ColumnType type;
        type.dataType = row.at(4).toString();
        // The type modifier holds the declared length (varchar, char) or precision and
        // scale (numeric), each behind a four-byte header.
        const int modifier = row.at(5).toInt();
        // A type declared without a modifier carries -1 here; length, precision and scale then
        // keep their 0.
        if (modifier >= 4) {
            if (type.dataType == QLatin1String("numeric")) {
                // Precision sits in the upper 16 bits and scale in the lower: numeric(7,2) arrives
                // as 458758, less 4 is 458754, which splits into 7 and 2.
                type.precision = ((modifier - 4) >> 16) & 0xffff;
                type.scale = (modifier - 4) & 0xffff;
            } else {
                // varchar(20) arrives as 24 and gives 20.
                type.length = modifier - 4;
            }
        }
        type.nullable = !row.at(6).toBool();
        const QString schema = row.at(1).toString();
        const QString table = row.at(2).toString();
        catalogue.m_tables.insert(key(schema, table), true);
        catalogue.m_owned.insert(key(schema, table), row.at(7).toBool());
        // The index list belongs to the table but is repeated on each of its column rows, so it is
        // parsed only while the entry is still empty. A table without indexes yields a null list,
        // which parses to an empty array.
        QHash<QString, Index> &indexes = catalogue.m_indexes[key(schema, table)];
        if (indexes.isEmpty()) {
            const QJsonArray listed = QJsonDocument::fromJson(row.at(8).toString().toUtf8()).array();
            for (const QJsonValue &one : listed) {
                const QJsonArray index = one.toArray();
                // An index without a comment has JSON null in third place, which toString() turns
                // into an empty text.
                indexes.insert(index.at(0).toString(), {index.at(1).toBool(), index.at(2).toString()});
            }
        }
        catalogue.m_columns.insert(key(schema, table, row.at(3).toString()), type);
    }
    return catalogue;
}

bool SchemaCatalogue::hasTable(const QString &schema, const QString &table) const
{
    return m_tables.contains(key(schema.isEmpty() ? m_current : schema.toLower(), table));
}

std::optional<ColumnType> SchemaCatalogue::column(const QString &schema, const QString &table,
                                                  const QString &name) const
{
    const auto it = m_columns.constFind(
        key(schema.isEmpty() ? m_current : schema.toLower(), table, name));
    if (it == m_columns.constEnd())
        return std::nullopt;
    return *it;
}

bool SchemaCatalogue::owned(const QString &schema, const QString &table) const
{
    // A table the catalogue does not hold gives false too, so the answer alone does not tell a
    // missing table from a foreign one.
    return m_owned.value(key(schema.isEmpty() ? m_current : schema.toLower(), table), false);
}

std::optional<SchemaCatalogue::Index> SchemaCatalogue::index(const QString &schema, const QString &table,
                                                            const QString &index) const
{
    // The index name is compared as given, without the folding that key() applies to the table, so
    // it must come in lower case.
    const QHash<QString, Index> indexes =
        m_indexes.value(key(schema.isEmpty() ? m_current : schema.toLower(), table));
    const auto found = indexes.constFind(index);
    if (found == indexes.constEnd())
        return std::nullopt;
    return *found;
}

QString SchemaCatalogue::key(const QString &schema, const QString &table, const QString &column)
{
    // The schema is not folded here, because read() passes it as the server spells it; the
    // look-ups fold one given by name themselves. Without a column the key ends in a dot: "public"
    // and "PRNACCT" give "public.prnacct.".
    return schema + QLatin1Char('.') + table.toLower() + QLatin1Char('.') + column.toLower();
}

int textColumnLength(db::Connection &connection, const QString &table, const QString &column,
                     const QString &schema)
{
    // column() returns a copy, so the result outlives the temporary catalogue.
    const std::optional<ColumnType> type =
        SchemaCatalogue::read(connection, {table}, schema).column(schema, table.toLower(),
                                                                  column.toLower());
    // A missing column, a numeric one and a varchar without a limit all end here, since their
    // length is absent or 0.
    if (!type || type->length <= 0)
        throw db::DbError(QStringLiteral("%1.%2 is not a text column with a length.")
                              .arg(table, column));
    return type->length;
}

} // namespace qeb::app
