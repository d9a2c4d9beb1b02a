// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicCountGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"

#include <stdexcept>

namespace qeb::licence {

// Counts licences issued by kind, status and sex, and counts applications received or still
// awaiting their 103 step. kindOf() turns a text into the kind that issued() takes; issued()
// either passes it straight to plainCounts() or subtracts two of its results. The schema is
// trimmed and checked once on construction, and the later methods build their table names from it.
// Issued and received periods include the whole last day by ending before the next one, while
// pending() stops before today.
LicCountGateway::LicCountGateway(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
    app::requireLicenceSchema(m_schema);
}

std::optional<LicenceKind> LicCountGateway::kindOf(const QString &text)
{
    // The comparison is exact, including case and blanks, so "pl" gives nullopt and the caller has
    // to deal with it.
    if (text == QLatin1String("PL"))
        return LicenceKind::Professional;
    if (text == QLatin1String("NPL"))
        return LicenceKind::NonProfessional;
    if (text == QLatin1String("PL & NPL"))
        return LicenceKind::Both;
    if (text == QLatin1String("Public Service Vehicle"))
        return LicenceKind::PublicService;
    if (text == QLatin1String("PL Others"))
        return LicenceKind::ProfessionalOthers;
    return std::nullopt;
}

SexCounts LicCountGateway::issued(LicenceKind kind, LicenceStatus status, const QDate &from,
                                  const QDate &to)
{
    if (kind != LicenceKind::ProfessionalOthers)
        return plainCounts(kind, status, from, to);
    // The difference of two numbers, never a sum of signed texts.
    const SexCounts pl = plainCounts(LicenceKind::Professional, status, from, to);
    const SexCounts psv = plainCounts(LicenceKind::PublicService, status, from, to);
    // Each figure is subtracted on its own: professional 120, 30 and 150 less public service 20, 1
    // and 21 gives 100, 29 and 129.
    return {pl.male - psv.male, pl.female - psv.female, pl.total - psv.total};
}

SexCounts LicCountGateway::plainCounts(LicenceKind kind, LicenceStatus status,
                                       const QDate &from, const QDate &to)
{
    const bool psv = kind == LicenceKind::PublicService;
    QString source = app::licenceTable(m_schema, QStringLiteral("ddlicense")) + QStringLiteral(" d");
    QString condition;
    switch (kind) {
    case LicenceKind::NonProfessional:
        condition = QStringLiteral(" AND d.dltvldfrdt IS NULL AND d.dlntvldfrdt IS NOT NULL");
        break;
    case LicenceKind::Professional:
        condition = QStringLiteral(" AND d.dltvldfrdt IS NOT NULL");
        break;
    case LicenceKind::PublicService:
        // The join yields one row per matching vehicle entry, so a licence may appear several
        // times; the DISTINCT chosen below keeps it at one.
        source += QStringLiteral(" JOIN %1 b ON d.dlno = b.dvdlno")
                      .arg(app::licenceTable(m_schema, QStringLiteral("ddvehicle")));
        condition = QStringLiteral(" AND b.dvclcd = '17'");
        break;
    // Both adds no condition and so counts every kind. ProfessionalOthers does not arrive here,
    // because issued() splits it beforehand.
    default:
        break;
    }
    if (status == LicenceStatus::New)
        condition += QStringLiteral(" AND d.dlrdlno IS NULL");
    else if (status == LicenceStatus::Renewed)
        condition += QStringLiteral(" AND d.dlrdlno IS NOT NULL");
    condition += QStringLiteral(" AND d.dlissuedt >= ? AND d.dlissuedt < ?");
    // Licence numbers are counted once for public service and for All; the other cases count rows,
    // so a number issued twice in the period counts twice there.
    const bool distinct = psv || status == LicenceStatus::All;
    const QString sexCount = distinct ? QStringLiteral("count(DISTINCT d.dlno)")
                                      : QStringLiteral("count(d.dlsex)");
    const QString totalCount = distinct ? QStringLiteral("count(DISTINCT d.dlno)")
                                        : QStringLiteral("count(*)");
    // The condition begins with AND, hence the "WHERE true" in the total. It is repeated in three
    // subqueries with two question marks each, so the period is bound three times. The total does
    // not test the sex: 60 male, 39 female and 1 licence with neither letter give 100.
    const QString sql =
        QStringLiteral("SELECT (SELECT %1 FROM %3 WHERE d.dlsex = 'M'%4) AS male,"
                       " (SELECT %1 FROM %3 WHERE d.dlsex = 'F'%4) AS female,"
                       " (SELECT %2 FROM %3 WHERE true%4) AS total")
            .arg(sexCount, totalCount, source, condition);
    const QDate end = to.addDays(1);
    const db::Recordset row = m_cnn.query(sql, {from, end, from, end, from, end});
    return {row.integer(QStringLiteral("male")), row.integer(QStringLiteral("female")),
            row.integer(QStringLiteral("total"))};
}

qint64 LicCountGateway::received(int transactionCode, const QDate &from, const QDate &to)
{
    return m_cnn
        .scalar(QStringLiteral("SELECT count(DISTINCT i.inwardno) FROM %1 i WHERE i.intrcd = ?"
                               " AND i.infedt >= ? AND i.infedt < ?")
                    .arg(app::licenceTable(m_schema, QStringLiteral("inward"))),
                {transactionCode, from, to.addDays(1)})
        .toLongLong();
}

qint64 LicCountGateway::pending(int transactionCode, qint64 days, const QDate &today)
{
    // With 7 days on 15 March the range runs from 8 to 14 March, as today itself is left out; 0
    // days or a negative number gives an empty range and a count of 0. A number too large for the
    // calendar makes the date invalid, which is caught below before any query runs.
    const QDate first = today.addDays(-days);
    if (!first.isValid())
        throw std::range_error(
            QStringLiteral("No day lies %1 days before today.").arg(days).toStdString());
    // A 103 step without a date is one not yet carried out. DISTINCT keeps an application with
    // several such steps at one.
    return m_cnn
        .scalar(QStringLiteral("SELECT count(DISTINCT w.wfinwardno) FROM %1 w"
                               " WHERE w.wfaccd = 103 AND w.wfdt IS NULL AND w.wfinwardno IN"
                               " (SELECT i.inwardno FROM %2 i WHERE i.intrcd = ?"
                               " AND i.infedt >= ? AND i.infedt < ?)")
                    .arg(app::licenceTable(m_schema, QStringLiteral("wflow")),
                         app::licenceTable(m_schema, QStringLiteral("inward"))),
                {transactionCode, first, today})
        .toLongLong();
}

} // namespace qeb::licence
