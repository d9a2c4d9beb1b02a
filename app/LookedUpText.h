// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QStringList>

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

/**
 * @brief A table that keeps no key (a code table, the licence system's users), as a table to
 * join that holds at most one row for each value of its @p codeColumns: a row joined to it on
 * its code meets one row or none, so nothing summed through the join counts twice, whatever
 * the table holds twice. Of a code's rows it keeps the first by @p firstBy, then by its
 * @p columns in their order (a text before none, two texts in sort order), so what a report
 * shows of it is the same at every run.
 *
 * The SQL, to be given an alias: "(SELECT DISTINCT ON (codes) codes, columns FROM table
 * ORDER BY codes, firstBy, columns)". @p codeColumns are plain columns of @p table, kept under
 * their names; @p columns may be expressions named with AS; @p table may be a subquery with
 * its alias, where a code is an expression of the table's columns.
 */
inline QString onePerCode(const QString &table, const QStringList &codeColumns,
                          const QStringList &columns, const QStringList &firstBy = {})
{
    const QString codes = codeColumns.join(QStringLiteral(", "));
    QStringList order = codeColumns + firstBy;
    // The shown columns by their place in the select list, which also names an expression.
    for (qsizetype i = 0; i < columns.size(); ++i)
        order << QString::number(codeColumns.size() + i + 1);
    return QStringLiteral("(SELECT DISTINCT ON (%1) %2 FROM %3 ORDER BY %4)")
        .arg(codes, (codeColumns + columns).join(QStringLiteral(", ")), table,
             order.join(QStringLiteral(", ")));
}

/// The vehicle system's purposes (`transaction_mast`, which keeps no key) as a table to join,
/// one row per purpose code under the first of its descriptions (onePerCode): pur_cd, a_desc.
inline QString purposeDescriptions()
{
    return onePerCode(QStringLiteral("transaction_mast"), {QStringLiteral("pur_cd")},
                      {QStringLiteral("a_desc")});
}

/// " LEFT JOIN <onePerCode(@p table, {@p code}, {@p text})> @p alias ON alias.code = @p value":
/// a code table joined to a row's code, one row per code, the row kept where the table lacks
/// its code.
inline QString leftJoinOnePerCode(const QString &table, const QString &code, const QString &text,
                                  const QString &alias, const QString &value)
{
    return QStringLiteral(" LEFT JOIN %1 %2 ON %2.%3 = %4")
        .arg(onePerCode(table, {code}, {text}), alias, code, value);
}

} // namespace qeb::app
