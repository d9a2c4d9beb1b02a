// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Messages.h"

#include <QString>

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

} // namespace qeb::app
