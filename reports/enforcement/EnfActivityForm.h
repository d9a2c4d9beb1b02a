// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/enforcement/EnfActivityReport.h"

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enforcementreports {

/**
 * @brief The activity windows of the paid cases of a period: frmEnfGrRpt by enforcement
 * group, frmEnfUsrRpt by the user who booked the cases. SHOW lists the lines, PRINT previews
 * them on rptEnfUsrWise with the period's totals.
 */
class EnfActivityForm : public app::ReportForm
{
    Q_OBJECT

public:
    explicit EnfActivityForm(EnfActivityReport::By by, QWidget *parent = nullptr);

    static app::ReportDeclaration declaration(EnfActivityReport::By by);

private:
    void show(const QDate &from, const QDate &to);

    EnfActivityReport::By m_by;
    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::enforcementreports
