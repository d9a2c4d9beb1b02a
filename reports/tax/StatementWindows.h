// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

class QLabel;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::taxreports {

struct StatementRange;
struct StatementHeading;

/// The miscellaneous collection of one cashier or all over typed days: on screen, printed in
/// detail and printed per head.
class frmRepArTaxAllCashier : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmRepArTaxAllCashier(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    /// The selection every button checks first; throws the refusal.
    StatementRange selection() const;
    StatementHeading heading() const;
    void showStatement();

    ui::ReportListView *m_list = nullptr;
    ui::ReportListView *m_cancelledList = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_cash = nullptr;
    QLabel *m_cancelled = nullptr;
};

/// The additional-arrear receipts of one cashier or all, in detail or per cashier and day.
class frmAddArrTaxRptUserWise : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmAddArrTaxRptUserWise(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

/// The lifetime receipts: per cashier and day for all cashiers, in detail for one.
class frmConDiffLifetimeReport : public app::ReportForm
{
    Q_OBJECT
public:
    explicit frmConDiffLifetimeReport(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

} // namespace qeb::taxreports
