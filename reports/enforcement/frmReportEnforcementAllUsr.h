// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QLabel;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enforcementreports {

/// The detailed account statement of enforcement fees by every cashier or one: Show Report
/// lists the paid cases with the total and the cancelled receipts, Print Report previews it.
class frmReportEnforcementAllUsr : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmReportEnforcementAllUsr(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();

private:
    void show();
    std::optional<report::Report> print();
    QString cashier() const;

    ui::ReportListView *m_list = nullptr;
    QLabel *m_lblCancel = nullptr;
    QLabel *m_lblTotalAmt = nullptr;
};

} // namespace qeb::enforcementreports
