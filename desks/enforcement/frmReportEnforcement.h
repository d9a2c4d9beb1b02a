// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::enforcement {

/// The logged-on cashier's enforcement receipts of one day, on screen and as a statement.
class frmReportEnforcement : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmReportEnforcement(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();
};

} // namespace qeb::enforcement
