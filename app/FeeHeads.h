// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// One head of the miscellaneous collection desk (a row of tpx_misc_cd).
struct FeeHead
{
    int code;
    const char *description;
    const char *department;
};

/// The 54 heads the program keeps in tpx_misc_cd, in the order they are written.
const QList<FeeHead> &feeHeads();

/**
 * @brief Leaves tpx_misc_cd holding exactly feeHeads(), in one statement: rows that differ
 * (or repeat) are deleted, missing ones inserted; a table already right is not touched.
 * Throws DbError.
 */
void writeFeeHeads(db::Connection &cnn);

} // namespace qeb::app
