// SPDX-License-Identifier: LicenseRef-QEB
#include "app/SchemaCatalogue.h"

#include "platform/db/Connection.h"

namespace qeb::app {

bool ColumnType::isVarchar(int n) const
{
    return dataType == QLatin1String("character varying") && length == n;
}

bool ColumnType::isNumeric(int p, int s) const
{
    return dataType == QLatin1String("numeric") && precision == p && scale == s;
}

SchemaCatalogue SchemaCatalogue::read(db::Connection &cnn, const QStringList &tables,
                                      const QString &otherSchema)
{
    QStringList lowered;
    for (const QString &t : tables)
        lowered << t.toLower();
    const db::Recordset rs = cnn.query(
        QStringLiteral("SELECT current_schema() AS cur, table_schema, table_name, column_name,"
                       " data_type, character_maximum_length, numeric_precision, numeric_scale,"
                       " is_nullable"
                       " FROM information_schema.columns"
                       " WHERE table_schema IN (current_schema(), ?)"
                       " AND table_name = ANY (string_to_array(?, ','))"),
        {otherSchema.toLower(), lowered.join(QLatin1Char(','))});

    SchemaCatalogue catalogue;
    for (const db::Recordset::Row &row : rs.rows()) {
        // With no row nothing exists, so the current schema does not matter then.
        catalogue.m_current = row.at(0).toString();
        ColumnType type;
        type.dataType = row.at(4).toString();
        type.length = row.at(5).toInt();
        type.precision = row.at(6).toInt();
        type.scale = row.at(7).toInt();
        type.nullable = row.at(8).toString() == QLatin1String("YES");
        const QString schema = row.at(1).toString();
        const QString table = row.at(2).toString();
        catalogue.m_tables.insert(key(schema, table), true);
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

QString SchemaCatalogue::key(const QString &schema, const QString &table, const QString &column)
{
    return schema + QLatin1Char('.') + table.toLower() + QLatin1Char('.') + column.toLower();
}

} // namespace qeb::app
