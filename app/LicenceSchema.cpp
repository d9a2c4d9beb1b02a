// SPDX-License-Identifier: LicenseRef-QEB
#include "app/LicenceSchema.h"

#include "app/Globals.h"
#include "app/LookedUpText.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaName.h"

namespace qeb::app {

// Settles which schema the licence tables are read from and builds the SQL names for them. The
// settings' schema is read again at each call, while two others are fixed names. A name passes
// isUsableSchema() before licenceTable() joins it to a table, and licencePayments() and
// requireLicenceSchema() rely on that one check for their refusals.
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
    // Blanks around a name do not count against it; licenceTable() trims again before it builds
    // the name.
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

QString licencePayments(const QString &schema)
{
    // Rows without a number are told apart by where they lie; each of them is kept.
    const QString payments =
        QStringLiteral("(SELECT scrutinyno, CASE WHEN scrutinyno IS NULL THEN ctid END"
                       " AS unnumbered, padate, pauserid, patype, pamode, pacashamt, paddamt"
                       " FROM %1) p")
            .arg(licenceTable(schema, QStringLiteral("paymast")));
    // Two rows numbered 12 both have a null unnumbered, which DISTINCT ON takes as equal, so one
    // stays.
    return onePerCode(payments, {QStringLiteral("scrutinyno"), QStringLiteral("unnumbered")},
                      {QStringLiteral("padate"), QStringLiteral("pauserid"),
                       QStringLiteral("patype"), QStringLiteral("pamode"),
                       QStringLiteral("pacashamt"), QStringLiteral("paddamt")});
}

void requireLicenceSchema(const QString &schema)
{
    // Called for its throw alone: no statement runs, and the table named does not matter.
    licenceTable(schema, QStringLiteral("tpx_40"));
}

} // namespace qeb::app
