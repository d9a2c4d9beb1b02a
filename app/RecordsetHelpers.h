// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::app {

/**
 * @brief Runs @p sql on cnnMain and gives its rows; never throws for a query.
 *
 * A failing query gives a closed recordset whose first use reports the error. A statement
 * that writes (INSERT, UPDATE, DELETE, DDL) runs as well and gives a closed recordset, but
 * its failure is thrown as db::DbError: a failed write never passes unnoticed.
 */
db::Recordset openRecordset(const QString &sql, const db::Params &params = {});
/// As openRecordset(); rows are changed through statements, not through the recordset.
db::Recordset openUpdatableRecordset(const QString &sql, const db::Params &params = {});

} // namespace qeb::app
