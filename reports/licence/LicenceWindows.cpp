// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicenceWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reports/licence/LicLearnerWindows.h"
#include "reports/licence/LicNoticeWindows.h"
#include "reports/licence/frmCardReceiptStatus.h"
#include "reports/licence/frmDLActivationLog.h"
#include "reports/licence/frmDLApprovalReport.h"
#include "reports/licence/frmDLFeesConsReport.h"
#include "reports/licence/frmDLPeriodicalApprove.h"
#include "reports/licence/frmDLStatus.h"
#include "reports/licence/frmDrivingSchoolReport.h"
#include "reports/licence/frmOldDLSearch.h"
#include "reports/licence/frmPL_NPL.h"
#include "reports/licence/frmRepPendingDLRDL.h"

namespace qeb::licence {

// Makes the licence windows available under their names, in two ways. Windows with a form class
// give the registry a lambda that creates the form, while windows that consist of a declaration
// alone go through app::registerReportWindow. The notice windows are not listed singly but come
// from the noticeWindows() table.
void registerLicenceWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    // Only a lambda is handed over here; each call of it makes a new form without a parent, so
    // this function keeps no hold on the form's lifetime.
    registry.add(QStringLiteral("frmPL_NPL"), [] { return new frmPL_NPL; });
    registry.add(QStringLiteral("frmRepPendingDLRDL"), [] { return new frmRepPendingDLRDL; });
    registry.add(QStringLiteral("frmDLPeriodicalApprove"), [] { return new frmDLPeriodicalApprove; });
    registry.add(QStringLiteral("frmDLApprovalReport"), [] { return new frmDLApprovalReport; });
    registry.add(QStringLiteral("frmDrivingSchoolReport"), [] { return new frmDrivingSchoolReport; });
    registry.add(QStringLiteral("frmCardReceiptStatus"), [] { return new frmCardReceiptStatus; });
    registry.add(QStringLiteral("frmDLActivationLog"), [] { return new frmDLActivationLog; });
    registry.add(QStringLiteral("frmDLStatus"), [] { return new frmDLStatus; });
    registry.add(QStringLiteral("frmOldDLSearch"), [] { return new frmOldDLSearch; });
    app::registerReportWindow(frmDLFeesConsReportDeclaration());
    app::registerReportWindow(frmLernerLcAppDeclaration());
    app::registerReportWindow(frmAppvfLLDeclaration());
    // One declaration is made per spec, so a notice added to the table is registered without a new
    // line here.
    for (const NoticeWindowSpec &spec : noticeWindows())
        app::registerReportWindow(noticeWindowDeclaration(spec));
}

} // namespace qeb::licence
