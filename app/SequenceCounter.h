// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connections.h"

#include <QString>


namespace qeb::app {

/**
 * @brief The next number of a counter of tpt_sequence: "OWNER", "FITNESS" or "DRAFT"
 * (exactly); 0 for any other kind. Taken by one atomic update on @p connection, so two
 * workstations never get the same number; inside a transaction the counter row stays locked
 * until that ends. Throws DbError.
 */
qint32 getNextSequence(const QString &kind, db::Connection &connection = db::cnnMain());

} // namespace qeb::app
