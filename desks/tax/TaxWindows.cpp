// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxWindows.h"

#include "desks/tax/frmArrearTax.h"
#include "desks/tax/frmConTaxRpt.h"
#include "desks/tax/frmTaxCancel.h"
#include "desks/tax/frmTaxHistory.h"
#include "desks/tax/frmTaxModify.h"
#include "desks/tax/frmTaxRePrint.h"
#include "desks/tax/frmTaxReport.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::tax {

void registerTaxWindows()
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmArrearTax"), [] { return new frmArrearTax; });
    registry.add(QStringLiteral("frmTaxRePrint"), [] { return new frmTaxRePrint; });
    registry.add(QStringLiteral("frmTaxCancel"), [] { return new frmTaxCancel; });
    registry.add(QStringLiteral("frmTaxModify"), [] { return new frmTaxModify; });
    registry.add(QStringLiteral("frmTaxHistory"), [] { return new frmTaxHistory; });
    registry.add(QStringLiteral("frmTaxReport"), [] { return new frmTaxReport; });
    registry.add(QStringLiteral("frmConTaxRpt"), [] { return new frmConTaxRpt; });
}

} // namespace qeb::tax
