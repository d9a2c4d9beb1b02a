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

/**
 * @brief The licence system's payments (its `paymast`, which keeps no key) as a table to join,
 * one row per scrutiny number: a payment the table holds twice counts once, on its first row
 * by date, then by cashier, type, mode and amounts (app::onePerCode), so every report that
 * reads a payment reads the same row of it. A row without a scrutiny number is a payment of
 * its own. Columns: scrutinyno, padate, pauserid, patype, pamode, pacashamt, paddamt (and
 * `unnumbered`, which tells such rows apart). Throws as licenceTable() does.
 */
QString licencePayments(const QString &schema);

/// Throws db::DbError unless @p schema can name licence tables; a licence gateway calls it
/// before its first statement.
void requireLicenceSchema(const QString &schema);

} // namespace qeb::app
