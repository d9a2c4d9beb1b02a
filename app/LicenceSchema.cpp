// SPDX-License-Identifier: LicenseRef-QEB
#include "app/LicenceSchema.h"

#include "app/Globals.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaName.h"

namespace qeb::app {

QString licenceSchema()
{
    return globals().strDlSchema.trimmed();
}

bool isUsableSchema(const QString &schema)
{
    const QString name = schema.trimmed();
    return !name.isEmpty() && db::isValidSchemaName(name);
}

QString licenceTable(const QString &schema, const QString &table)
{
    const QString name = schema.trimmed();
    if (name.isEmpty()) {
        throw db::DbError(
            QStringLiteral("There is no oracle user for DL. Contact system administrator."));
    }
    if (!db::isValidSchemaName(name))
        throw db::DbError(QStringLiteral("The licence schema name \"%1\" is not valid.").arg(name));
    return db::qualifiedName(name, table);
}

void requireLicenceSchema(const QString &schema)
{
    licenceTable(schema, QStringLiteral("tpx_40"));
}

} // namespace qeb::app
