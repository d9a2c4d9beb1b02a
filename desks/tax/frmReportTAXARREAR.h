// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::tax {

/// The cashier's own miscellaneous collections of one day: on screen, by receipt and by
/// head.
class frmReportTAXARREAR : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmReportTAXARREAR(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::tax
