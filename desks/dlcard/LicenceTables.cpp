// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/LicenceTables.h"

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaName.h"

#include <cmath>

namespace qeb::dlcard {

QString licenceSchema()
{
    return app::globals().strDlSchema.trimmed();
}

bool isUsableSchema(const QString &schema)
{
    return !schema.trimmed().isEmpty() && db::isValidSchemaName(schema.trimmed());
}

void requireLicenceSchema(const QString &schema)
{
    licenceTable(schema, QStringLiteral("tpx_40"));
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

QString likeContains(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

void lockKey(db::Connection &connection, const QString &key)
{
    connection.query(
        QStringLiteral("SELECT count(*) FROM (SELECT pg_advisory_xact_lock(hashtext(?)))"
                       " AS l"),
        {key});
}

QString numberText(double value)
{
    if (std::fabs(value - std::round(value)) < 1e-9)
        return QString::number(qint64(std::llround(value)));
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

QString digitsValue(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

} // namespace qeb::dlcard
