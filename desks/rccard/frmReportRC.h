// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::rccard {

/// The cashier's day-wise RC card fee report: a detail list or a one-page
/// consolidated statement of a typed day.
class frmReportRC : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmReportRC(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();
};

} // namespace qeb::rccard
