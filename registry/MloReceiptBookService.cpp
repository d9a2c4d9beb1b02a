// SPDX-License-Identifier: LicenseRef-QEB
#include "registry/MloReceiptBookService.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::registry {

MloReceiptBookService::MloReceiptBookService(db::Connection &connection)
    : m_cnn(connection)
{
}

bool MloReceiptBookService::isNoNumber(const QString &result)
{
    return result.isEmpty() || result == QLatin1String("Error: NoNumber")
           || result == QLatin1String("Error: NoBook")
           || result == QLatin1String("Error: NoBookForUser");
}

QString MloReceiptBookService::getNewMloRcpt(const QString &user)
{
    // One statement locks the chosen book's row, advances it and gives the number it held; a
    // second workstation waits for the lock and then sees the advanced row.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral(
            "UPDATE rcptno_mast SET current_no = current_no + 1"
            " WHERE ctid = (SELECT ctid FROM rcptno_mast"
            "  WHERE expired IS NULL AND current_no <= u_no"
            "   AND (user_id = '-All-' OR user_id = ?)"
            "  ORDER BY issue_dt, user_id = '-All-', prefix, number_no LIMIT 1 FOR UPDATE)"
            " RETURNING prefix, current_no - 1 AS issued"),
        {user.trimmed()});
    if (rs.eof())
        return QStringLiteral("Error: NoBook");
    return rs.text(QStringLiteral("prefix")).trimmed()
           + app::plainNumber(rs.number(QStringLiteral("issued")));
}

} // namespace qeb::registry
