// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::taxreports {

/// The lifetime receipts: per cashier and day for all cashiers, in detail for one.
class frmConDiffLifetimeReport : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmConDiffLifetimeReport(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::taxreports
