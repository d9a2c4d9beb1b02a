// SPDX-License-Identifier: LicenseRef-QEB
#include "app/PrintOutcome.h"

#include "platform/print/PrintResult.h"

namespace qeb::app {

// toStdString gives UTF-8, so what() must be read back as UTF-8.
PrintFailed::PrintFailed(const QString &error)
    : std::runtime_error(error.toStdString())
{
}

void showPrintResult(const print::PrintResult &result, const QString &title)
{
    // A failed job leaves here, so savedToFile counts only for a job that succeeded.
    if (!result.ok)
        throw PrintFailed(result.message());
    if (result.savedToFile)
        ui::Messages::information(result.message(), title);
}

} // namespace qeb::app
