// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmDL40feesReport.h"

namespace qeb::dlcard {

// Sets the shared day-report window to the BatchReceipts source; the report's behaviour comes from
// DlDayReportWindow.
frmDL40feesReport::frmDL40feesReport(QWidget *parent)
    : DlDayReportWindow(Source::BatchReceipts, QStringLiteral("frmDL40feesReport"),
                        QStringLiteral("Collection report of DL"), parent)
{
}

} // namespace qeb::dlcard
