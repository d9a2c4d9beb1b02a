// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {

/// The licence schema of the settings (globals().strDlSchema), trimmed.
QString licenceSchema();

/// The fixed schema "pelorin", where the office's database keeps the licence system's tables,
/// which some licence statements name whatever the settings say.
QString fixedLicenceSchema();

/// The fixed schema "pelorinkms", the register of the licences issued by hand, which some
/// licence statements name whatever the settings say.
QString manualLicenceSchema();

/// True when @p schema can name licence tables: set, and a plain name.
bool isUsableSchema(const QString &schema);

/// "There is no oracle user for DL. Contact system administrator." while the licence schema
/// of the settings cannot name licence tables (empty, or not a plain name); empty when it can.
/// A licence item or mode shows it and stays shut.
QString licenceSchemaRefusal();

/**
 * @brief "schema.table" for a table of the licence schema. Throws db::DbError, with the text
 * of licenceSchemaRefusal(), when the schema is empty or not a plain name, so no statement is
 * ever built with it (an empty schema would otherwise name a table of the program's own
 * schema).
 */
QString licenceTable(const QString &schema, const QString &table);

/// Throws db::DbError unless @p schema can name licence tables; a licence gateway calls it
/// before its first statement.
void requireLicenceSchema(const QString &schema);

} // namespace qeb::app
