// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/DbError.h"

#include <QString>

#include <exception>

namespace qeb::shell {

/// The description of an error as a message box shows it.
inline QString errorText(const std::exception &error)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    return QString::fromUtf8(error.what());
}

} // namespace qeb::shell
