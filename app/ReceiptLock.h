// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/**
 * @brief Serialises the writers of the listed receipt numbers (fee and tax receipts alike)
 * until the caller's transaction ends: a cancel re-checks what it cancels after this, so two
 * desks never cancel one receipt twice, and a fee charged on a receipt (the RC card's) checks
 * the receipt again after it, so a receipt cancelled meanwhile is never charged. The keys are taken in one order (sorted, each once),
 * so two desks locking the same receipts never wait for each other in a circle.
 */
void lockReceipts(db::Connection &connection, const QStringList &receipts);

/// Locks the key @p kind + value of each of @p values (trimmed) until the caller's transaction
/// ends, in one order (sorted, each once).
void lockEach(db::Connection &connection, const QString &kind, const QStringList &values);

} // namespace qeb::app
