// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfReportWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reports/enforcement/EnfActivityForm.h"
#include "reports/enforcement/frmEnfPerformanceRep.h"
#include "reports/enforcement/frmEnfRepGrpDate.h"
#include "reports/enforcement/frmEnfRptPrdColl.h"
#include "reports/enforcement/frmRpt.h"
#include "reports/enforcement/frmRptDate.h"
#include "reports/enforcement/frmReportEnforcementAllUsr.h"

namespace qeb::enforcementreports {

// Only factories are stored here; no window is built until a factory is called, and each call
// makes a new one. The names are the keys the windows are opened by, and two of them share
// EnfActivityForm, told apart by the By value.
void registerEnforcementReportWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmEnfGrRpt"),
                 [] { return new EnfActivityForm(EnfActivityReport::By::Group); });
    registry.add(QStringLiteral("frmEnfUsrRpt"),
                 [] { return new EnfActivityForm(EnfActivityReport::By::User); });
    registry.add(QStringLiteral("frmEnfRptPrdColl"), [] { return new frmEnfRptPrdColl; });
    registry.add(QStringLiteral("frmReportEnforcementAllUsr"),
                 [] { return new frmReportEnforcementAllUsr; });
    // Each factory keeps a reference to its spec instead of a copy, so the elements of
    // rptDateSpecs() must stay alive and in place for as long as the registry may call it.
    for (const RptDateSpec &spec : rptDateSpecs())
        registry.add(spec.windowName, [&spec] { return new frmRptDate(spec); });
    registry.add(QStringLiteral("frmEnfPerformanceRep"), [] { return new frmEnfPerformanceRep; });
    registry.add(QStringLiteral("frmEnfRepGrpDate"), [] { return new frmEnfRepGrpDate; });
    // Opened by the daily cash summary and by the main window's summaries.
    registry.add(QStringLiteral("frmRpt"), [] { return new frmRpt; });
}

} // namespace qeb::enforcementreports
