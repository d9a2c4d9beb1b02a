// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QLabel;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::taxreports {

/// The miscellaneous collection of one cashier or all over typed days: on screen, printed in
/// detail and printed per head.
class frmRepArTaxAllCashier : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmRepArTaxAllCashier(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    void showStatement();

    ui::ReportListView *m_list = nullptr;
    ui::ReportListView *m_cancelledList = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_cash = nullptr;
    QLabel *m_cancelled = nullptr;
};

} // namespace qeb::taxreports
