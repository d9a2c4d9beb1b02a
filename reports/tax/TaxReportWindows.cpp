// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/TaxReportWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reports/tax/FrmTaxrefund.h"
#include "reports/tax/frmCanlRcpt.h"
#include "reports/tax/frmMonitorTaxCancel.h"
#include "reports/tax/frmQryOnLTT.h"
#include "reports/tax/frmTaxStatus.h"
#include "reports/tax/ReceiptCheckWindow.h"
#include "reports/tax/frmAddArrTaxRptUserWise.h"
#include "reports/tax/frmConDiffLifetimeReport.h"
#include "reports/tax/frmRDTax.h"
#include "reports/tax/frmRepArTaxAllCashier.h"
#include "reports/tax/frmTaxClear.h"
#include "reports/tax/frmTaxPending.h"
#include "reports/tax/frmTaxRefundReport.h"

namespace qeb::taxreports {

// Fills the window registry so that a tax window can be opened by name without the caller knowing
// its class. Each entry pairs a name with a lambda, so registering builds no window; one is
// created each time a lambda is called. One class can stand behind several names: the three
// receipt checks share ReceiptCheckWindow and differ by the desk passed in.
void registerTaxReportWindows()
{
    using Desk = RoadTaxReceiptGateway::Desk;
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    // The window is created without a parent, so whoever calls the lambda has to see to its
    // lifetime.
    registry.add(QStringLiteral("FrmTaxrefund"), [] { return new FrmTaxrefund; });
    registry.add(QStringLiteral("frmTaxRefundReport"), [] { return new frmTaxRefundReport; });
    registry.add(QStringLiteral("frmTaxStatus"), [] { return new frmTaxStatus; });
    registry.add(QStringLiteral("frmTaxPending"), [] { return new frmTaxPending; });
    registry.add(QStringLiteral("frmRDTax"), [] { return new frmRDTax; });
    registry.add(QStringLiteral("frmCanlRcpt"), [] { return new frmCanlRcpt; });
    registry.add(QStringLiteral("frmMonitorTaxCancel"), [] { return new frmMonitorTaxCancel; });
    registry.add(QStringLiteral("frmTaxClear"), [] { return new frmTaxClear; });
    registry.add(QStringLiteral("frmRepArTaxAllCashier"), [] { return new frmRepArTaxAllCashier; });
    registry.add(QStringLiteral("frmAddArrTaxRptUserWise"),
                 [] { return new frmAddArrTaxRptUserWise; });
    registry.add(QStringLiteral("frmConDiffLifetimeReport"),
                 [] { return new frmConDiffLifetimeReport; });
    // The name goes to the constructor as well as to the registry, because the class serves three
    // names and cannot tell from its type which one it was opened under.
    registry.add(QStringLiteral("frmArTaxRcptChk"), [] {
        return new ReceiptCheckWindow(QStringLiteral("frmArTaxRcptChk"), Desk::ArrearTax);
    });
    // No catalogue row grants this one; it opens by its name only.
    registry.add(QStringLiteral("frmRcptChkDifOTLTT"), [] {
        return new ReceiptCheckWindow(QStringLiteral("frmRcptChkDifOTLTT"), Desk::Lifetime);
    });
    registry.add(QStringLiteral("frmRcptChkArATAX"), [] {
        return new ReceiptCheckWindow(QStringLiteral("frmRcptChkArATAX"), Desk::AdditionalTax);
    });
    registry.add(QStringLiteral("frmQryOnLTT"), [] { return new frmQryOnLTT; });
}

} // namespace qeb::taxreports
