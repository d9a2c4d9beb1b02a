// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::enquiry {

/// The applications of a period of receipt dates still waiting for approval, one row per
/// service.
class frmPendingApp : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmPendingApp(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

} // namespace qeb::enquiry
