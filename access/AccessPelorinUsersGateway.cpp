// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessPelorinUsersGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"

namespace qeb::access {

// Reads the users of the licence schema and names their levels. The schema name is only trimmed
// and kept here; table() passes it to app::licenceTable for each statement, so an unusable name
// shows at the first query and not at construction. find supplies the level that designation
// translates, and designation itself needs no connection.
AccessPelorinUsersGateway::AccessPelorinUsersGateway(db::Connection &connection,
                                                     const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
}

QString AccessPelorinUsersGateway::table() const
{
    return app::licenceTable(m_schema, QStringLiteral("usr"));
}

QStringList AccessPelorinUsersGateway::names()
{
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT a.usaname FROM %1 a ORDER BY upper(a.usaname)").arg(table()));
    QStringList list;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        list.append(rs.text(QStringLiteral("usaname")));
    return list;
}

std::optional<AccessPelorinUsersGateway::User> AccessPelorinUsersGateway::find(const QString &name)
{
    // An identifier cannot be a bound parameter, so the table name is put into the text, while the
    // user name is bound. The comparison is exact, letter case included.
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT a.usid, a.uslevel, a.usaname FROM %1 a WHERE a.usaname = ?")
            .arg(table()),
        {name.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    rs.moveFirst();
    return User{rs.text(QStringLiteral("usid")), rs.value(QStringLiteral("uslevel")),
                rs.text(QStringLiteral("usaname"))};
}

QString AccessPelorinUsersGateway::designation(const QVariant &level)
{
    bool ok = false;
    const double value = level.isNull() ? 0 : level.toDouble(&ok);
    // Comparing with the whole part rejects fractions that the switch would otherwise cut off: 2.0
    // goes on to "Supdt.", while 2.5 differs from 2 and is no known group.
    if (!ok || value != int(value))
        return QStringLiteral("Not in Known Group");
    switch (int(value)) {
    case 1:
        return QStringLiteral("Officer");
    case 2:
        return QStringLiteral("Supdt.");
    case 3:
        return QStringLiteral("Inspector");
    case 4:
        return QStringLiteral("Cashier.");
    case 5:
        return QStringLiteral("Clerk");
    default:
        return QStringLiteral("Not in Known Group");
    }
}

} // namespace qeb::access
