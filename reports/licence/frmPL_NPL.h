// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/licence/LicCountGateway.h"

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
    /// The status chosen (the checks refuse a click while none is).
    LicenceStatus status() const;
    SexCounts count(LicenceKind kind, LicenceStatus status);
    void showCounts();
    std::optional<report::Report> print();

    QRadioButton *m_new = nullptr;
    QRadioButton *m_renew = nullptr;
    QRadioButton *m_all = nullptr;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::licence
