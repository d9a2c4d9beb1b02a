// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace qeb::cash {

class CashReportGateway;

/// The periodical cash report: Prepare fills this workstation's preparation for a period,
/// then Generate Report prints it user-wise, section-wise or for the logged-in user.
class frmCashReport : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmCashReport(QWidget *parent = nullptr);

    /// The preparation of this window: the logged-in user on this workstation.
    static CashReportGateway gateway();

private:
    static app::ReportDeclaration declaration();
    std::optional<report::Report> prepare();
    std::optional<report::Report> generateReport();
    void exit();

    QGroupBox *m_frame3 = nullptr;
    QLabel *m_label2 = nullptr;
    QComboBox *m_combo1 = nullptr;
};

} // namespace qeb::cash
