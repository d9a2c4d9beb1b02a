// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::cash {

/// The registration counter's collection of fees over a range of days.
class frmCollMVIFee : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmCollMVIFee(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();
};

} // namespace qeb::cash
