// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/// The day-wise approval reports: a range of approval days and one of five forms.
class frmDtRpt : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDtRpt(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

/// The pending licence applications or registration receipts per service.
class frmApprovalPending : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmApprovalPending(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

/// The windows without code of their own.
app::ReportDeclaration frmReportBotDeclaration();
app::ReportDeclaration frmGoodsPermitReportShowDeclaration();
app::ReportDeclaration frmAllReportDeclaration();
app::ReportDeclaration frmBulkTempRegnDeclaration();

/// Registers every window of the vehicle statistics reports.
void registerVehicleReportWindows();

} // namespace qeb::vehicle
