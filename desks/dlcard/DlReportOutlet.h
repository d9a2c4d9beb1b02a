// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/print/PrintResult.h"

#include <functional>

class QWidget;

namespace qeb::report {
class Report;
}

namespace qeb::dlcard {

/// Where the licence card windows send a filled report: straight to the
/// printer, or into a maximised modal preview.
///
/// Tests install an observer: it sees every report as it is sent, and a
/// preview is then not shown, so no test waits on a modal window.
class DlReportOutlet
{
public:
    DlReportOutlet() = delete;

    using Observer = std::function<void(const report::Report &)>;
    /// Installs @p observer (an empty one removes it); returns the previous one.
    static Observer setObserver(Observer observer);

    /// All pages on the default printer without a dialog.
    static print::PrintResult print(const report::Report &report);
    /// The maximised modal preview, from which the operator prints.
    static void preview(const report::Report &report, QWidget *parent);
};

} // namespace qeb::dlcard
