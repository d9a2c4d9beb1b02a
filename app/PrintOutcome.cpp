// SPDX-License-Identifier: LicenseRef-QEB
#include "app/PrintOutcome.h"

#include "app/Guarded.h"
#include "platform/print/PrintResult.h"

namespace qeb::app {

PrintFailed::PrintFailed(const QString &error)
    : std::runtime_error(error.toStdString())
{
}

void showPrintResult(const print::PrintResult &result, const QString &title)
{
    if (!result.ok)
        throw PrintFailed(result.message());
    if (result.savedToFile)
        ui::Messages::information(result.message(), title);
}

QString receiptSavedNote(const QString &receiptNo)
{
    // Said only of what stands: the desks that use this have no reprint of their receipts.
    return QStringLiteral("\n\nThe receipt %1 is saved.").arg(receiptNo);
}

bool printSavedReceipt(const std::function<print::PrintResult()> &print,
                       const QString &receiptNo, const QString &title, const QString &prefix)
{
    try {
        showPrintResult(print(), title);
        return true;
    } catch (const std::exception &error) {
        ui::Messages::critical(errorText(prefix, error) + receiptSavedNote(receiptNo), title);
    }
    return false;
}

} // namespace qeb::app
