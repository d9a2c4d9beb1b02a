// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicNoticeGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"

namespace qeb::licence {

namespace {

// The holder's columns; a missing parent's name leaves "C/O-" alone.
const char *const kHolderColumns =
    "a.dlno, replace(a.dlname, '*', ' ') AS dlname,"
    " 'C/O-' || coalesce(replace(a.dlswdof, '*', ' '), '') AS fname, a.dlpadd1 AS add1,"
    " a.dlpadd2 AS add2, a.dlpadd3 AS add3, a.dlppincd AS pin";

} // namespace

// Reads a licence's holder and vehicle classes for notices and letters, one query per method, each
// keyed by the licence number. The constructor trims and checks the schema before any query is
// built, because table names go into the SQL as text, while the licence number is bound as a
// parameter. No result is kept between calls.
LicNoticeGateway::LicNoticeGateway(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
    app::requireLicenceSchema(m_schema);
}

QString LicNoticeGateway::table(const char *name) const
{
    return app::licenceTable(m_schema, QString::fromLatin1(name));
}

// Both joins are inner: a licence with three classes gives three rows with the same holder
// columns, and one with no class, or with a code missing from veclass, gives no row for it.
db::Recordset LicNoticeGateway::classRows(const QString &dlNo)
{
    return m_cnn.query(QStringLiteral("SELECT %1, c.veclname AS class, a.dltvldfrdt FROM %2 a"
                                      " JOIN %3 b ON a.dlno = b.dvdlno JOIN %4 c"
                                      " ON b.dvclcd = c.veclcd WHERE a.dlno = ?")
                           .arg(QString::fromLatin1(kHolderColumns), table("ddlicense"),
                                table("ddvehicle"), table("veclass")),
                       {dlNo});
}

// Keeps the order and any duplicates of the rows; no rows give an empty list.
static QStringList firstColumn(const db::Recordset &rows)
{
    QStringList texts;
    for (const db::Recordset::Row &row : rows.rows())
        texts << row.value(0).toString();
    return texts;
}

QStringList LicNoticeGateway::classAbbreviations(const QString &dlNo)
{
    return firstColumn(m_cnn.query(
        QStringLiteral("SELECT b.veabbrv FROM %1 b JOIN %2 a ON a.dvclcd = b.veclcd"
                       " WHERE a.dvdlno = ?")
            .arg(table("veclass"), table("ddvehicle")),
        {dlNo}));
}

QStringList LicNoticeGateway::classNames(const QString &dlNo)
{
    return firstColumn(m_cnn.query(
        QStringLiteral("SELECT b.veclname FROM %1 b JOIN %2 a ON a.dvclcd = b.veclcd"
                       " WHERE a.dvdlno = ?")
            .arg(table("veclass"), table("ddvehicle")),
        {dlNo}));
}

// Joins no class table, so a holder without any class is still found here, unlike in classRows.
// The shared column list needs ddlicense to carry the alias a.
db::Recordset LicNoticeGateway::holder(const QString &dlNo)
{
    return m_cnn.query(QStringLiteral("SELECT %1 FROM %2 a WHERE a.dlno = ?")
                           .arg(QString::fromLatin1(kHolderColumns), table("ddlicense")),
                       {dlNo});
}

db::Recordset LicNoticeGateway::nonTransportRows(const QString &dlNo)
{
    // With max(), each heading subquery yields exactly one value: null when print_head has no row
    // 1, and no error when it has several.
    return m_cnn.query(
        QStringLiteral("SELECT %1, c.veclname AS class,"
                       " (SELECT max(head1) FROM print_head WHERE sno = 1) AS head1,"
                       " (SELECT max(head2) FROM print_head WHERE sno = 1) AS head2"
                       " FROM %2 a JOIN %3 b ON a.dlno = b.dvdlno JOIN %4 c ON b.dvclcd = c.veclcd"
                       " WHERE a.dlno = ? AND a.dlntvldfrdt IS NOT NULL AND a.dltvldfrdt IS NULL")
            .arg(QString::fromLatin1(kHolderColumns), table("ddlicense"), table("ddvehicle"),
                 table("veclass")),
        {dlNo});
}

} // namespace qeb::licence
