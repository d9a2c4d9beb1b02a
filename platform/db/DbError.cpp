// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/DbError.h"

namespace qeb::db {

// The base class gets the message as UTF-8, so what() carries it too.
DbError::DbError(const QString &message, const QString &statement)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_statement(statement)
{
}

} // namespace qeb::db
