// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::tax {

/// The cashier's own arrear tax statement of one day, printed or previewed.
class frmTaxReport : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmTaxReport(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();
};

} // namespace qeb::tax
