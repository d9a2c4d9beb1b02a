// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlLicenceQueryGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/LikePattern.h"

namespace qeb::dlcard {

db::Recordset DlLicenceQueryGateway::searchLicences(const QString &dlNo, const QString &name)
{
    QString sql = QStringLiteral("SELECT dlno, dldt, dlname, dlntvldtodt, dltvldtodt, dlswdof,"
                                 " dlpadd1, dlpadd2, dlpadd3 FROM %1")
                      .arg(app::licenceTable(m_schema, QStringLiteral("ddlicense")));
    QStringList conditions;
    db::Params params;
    // A box holding blanks counts as filled, as it always has; a "%" or "_" typed in a box is
    // a wildcard.
    if (!dlNo.isEmpty()) {
        conditions << QStringLiteral("dlprno LIKE ? ESCAPE ''");
        params << db::likeContainsAsTyped(dlNo.trimmed());
    }
    if (!name.isEmpty()) {
        // Alone, the name is matched as stored; beside a licence number, in capitals.
        conditions << (conditions.isEmpty() ? QStringLiteral("dlname LIKE ? ESCAPE ''")
                                            : QStringLiteral("upper(dlname) LIKE ? ESCAPE ''"));
        params << db::likeContainsAsTyped(name.trimmed());
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY dlname, dldt, dlno");
    return m_cnn.query(sql, params);
}

db::Recordset DlLicenceQueryGateway::classesOf(const QString &dlNo)
{
    return m_cnn.query(
        QStringLiteral("SELECT a.dvdlno AS x, b.veabbrv AS y FROM %1 a JOIN %2 b"
                       " ON a.dvclcd = b.veclcd WHERE btrim(a.dvdlno) = ?")
            .arg(app::licenceTable(m_schema, QStringLiteral("ddvehicle")),
                 app::licenceTable(m_schema, QStringLiteral("veclass"))),
        {dlNo.trimmed()});
}

} // namespace qeb::dlcard
