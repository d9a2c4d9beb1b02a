// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlReportOutlet.h"

#include "platform/report/Report.h"

namespace qeb::dlcard {

namespace {
// Passes filled reports to the printer or the preview, showing each first to one observer shared
// by the whole process; while it is empty, both paths run unobserved.
DlReportOutlet::Observer &observer()
{
    static DlReportOutlet::Observer instance;
    return instance;
}
} // namespace

DlReportOutlet::Observer DlReportOutlet::setObserver(Observer next)
{
    Observer previous = std::move(observer());
    observer() = std::move(next);
    return previous;
}

print::PrintResult DlReportOutlet::print(const report::Report &report)
{
    // Unlike in preview(), the observer does not replace the output: printing still follows.
    if (observer())
        observer()(report);
    return report.print();
}

void DlReportOutlet::preview(const report::Report &report, QWidget *parent)
{
    if (observer()) {
        observer()(report);
        return;
    }
    report.showPreview(report::PreviewMode::ModalMaximized, parent);
}

} // namespace qeb::dlcard
