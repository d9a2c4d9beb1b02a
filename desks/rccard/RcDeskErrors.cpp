// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcDeskErrors.h"

#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"

namespace qeb::rccard {

QString errorText(const std::exception &error)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    return QString::fromUtf8(error.what());
}

void showCritical(const std::exception &error)
{
    ui::Messages::critical(errorText(error));
}

} // namespace qeb::rccard
