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

QString fixedLicenceSchema()
{
    return QStringLiteral("pelorin");
}

QString manualLicenceSchema()
{
    return QStringLiteral("pelorinkms");
}

namespace {

const QString kNoLicenceSchemaUser =
    QStringLiteral("There is no oracle user for DL. Contact system administrator.");

} // namespace

bool isUsableSchema(const QString &schema)
{
    const QString name = schema.trimmed();
    return !name.isEmpty() && db::isValidSchemaName(name);
}

QString licenceSchemaRefusal()
{
    return isUsableSchema(licenceSchema()) ? QString() : kNoLicenceSchemaUser;
}

QString licenceTable(const QString &schema, const QString &table)
{
    if (!isUsableSchema(schema))
        throw db::DbError(kNoLicenceSchemaUser);
    return db::qualifiedName(schema.trimmed(), table);
}

void requireLicenceSchema(const QString &schema)
{
    licenceTable(schema, QStringLiteral("tpx_40"));
}

} // namespace qeb::app
