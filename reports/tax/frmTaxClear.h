// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::taxreports {

/// The clearances entered with a remark, one vehicle's details and their printout.
class frmTaxClear : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmTaxClear(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    /// The clearance entries the last search found, which the printout repeats its details for.
    int m_entries = 0;
};

} // namespace qeb::taxreports
