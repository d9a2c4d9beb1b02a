// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/TaxCashierGateway.h"

#include "platform/db/Connection.h"

namespace qeb::taxreports {

// Reads user ids from the users table through one shared query helper, so the two lists differ
// only in how the SQL sorts them: by the id itself or by its upper-case form.
QStringList TaxCashierGateway::userIds()
{
    return read(QStringLiteral("SELECT user_id FROM users ORDER BY user_id"));
}

QStringList TaxCashierGateway::userIdsIgnoringCase()
{
    return read(QStringLiteral("SELECT user_id FROM users ORDER BY upper(user_id)"));
}

QStringList TaxCashierGateway::read(const QString &sql)
{
    QStringList ids;
    const db::Recordset users = m_cnn.query(sql);
    for (const db::Recordset::Row &row : users.rows())
        ids << row.value(0).toString();
    return ids;
}

} // namespace qeb::taxreports
