// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::enforcementreports {

/**
 * @brief The enforcement date window: OK runs the output the main window's RptInd names at
 * that moment: "CategoryWiseCumalative" the category-wise cumulative report, "EnfGrWise" the
 * group-wise statement, "CashRpt" the daily cash summary (then frmRpt, and the window closes).
 */
class frmRptDate : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmRptDate(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();

    /// RptInd of the main window; empty when there is none.
    static QString reportIndicator();

private:
    void ok();
};

/// The window the daily cash summary ends in: "Cash Report" with its picture box.
class frmRpt : public QWidget
{
    Q_OBJECT

public:
    explicit frmRpt(QWidget *parent = nullptr);
};

} // namespace qeb::enforcementreports
