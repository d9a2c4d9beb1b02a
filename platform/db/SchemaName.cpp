// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/SchemaName.h"

#include "platform/db/DbError.h"

#include <QRegularExpression>

namespace qeb::db {

// Puts a checked schema name in front of a table name for SQL text: "shop" and "receipt" give
// shop.receipt.
bool isValidSchemaName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

QString qualifiedName(const QString &schema, const QString &table)
{
    // Returned before the check, which an empty name would fail because the pattern needs at least
    // one character.
    if (schema.isEmpty())
        return table;
    if (!isValidSchemaName(schema))
        throw DbError(QStringLiteral("The schema name \"%1\" is not valid.").arg(schema));
    return schema + QLatin1Char('.') + table;
}

} // namespace qeb::db
