// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlReceiptQueryGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace qeb::dlcard {

// Reads the rows of a fee receipt by receipt number or by application number. Both lookups trim
// their key and hand it to run(), which holds the joined SELECT; the receipt-number lookup first
// counts how often the number occurs and throws above one. If run() matches nothing the recordset
// is empty, which the caller has to check.
db::Recordset DlReceiptQueryGateway::byReceiptNo(const QString &receiptNo)
{
    const QString number = receiptNo.trimmed();
    // Books allotted before their receipt texts were kept apart can share a
    // number; printing it would merge two receipts.
    const qint64 receipts =
        m_cnn.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE btrim(acc_no) = ?")
                         .arg(app::licenceTable(m_schema, QStringLiteral("tpx_pelorin_acc"))),
                     {number})
            .toLongLong();
    if (receipts > 1) {
        throw db::DbError(
            QStringLiteral("More than one receipt bears the receipt number %1.").arg(number));
    }
    return run(QStringLiteral("a.acc_no"), number);
}

db::Recordset DlReceiptQueryGateway::byApplicationNo(const QString &appNo)
{
    return run(QStringLiteral("a.app_no"), appNo.trimmed());
}

db::Recordset DlReceiptQueryGateway::run(const QString &keyColumn, const QString &key)
{
    // A null address part becomes a blank, because one null would make the whole concatenation
    // null. The badge reads N/A only where a class row exists without one. With DISTINCT the sort
    // columns must stay in the select list. keyColumn becomes part of the SQL text, so pass only
    // fixed column names; the key itself is bound.
    const QString sql = QStringLiteral(
        "SELECT DISTINCT c.dvdlno, a.dl_number, a.dl_name, b.dlswdof, b.dldob,"
        " (coalesce(b.dlpadd1, ' ') || '  ' || coalesce(b.dlpadd2, ' ') || '  '"
        " || coalesce(b.dlpadd3, ' ') || '  ' || coalesce(b.dlppincd, ' ')) AS peradd,"
        " c.dvclcd, d.veclname,"
        " CASE WHEN c.dvdlno IS NULL THEN NULL ELSE coalesce(c.dvbadge, 'N/A') END AS dlbadge,"
        " a.app_no, a.totalcard, a.totalfees, a.user_dt, a.user_id, a.acc_no, e.comments"
        " FROM %1 a"
        " LEFT JOIN %2 b ON btrim(a.dl_number) = btrim(b.dlno)"
        " LEFT JOIN %3 c ON btrim(b.dlno) = btrim(c.dvdlno)"
        " LEFT JOIN %4 d ON c.dvclcd = d.veclcd"
        " LEFT JOIN users e ON btrim(a.user_id) = btrim(e.user_id)"
        " WHERE btrim(%5) = ? ORDER BY a.acc_no, a.app_no, c.dvclcd")
        .arg(app::licenceTable(m_schema, QStringLiteral("tpx_40")),
             app::licenceTable(m_schema, QStringLiteral("ddlicense")),
             app::licenceTable(m_schema, QStringLiteral("ddvehicle")),
             app::licenceTable(m_schema, QStringLiteral("veclass")), keyColumn);
    return m_cnn.query(sql, {key});
}

} // namespace qeb::dlcard
