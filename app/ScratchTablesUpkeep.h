// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/MasterDataUpkeep.h"

#include <QList>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

class SchemaCatalogue;

/**
 * @brief Creates at connect the tables and columns where the program keeps its work in
 * progress per user and workstation, where they are missing: the cash report's preparations
 * (two columns of tpx_daily_rep, and its section column widened where it cannot hold the
 * two-letter codes), the sticker runs' unprinted stickers
 * (tpx_postal_sticker_pending) and the account statements (prnacct).
 *
 * Each is brought up to date in a transaction of its own and whatever the numbered steps of
 * checkDbObjects() did: a failure leaves that one missing for this connect and goes on with
 * the next. Never throws.
 * @return one result for each that failed; none when all are in place.
 */
QList<UpkeepResult> createScratchTables(db::Connection &cnn);
/// The same starting from a catalogue already read (it must cover scratchTables()).
QList<UpkeepResult> createScratchTables(db::Connection &cnn, const SchemaCatalogue &catalogue);

/// The tables createScratchTables() looks up in the catalogue.
QStringList scratchTables();

} // namespace qeb::app
