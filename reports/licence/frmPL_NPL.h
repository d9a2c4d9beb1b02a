// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/licence/LicCountGateway.h"

class QLineEdit;
class QRadioButton;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::licence {

/// Licences issued in a period by kind, status and sex: one list row, and its printout.
class frmPL_NPL : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmPL_NPL(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    /// The status chosen; nothing when no option is.
    std::optional<LicenceStatus> status() const;
    SexCounts count(LicenceKind kind, LicenceStatus status);
    void showCounts();
    std::optional<report::Report> print();

    QRadioButton *m_new = nullptr;
    QRadioButton *m_renew = nullptr;
    QRadioButton *m_all = nullptr;
    ui::ReportListView *m_list = nullptr;
};

/// Licence applications received in a period, or received in the last days and awaiting
/// approval, counted for new licences or renewals.
class frmRepPendingDLRDL : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmRepPendingDLRDL(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();

    /// Empties the days box and both date boxes.
    void ClearForm();

private:
    void choosePending(bool pending);
    void showCount();

    QRadioButton *m_pending = nullptr;
    QRadioButton *m_received = nullptr;
    QLineEdit *m_days = nullptr;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::licence
