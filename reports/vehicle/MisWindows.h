// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/// The windows without code of their own.
app::ReportDeclaration frmReportBotDeclaration();
app::ReportDeclaration frmGoodsPermitReportShowDeclaration();
app::ReportDeclaration frmAllReportDeclaration();
app::ReportDeclaration frmBulkTempRegnDeclaration();

/// Registers every window of the vehicle statistics reports.
void registerVehicleReportWindows();

} // namespace qeb::vehicle
