// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmReportDL.h"

namespace qeb::dlcard {

frmReportDL::frmReportDL(QWidget *parent)
    : DlDayReportWindow(Source::LicenceOnlyFees, parent)
{
    setObjectName(QStringLiteral("frmReportDL"));
    setWindowTitle(QStringLiteral("Daywise Report Regarding Driving License Card :"));
}

} // namespace qeb::dlcard
