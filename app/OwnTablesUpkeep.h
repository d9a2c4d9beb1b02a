// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/MasterDataUpkeep.h"

#include <QString>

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

/// Runs the statement(s) of one step (1 to 18); throws DbError when one fails.
void createDbObject(db::Connection &cnn, int step, const QString &dlSchema);

} // namespace qeb::app
