// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmDL40feesReport.h"

namespace qeb::dlcard {

frmDL40feesReport::frmDL40feesReport(QWidget *parent)
    : DlDayReportWindow(Source::BatchReceipts, parent)
{
    setObjectName(QStringLiteral("frmDL40feesReport"));
    setWindowTitle(QStringLiteral("Collection report of DL"));
}

} // namespace qeb::dlcard
