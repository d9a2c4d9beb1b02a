// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

#include <vector>

namespace qeb::enforcementreports {

/// What OK of the enforcement date window produces; the menu item that opens it chooses.
enum class RptDateOutput {
    Nothing,                ///< the window opened by its own name
    CategoryWiseCumulative, ///< menu key "CategoryWiseCumalative"
    GroupWise,              ///< menu key "EnfGrWise"
    CashSummary,            ///< menu key "CashRpt" (no menu item sets it)
};

/// One registration of the date window: the name it opens by and its output.
struct RptDateSpec
{
    QString windowName;
    RptDateOutput output = RptDateOutput::Nothing;
};

/// The date window's registrations: frmRptDate itself, and "frmRptDate:" with the menu key of
/// each output, which the menu items open (each window's objectName is its registered name).
const std::vector<RptDateSpec> &rptDateSpecs();

/**
 * @brief The enforcement date window: OK runs the output of its registration: the
 * category-wise cumulative report, the group-wise statement, or the daily cash summary (then
 * frmRpt, and the window closes).
 */
class frmRptDate : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmRptDate(const RptDateSpec &spec, QWidget *parent = nullptr);

    static app::ReportDeclaration declaration(const RptDateSpec &spec);

private:
    /// The daily cash summary of the chosen days, then frmRpt when it wrote a row; the window
    /// closes.
    void summariseCash();
};

} // namespace qeb::enforcementreports
