// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QRadioButton;

namespace qeb::licence {

/// Approvals per user of new licences or of renewals over a period.
class frmDLApprovalReport : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDLApprovalReport(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();

    QRadioButton *m_renewals = nullptr;
};

} // namespace qeb::licence
