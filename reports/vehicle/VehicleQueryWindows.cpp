// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleQueryWindows.h"

#include "app/ReportWindow.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/vehicle/frm15Completed.h"
#include "reports/vehicle/frmDynamicRep.h"
#include "reports/vehicle/frmRepCanReplce.h"
#include "reports/vehicle/frmSeriesWiseRep.h"
#include "reports/vehicle/frmTempDtRpt.h"
#include "reports/vehicle/frmTempRegCertificate.h"
#include "reports/vehicle/frmUserWiseReport.h"

namespace qeb::vehicle {

// Enters the vehicle query windows in the shared window registry, each under its class name with a
// function that creates it, so that they can be opened by name. The temporary-registration report
// goes through the report-window helper with a declaration instead. It must run before any of
// these names is looked up.
void registerVehicleQueryWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    // Each call of the lambda makes a new window without a parent.
    registry.add(QStringLiteral("frmDynamicRep"), [] { return new frmDynamicRep; });
    registry.add(QStringLiteral("frmSeriesWiseRep"), [] { return new frmSeriesWiseRep; });
    registry.add(QStringLiteral("frmRepCanReplce"), [] { return new frmRepCanReplce; });
    registry.add(QStringLiteral("frm15Completed"), [] { return new frm15Completed; });
    // No menu item opens the temporary-registration windows.
    app::registerReportWindow(frmTempDtRptDeclaration());
    registry.add(QStringLiteral("frmTempRegCertificate"), [] { return new frmTempRegCertificate; });
    registry.add(QStringLiteral("frmUserWiseReport"), [] { return new frmUserWiseReport; });
}

} // namespace qeb::vehicle
