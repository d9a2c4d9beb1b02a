// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::taxreports {

/// The vehicles per class that fell out of tax in a range of days.
class frmTaxPending : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmTaxPending(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::taxreports
