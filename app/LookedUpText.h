// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {

/**
 * @brief The SQL a report shows for a row's code through a table of names or descriptions
 * joined LEFT: the looked-up @p text (empty where its row holds none), or the @p code itself
 * where the table has no row for it (@p lookUpKey, the table's key column, is NULL). So a row
 * whose code the table lacks keeps its line, and its amounts stay in the totals.
 */
inline QString lookedUpTextOr(const QString &lookUpKey, const QString &text, const QString &code)
{
    return QStringLiteral("CASE WHEN %1 IS NULL THEN %3 ELSE %2 END").arg(lookUpKey, text, code);
}

/// A user's full name from USERS joined LEFT as @p usersAlias, or the user id @p idColumn
/// where USERS has no row for it.
inline QString userNameOrId(const QString &usersAlias, const QString &idColumn)
{
    return lookedUpTextOr(usersAlias + QStringLiteral(".user_id"),
                          usersAlias + QStringLiteral(".comments"), idColumn);
}

} // namespace qeb::app
