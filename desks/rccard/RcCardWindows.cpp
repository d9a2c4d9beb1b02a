// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCardWindows.h"

#include "desks/rccard/frmCardcash.h"
#include "desks/rccard/frmCardcashReprint.h"
#include "desks/rccard/frmCheckPrint.h"
#include "desks/rccard/frmDataRepush.h"
#include "desks/rccard/frmFeesMaster.h"
#include "desks/rccard/frmRCCancel.h"
#include "desks/rccard/frmRCedit.h"
#include "desks/rccard/frmReceiptMaster.h"
#include "desks/rccard/frmReceiptSkip.h"
#include "desks/rccard/frmReportRC.h"
#include "desks/rccard/frmRevokeData.h"
#include "desks/rccard/frmStatus_Delivery.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::rccard {

// Fills the shared window registry with pairs of a window name and a factory. Each factory is a
// lambda that creates a new window when it is called, so registering builds no window itself. It
// has to run before one of these windows is asked for by name.
void registerRcCardWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    // The name is plain text that the compiler does not compare with the class: renaming a form
    // class leaves its key as it was, and code that opens the window by name depends on that key.
    // A new window of this desk needs its header above and a line here.
    registry.add(QStringLiteral("frmCardcash"), [] { return new frmCardcash; });
    registry.add(QStringLiteral("frmCardcashReprint"), [] { return new frmCardcashReprint; });
    registry.add(QStringLiteral("frmRCedit"), [] { return new frmRCedit; });
    registry.add(QStringLiteral("frmReceiptMaster"), [] { return new frmReceiptMaster; });
    registry.add(QStringLiteral("frmReceiptSkip"), [] { return new frmReceiptSkip; });
    registry.add(QStringLiteral("frmRCCancel"), [] { return new frmRCCancel; });
    registry.add(QStringLiteral("frmCheckPrint"), [] { return new frmCheckPrint; });
    registry.add(QStringLiteral("frmRevokeData"), [] { return new frmRevokeData; });
    registry.add(QStringLiteral("frmStatus_Delivery"), [] { return new frmStatus_Delivery; });
    registry.add(QStringLiteral("frmDataRepush"), [] { return new frmDataRepush; });
    registry.add(QStringLiteral("frmFeesMaster"), [] { return new frmFeesMaster; });
    registry.add(QStringLiteral("frmReportRC"), [] { return new frmReportRC; });
}

} // namespace qeb::rccard
