// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::taxreports {

/// The additional-arrear receipts of one cashier or all, in detail or per cashier and day.
class frmAddArrTaxRptUserWise : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmAddArrTaxRptUserWise(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::taxreports
