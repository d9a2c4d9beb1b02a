// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Guarded.h"

#include "platform/db/DbError.h"

#include <QDebug>

namespace qeb::app {

QString errorText(const std::exception &error)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    // Our own errors carry UTF-8 (DbError and the text of a failed print job do too);
    // the local code page would garble anything beyond ASCII.
    return QString::fromUtf8(error.what());
}

void logFailure(const char *what, const std::exception &error)
{
    qWarning().noquote() << QString::fromUtf8(what) + QStringLiteral(" failed:")
                         << errorText(error);
}

} // namespace qeb::app
