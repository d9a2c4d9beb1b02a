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

namespace {
template <typename Window>
void add(ui::WindowRegistry &registry, const char *name)
{
    registry.add(QString::fromLatin1(name), [] { return new Window; });
}
} // namespace

void registerDlCardWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    add<frmPelorinFeesTemp>(registry, "frmPelorinFeesTemp");
    add<frmDLReceiptMaster>(registry, "frmDLReceiptMaster");
    add<frmReceiptMasterPelorin>(registry, "frmReceiptMasterPelorin");
    add<frmReceiptSkipPelorin>(registry, "frmReceiptSkipPelorin");
    add<frmDLCancel>(registry, "frmDLCancel");
    add<frmCheckPrintPelorin>(registry, "frmCheckPrintPelorin");
    add<frmFeesMasterPelorin>(registry, "frmFeesMasterPelorin");
    add<frmDLquery>(registry, "frmDLquery");
    add<frmCardcashPelorin>(registry, "frmCardcashPelorin");
    add<frmCardcashPelorinReprint>(registry, "frmCardcashPelorinReprint");
    add<frmDLReprint>(registry, "frmDLReprint");
    add<frmDL40feesReport>(registry, "frmDL40feesReport");
    add<frmReportDL>(registry, "frmReportDL");
}

} // namespace qeb::dlcard
