// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

class SchemaCatalogue;

/// How one part of the schema upkeep ended.
struct UpkeepResult
{
    bool ok = true;
    QString error; ///< the failing statement's error text
    QString step;  ///< what was being brought up to date when it failed
};

/**
 * @brief The upkeep of the program's reference rows and amount columns at connect.
 *
 * First the fee heads (one statement). Then, in one transaction: the user column of
 * tpx_misc_account, the four amount columns, the card fee, the menu catalogue and the
 * colour column of tpx_cardprint. DDL runs only for a column that is missing or of another
 * type, and commits what came before it, so a later failure keeps it. Any failure rolls back
 * the open transaction and ends this part; it never throws.
 */
UpkeepResult updateMasterData(db::Connection &cnn);
/// The same with the catalogue already read (it must cover masterDataTables()).
UpkeepResult updateMasterData(db::Connection &cnn, const SchemaCatalogue &catalogue);

/// The tables whose columns updateMasterData() looks up in the catalogue.
QStringList masterDataTables();

} // namespace qeb::app
