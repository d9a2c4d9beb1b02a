// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/MasterDataUpkeep.h"

#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/**
 * @brief Creates the program's own tables and later columns where they are missing.
 *
 * Works through the numbered steps in order, looking each one up in the server's catalogue;
 * a step whose table or column is missing runs its statement, and the first statement that
 * fails ends the upkeep for this connect. Steps in the licence schema run only when
 * @p dlSchema is set (it must be a plain identifier). Never throws.
 */
UpkeepResult checkDbObjects(db::Connection &cnn, const QString &dlSchema);
/// The same starting from a catalogue already read (it must cover ownTables() in the current
/// schema and in @p dlSchema); it is read again only after a step created something.
UpkeepResult checkDbObjects(db::Connection &cnn, const QString &dlSchema,
                            const SchemaCatalogue &catalogue);

/// The tables the numbered steps look up in the catalogue.
QStringList ownTables();

/// Runs the statement(s) of one step (1 to 17); throws DbError when one fails.
void createDbObject(db::Connection &cnn, int step, const QString &dlSchema);

} // namespace qeb::app
