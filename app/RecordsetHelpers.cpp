// SPDX-License-Identifier: LicenseRef-QEB
#include "app/RecordsetHelpers.h"

#include "platform/db/Connections.h"
#include "platform/db/DbError.h"

#include <QRegularExpression>

namespace qeb::app {

namespace {

/// Statements that change data or layout: their failure must reach the caller.
bool writes(const QString &sql)
{
    // Blanks and opening parentheses in front are skipped, so "(select 1)" yields "select"; a text
    // that starts with neither these nor a letter yields an empty capture, which is no writer and
    // so counts as a query.
    static const QRegularExpression firstWord(QStringLiteral("^[\\s(]*([A-Za-z]+)"));
    static const QStringList writers = {
        QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
        QStringLiteral("MERGE"),  QStringLiteral("CREATE"), QStringLiteral("ALTER"),
        QStringLiteral("DROP"),   QStringLiteral("TRUNCATE"), QStringLiteral("GRANT"),
        QStringLiteral("REVOKE"), QStringLiteral("LOCK")};
    return writers.contains(firstWord.match(sql).captured(1).toUpper());
}

} // namespace

db::Recordset openRecordset(const QString &sql, const db::Params &params)
{
    db::Connection &cnn = db::cnnMain();
    if (!writes(sql))
        return cnn.openRecordset(sql, params);
    // Nothing is caught here: an error thrown by exec() leaves before the return, so a caller that
    // gets the closed recordset for a write knows it ran.
    cnn.exec(sql, params);
    return db::Recordset::closed();
}

db::Recordset openUpdatableRecordset(const QString &sql, const db::Params &params)
{
    return openRecordset(sql, params);
}

} // namespace qeb::app
