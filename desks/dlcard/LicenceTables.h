// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::dlcard {

/// The licence schema of the settings, trimmed.
QString licenceSchema();

/// "schema.table" for a table of the licence schema. Throws db::DbError when
/// the schema is empty or not a plain name, so no statement is ever built
/// with it.
QString licenceTable(const QString &schema, const QString &table);

/// Throws db::DbError unless @p schema can name licence tables; every
/// licence gateway checks it before its first statement.
void requireLicenceSchema(const QString &schema);

/// True when @p schema can name licence tables (set and a plain name).
bool isUsableSchema(const QString &schema);

/// A LIKE pattern matching @p text anywhere, its wildcards and the escape
/// character escaped (use with ESCAPE '\').
QString likeContains(const QString &text);

/// Serialises writers of one key until the current transaction ends.
void lockKey(db::Connection &connection, const QString &key);

/// A number as the central system prints it: whole numbers without
/// decimals, others with their significant decimals.
QString numberText(double value);

/// The digits of @p text without leading zeros ("0" for none): how an
/// application number typed in digits is compared.
QString digitsValue(const QString &text);

} // namespace qeb::dlcard
