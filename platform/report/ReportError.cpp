// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ReportError.h"

namespace qeb::report {

// Keeps the message as UTF-8 bytes, which message() decodes back again.
ReportError::ReportError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

} // namespace qeb::report
