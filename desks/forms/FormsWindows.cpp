// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsWindows.h"

#include "app/MenuReports.h"
#include "desks/forms/FormsDayReport.h"
#include "desks/forms/frmFormCd.h"
#include "desks/forms/frmFormIssue.h"
#include "desks/forms/frmIssueCancel.h"
#include "desks/forms/frmReportDate.h"
#include "desks/forms/frmSaleFormCancel.h"
#include "desks/forms/frmSaleOfForms.h"
#include "platform/ui/WindowRegistry.h"

namespace qeb::forms {

void registerFormsWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    // Opened by the Forms menu.
    registry.add(QStringLiteral("frmFormCd"), [] { return new frmFormCd; });
    registry.add(QStringLiteral("frmFormIssue"), [] { return new frmFormIssue; });
    registry.add(QStringLiteral("frmIssueCancel"), [] { return new frmIssueCancel; });
    registry.add(QStringLiteral("frmSaleOfForms"), [] { return new frmSaleOfForms; });
    registry.add(QStringLiteral("frmSaleFormCancel"), [] { return new frmSaleFormCancel; });
    // Opened by name only: no menu item leads to it.
    app::registerReportWindow(frmReportDateDeclaration());
    // Printed by the menu without a window.
    app::registerMenuReport(QStringLiteral("DailySalesReport"), showDailySalesReport);
    app::registerMenuReport(QStringLiteral("AllUserSalesReport"), showAllUserSalesReport);
    app::registerMenuReport(QStringLiteral("UserWiseStockReport"), showUserWiseStockReport);
}

} // namespace qeb::forms
