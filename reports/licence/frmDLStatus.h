// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::licence {

/// One licence number's card activations, approvals and applications, looked up on
/// leaving the number box.
class frmDLStatus : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDLStatus(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::licence
