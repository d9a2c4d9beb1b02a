// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::tax {

/// The arrear tax collected over a range of days, by all cashiers or one, previewed.
class frmConTaxRpt : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmConTaxRpt(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::tax
