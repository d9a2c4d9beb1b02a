// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {

/// True for a plain SQL identifier (letters, digits, underscore; not starting
/// with a digit). Schema names from the settings are pasted into statements,
/// so nothing else may pass.
bool isValidSchemaName(const QString &name);

/// "schema.table" after checking the schema name; throws DbError when it is
/// not a plain identifier. An empty schema gives the bare table name.
QString qualifiedName(const QString &schema, const QString &table);

} // namespace qeb::db
