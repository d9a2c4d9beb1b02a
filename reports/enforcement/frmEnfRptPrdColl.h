// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::ui {
class ReportListView;
}

namespace qeb::enforcementreports {

/// The periodical enforcement collection: SHOW lists the lines of the period, PRINT previews
/// them with their totals.
class frmEnfRptPrdColl : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmEnfRptPrdColl(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();

private:
    void show(const QDate &from, const QDate &to);

    ui::ReportListView *m_list = nullptr;
};

} // namespace qeb::enforcementreports
