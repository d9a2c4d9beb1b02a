// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::tax {

// A cashier's own day statement of one desk of the misc account, printed or previewed:
// a date box, "Direct Print :", Generate and Exit.

/// The lifetime tax difference day statement.
class frmDiffLifetimeReport : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmDiffLifetimeReport(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

/// The additional tax arrear day statement.
class frmAddArrTaxRpt : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmAddArrTaxRpt(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::tax
