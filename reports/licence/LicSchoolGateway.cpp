// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicSchoolGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"

namespace qeb::licence {

// Reads driving schools and the licences of their pupils from the tables of one licence schema. A
// window gets the names, turns the chosen one into a code and puts that code with a period into a
// SchoolListing, which licences then runs. The schema is trimmed and checked once on construction,
// because table names are written into the SQL text and cannot be bound as parameters; typed
// values are always bound.
LicSchoolGateway::LicSchoolGateway(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
    app::requireLicenceSchema(m_schema);
}

QStringList LicSchoolGateway::schoolNames()
{
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT DISTINCT dsname AS school FROM %1")
            .arg(app::licenceTable(m_schema, QStringLiteral("dschool"))));
    QStringList names;
    for (const db::Recordset::Row &row : rows.rows())
        names << row.value(0).toString();
    return names;
}

std::optional<QString> LicSchoolGateway::schoolCode(const QString &name)
{
    const db::Recordset rows =
        m_cnn.query(QStringLiteral("SELECT dscd FROM %1 WHERE dsname = ?")
                        .arg(app::licenceTable(m_schema, QStringLiteral("dschool"))),
                    {name});
    // No match gives nothing instead of an empty code, since an empty code in a SchoolListing
    // means every school.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.rows().last().value(0).toString();
}

db::Recordset LicSchoolGateway::licences(const SchoolListing &listing)
{
    // The table, its date column and its licence number column belong together, so all three must
    // follow the same flag.
    const QString source = listing.byActivation ? QStringLiteral("dl_ia_to_be")
                                                : QStringLiteral("apprdl_back");
    const QString day = listing.byActivation ? QStringLiteral("b.dlvaldate")
                                             : QStringLiteral("b.apushtime");
    const QString key = listing.byActivation ? QStringLiteral("b.dlnumber")
                                             : QStringLiteral("b.adlno");
    // The end is the day after To, compared with "<". For a To of 31 March the limit is 1 April,
    // so a record of 31 March at 15:00 still counts.
    db::Params params{listing.from, listing.to.addDays(1)};
    QString school;
    // The code is appended third because its placeholder stands after the two dates in the SQL.
    // Without a code both the condition and the parameter are left out.
    if (!listing.schoolCode.isEmpty()) {
        school = QStringLiteral(" AND a.dscd = ?");
        params << listing.schoolCode;
    }
    // The inner query may give a licence several dates at one school; the outer one keeps the
    // latest. Records of 3 and 9 March become one row dated 9 March. The name "A**B" becomes "A
    // B": stars to blanks, then pairs of blanks to one.
    return m_cnn.query(
        QStringLiteral("SELECT dlno, schoolname,"
                       " replace(replace(dlname, '*', ' '), '  ', ' ') AS dlname,"
                       " max(dlissuedt) AS dlissuedt FROM"
                       " (SELECT DISTINCT a.dsname AS schoolname, %1 AS dlissuedt, c.dlname, c.dlno"
                       " FROM %2 a JOIN (SELECT l.dlno, l.dlname, v.dvdscd FROM %3 l JOIN %4 v"
                       " ON l.dlno = v.dvdlno) c ON a.dscd = c.dvdscd JOIN %5 b ON %6 = c.dlno"
                       " WHERE %1 >= ? AND %1 < ?%7) x"
                       " GROUP BY dlno, schoolname, dlname ORDER BY dlissuedt, dlno")
            .arg(day, app::licenceTable(m_schema, QStringLiteral("dschool")),
                 app::licenceTable(m_schema, QStringLiteral("ddlicense")),
                 app::licenceTable(m_schema, QStringLiteral("ddvehicle")),
                 app::licenceTable(m_schema, source), key, school),
        params);
}

} // namespace qeb::licence
