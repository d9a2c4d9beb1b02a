// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmReportDL.h"

namespace qeb::dlcard {

// Sets the shared day report window to the licence-only fees, under its own object name and title.
frmReportDL::frmReportDL(QWidget *parent)
    : DlDayReportWindow(Source::LicenceOnlyFees, QStringLiteral("frmReportDL"),
                        QStringLiteral("Daywise Report Regarding Driving License Card :"), parent)
{
}

} // namespace qeb::dlcard
