// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/**
 * @brief getNextSequence() (RecordsetHelpers.h) on @p connection instead of cnnMain: for
 * classes that work on a connection of their own. Inside a transaction the counter row stays
 * locked until that ends.
 */
qint32 getNextSequence(const QString &kind, db::Connection &connection);

} // namespace qeb::app
