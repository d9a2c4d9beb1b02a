// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Messages.h"

#include <QString>

#include <functional>
#include <stdexcept>

namespace qeb::print {
struct PrintResult;
}

namespace qeb::app {

/// A print job that did not reach the printer or its file; guarded() shows its text.
class PrintFailed : public std::runtime_error
{
public:
    explicit PrintFailed(const QString &error);
};

/**
 * @brief Tells the operator what became of a print job: nothing when it went to the printer,
 * the file's path (information box under @p title) when it was written as a PDF. A failed job
 * throws PrintFailed, for the handler's guard to show.
 */
void showPrintResult(const print::PrintResult &result,
                     const QString &title = ui::kApplicationTitle);

/// What the operator is told after a committed receipt failed to print.
QString receiptSavedNote(const QString &receiptNo);

/**
 * @brief Prints a receipt whose rows are already committed, and shows the result.
 *
 * Runs @p print (fill and print) and showPrintResult(). Any failure, a failed job or an error
 * thrown while filling, is shown (critical icon, @p title) as @p prefix + its text +
 * receiptSavedNote(@p receiptNo): the money is taken, so the operator must know the receipt
 * stands. Never throws.
 * @return true when the receipt was printed or written to its file.
 */
bool printSavedReceipt(const std::function<print::PrintResult()> &print,
                       const QString &receiptNo, const QString &title = ui::kApplicationTitle,
                       const QString &prefix = {});

} // namespace qeb::app
