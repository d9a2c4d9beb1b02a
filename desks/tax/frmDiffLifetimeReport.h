// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::tax {

/// The cashier's own lifetime tax difference statement of one day, printed or previewed.
class frmDiffLifetimeReport : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmDiffLifetimeReport(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();
};

} // namespace qeb::tax
