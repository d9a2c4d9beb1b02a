// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxWindows.h"

#include "desks/tax/frmAddArrTaxRpt.h"
#include "desks/tax/frmArrearAddTax.h"
#include "desks/tax/frmArrearTax.h"
#include "desks/tax/frmArrearTaxCollection.h"
#include "desks/tax/frmCancelDiffOneTime2Lifetime.h"
#include "desks/tax/frmLifetimeTax2Wheelers.h"
#include "desks/tax/frmConTaxRpt.h"
#include "desks/tax/frmDiffLifetimeReport.h"
#include "desks/tax/frmMISCRcptChk.h"
#include "desks/tax/frmReportTAXARREAR.h"
#include "desks/tax/frmTAXARREARCancel.h"
#include "desks/tax/frmTaxCancel.h"
#include "desks/tax/frmTaxHistory.h"
#include "desks/tax/frmTaxModify.h"
#include "desks/tax/frmTaxRePrint.h"
#include "desks/tax/frmTaxReport.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::tax {

// Enters the tax desk's windows in the shared window registry, each under a name with a function
// that creates it. It must run before the registry is asked for one of these windows. No window is
// built here: each creating function runs only when it is called. A new tax window needs its
// header included above and a line of its own here.
void registerTaxWindows()
{
    // Taken by reference, so the entries go into the one shared registry.
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    // The name is a plain string that the compiler does not check against the class, so renaming a
    // class means changing its string too. The lambda captures nothing and gives a new window on
    // each call, without a parent.
    registry.add(QStringLiteral("frmArrearTax"), [] { return new frmArrearTax; });
    registry.add(QStringLiteral("frmTaxRePrint"), [] { return new frmTaxRePrint; });
    registry.add(QStringLiteral("frmTaxCancel"), [] { return new frmTaxCancel; });
    registry.add(QStringLiteral("frmTaxModify"), [] { return new frmTaxModify; });
    registry.add(QStringLiteral("frmTaxHistory"), [] { return new frmTaxHistory; });
    registry.add(QStringLiteral("frmTaxReport"), [] { return new frmTaxReport; });
    registry.add(QStringLiteral("frmConTaxRpt"), [] { return new frmConTaxRpt; });
    registry.add(QStringLiteral("frmLifetimeTax2Wheelers"), [] { return new frmLifetimeTax2Wheelers; });
    registry.add(QStringLiteral("frmCancelDiffOneTime2Lifetime"),
                 [] { return new frmCancelDiffOneTime2Lifetime; });
    registry.add(QStringLiteral("frmDiffLifetimeReport"), [] { return new frmDiffLifetimeReport; });
    registry.add(QStringLiteral("frmArrearAddTax"), [] { return new frmArrearAddTax; });
    registry.add(QStringLiteral("frmAddArrTaxRpt"), [] { return new frmAddArrTaxRpt; });
    registry.add(QStringLiteral("frmArrearTaxCollection"), [] { return new frmArrearTaxCollection; });
    registry.add(QStringLiteral("frmTAXARREARCancel"), [] { return new frmTAXARREARCancel; });
    registry.add(QStringLiteral("frmReportTAXARREAR"), [] { return new frmReportTAXARREAR; });
    registry.add(QStringLiteral("frmMISCRcptChk"), [] { return new frmMISCRcptChk; });
}

} // namespace qeb::tax
