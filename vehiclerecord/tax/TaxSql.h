// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

// Private to vehiclerecord/tax: how the engine turns its texts into bound values.

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord::taxsql {

/// The date of a text as a bound value; NULL when the text is no date.
QVariant dateOrNull(const QString &text);
/// As dateOrNull(), but a non-empty text that is no date is an error.
QVariant dateOrEmpty(const QString &text);
/// A LIKE pattern finding @p code between two commas of a code list (escaped: use
/// ESCAPE '\').
QString listPattern(const QString &code);
/// "?, ?, ?" for @p count values.
QString placeholders(int count);
/// The numeric value of a field, or nothing for NULL.
std::optional<double> optNumber(const db::Recordset &rs, const QString &field);
/// The numeric value of a field; NULL is an error.
double number(const db::Recordset &rs, const QString &field);
/// The trimmed text of a field; NULL is an error.
QString text(const db::Recordset &rs, const QString &field);
/// Throws the reason of a closed recordset.
void requireOpen(const db::Recordset &rs);

/// Runs @p work in a transaction of its own on @p cnn: true when it committed; after a failure
/// (rolled back) false, with its reason in @p reason when given.
bool inOwnTransaction(db::Connection &cnn, const std::function<void()> &work,
                      QString *reason = nullptr);

/// @p rows, the rows a write changed; none is an error (what the write names is not there), so
/// a write inside inOwnTransaction() that touched nothing is rolled back and reported failed.
int requireRows(int rows, const QString &missing);

/// A class code of vhclass_cd (a text) as a number; NULL when it is not one.
inline constexpr const char *kClassNumber =
    "(CASE WHEN btrim(class_cd) ~ '^[0-9]+$' THEN btrim(class_cd)::int END)";

} // namespace qeb::vehiclerecord::taxsql
