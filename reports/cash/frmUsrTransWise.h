// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/cash/CashTransWiseGateway.h"

class QLabel;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::cash {

/// A vehicle-system cashier's collections per transaction over a range of days for one
/// vehicle class, and the receipts behind a chosen transaction.
class frmUsrTransWise : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmUsrTransWise(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
    void showSummary();
    std::optional<report::Report> printDetail();
    void showUserName();

    QLabel *m_lblUserName = nullptr;
    ui::ReportListView *m_lvwRegNo = nullptr;
    /// The criteria of the Show that filled the list.
    CashTransWiseGateway::Criteria m_shown;
};

} // namespace qeb::cash
