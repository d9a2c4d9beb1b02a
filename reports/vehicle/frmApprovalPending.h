// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::vehicle {

/// The pending licence applications or registration receipts per service.
class frmApprovalPending : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmApprovalPending(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
};

} // namespace qeb::vehicle
