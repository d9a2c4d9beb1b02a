// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::tax {

/// The cashier's own additional tax arrear statement of one day, printed or previewed.
class frmAddArrTaxRpt : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmAddArrTaxRpt(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();
};

} // namespace qeb::tax
