// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlCardWindows.h"

#include "desks/dlcard/frmCardcashPelorin.h"
#include "desks/dlcard/frmCardcashPelorinReprint.h"
#include "desks/dlcard/frmCheckPrintPelorin.h"
#include "desks/dlcard/frmDL40feesReport.h"
#include "desks/dlcard/frmDLCancel.h"
#include "desks/dlcard/frmDLReceiptMaster.h"
#include "desks/dlcard/frmDLReprint.h"
#include "desks/dlcard/frmDLquery.h"
#include "desks/dlcard/frmFeesMasterPelorin.h"
#include "desks/dlcard/frmPelorinFeesTemp.h"
#include "desks/dlcard/frmReceiptMasterPelorin.h"
#include "desks/dlcard/frmReceiptSkipPelorin.h"
#include "desks/dlcard/frmReportDL.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::dlcard {

// Ties the name of each licence card window to a factory, so that code holding just the name can
// have the window made without including its header. It has to run before one of these windows is
// asked for by name.
void registerDlCardWindows()
{
    // Each lambda captures nothing and builds a window when it is called, not while it is being
    // registered. The window is created without a parent, so no Qt parent will delete it, and the
    // code that calls the factory has to arrange its lifetime. The compiler does not compare the
    // string with the class beside it, so a renamed class needs its string checked by hand.
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmPelorinFeesTemp"), [] { return new frmPelorinFeesTemp; });
    registry.add(QStringLiteral("frmDLReceiptMaster"), [] { return new frmDLReceiptMaster; });
    registry.add(QStringLiteral("frmReceiptMasterPelorin"),
                 [] { return new frmReceiptMasterPelorin; });
    registry.add(QStringLiteral("frmReceiptSkipPelorin"), [] { return new frmReceiptSkipPelorin; });
    registry.add(QStringLiteral("frmDLCancel"), [] { return new frmDLCancel; });
    registry.add(QStringLiteral("frmCheckPrintPelorin"), [] { return new frmCheckPrintPelorin; });
    registry.add(QStringLiteral("frmFeesMasterPelorin"), [] { return new frmFeesMasterPelorin; });
    registry.add(QStringLiteral("frmDLquery"), [] { return new frmDLquery; });
    registry.add(QStringLiteral("frmCardcashPelorin"), [] { return new frmCardcashPelorin; });
    registry.add(QStringLiteral("frmCardcashPelorinReprint"),
                 [] { return new frmCardcashPelorinReprint; });
    registry.add(QStringLiteral("frmDLReprint"), [] { return new frmDLReprint; });
    registry.add(QStringLiteral("frmDL40feesReport"), [] { return new frmDL40feesReport; });
    registry.add(QStringLiteral("frmReportDL"), [] { return new frmReportDL; });
}

} // namespace qeb::dlcard
