// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/licence/LicApprovalReport.h"

namespace qeb::ui {
class ReportListView;
}

namespace qeb::licence {

/// Workflow steps of one action per licence-system user over a period, and the printouts
/// of the summary, of one user's applications and of one user's counts per transaction.
class frmDLPeriodicalApprove : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDLPeriodicalApprove(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    ApprovalPeriod period() const;
    void showSummary();
    std::optional<report::Report> printSummary();
    std::optional<report::Report> printUser(bool perTransaction);

    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::licence
